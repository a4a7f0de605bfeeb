// kovrun: the host application. Loads the annotation library into a fresh host instance, runs
// one scenario script against it and prints what the script's dump and journal lines ask for.
// Exit status: 0 done, 2 a usage or script error, 3 objects left alive when the instance closed.
// The failed internal checks the run logged are counted on stderr (the verb `log` prints them).
// --no-library runs the bare host (no commands registered): the baseline of start-up timing.
// The table of exported constructors (`construct`) is loaded beside the library when a script
// first asks for one.
#include <dlfcn.h>

#include <cstring>
#include <iostream>
#include <string>

#include "KovHostInstance.h"
#include "KovScenario.h"

namespace {

int Usage() {
  std::cerr << "usage: kovrun [--library PATH | --no-library] SCRIPT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string library = KOV_DEFAULT_LIBRARY;
  std::string script;
  bool load = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--library") == 0) {
      if (++i == argc) return Usage();
      library = argv[i];
    } else if (std::strcmp(argv[i], "--no-library") == 0) {
      load = false;
    } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
      return Usage();
    } else if (script.empty()) {
      script = argv[i];
    } else {
      return Usage();
    }
  }
  if (script.empty()) return Usage();

  // The library registers its classes when it is loaded: process-wide, before any instance, so
  // that what it keeps in statics is not counted as left alive. Its calls into the host are
  // bound when first made (it is linked against this host with no undefined symbol): binding
  // them all at load took a sixth of the time the library adds to the start.
  if (load && !dlopen(library.c_str(), RTLD_LAZY | RTLD_GLOBAL | RTLD_NODELETE)) {
    const char* why = dlerror();
    std::cerr << "kovrun: cannot load the library " << library << ": "
              << (why ? why : "unknown error") << "\n";
    return 2;
  }

  if (load) {
    kovhost::SetScenarioConstructorLoader([] {
      if (!dlopen(KOV_CONSTRUCTORS_LIBRARY, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE)) {
        const char* why = dlerror();
        std::cerr << "kovrun: cannot load the constructors " << KOV_CONSTRUCTORS_LIBRARY << ": "
                  << (why ? why : "unknown error") << "\n";
      }
    });
  }

  kovhost::HostInstance::Open();
  int status = 0;
  {
    kovhost::ScenarioRunner runner(std::cout, std::cerr);
    status = runner.RunFile(script);
  }
  std::cout.flush();
  kovhost::CloseReport report = kovhost::HostInstance::Close();
  if (report.failedChecks > 0)
    std::cerr << "kovrun: " << report.failedChecks << " failed internal check"
              << (report.failedChecks == 1 ? "" : "s")
              << " logged (the scenario verb log prints them)\n";
  if (!report.Clean()) {
    std::cerr << "kovrun: the host instance closed with objects left alive or misused\n"
              << report.Text();
    if (status == 0) status = 3;
  }
  return status;
}
