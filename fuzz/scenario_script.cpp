// Fuzzes the scenario reader kovrun runs scripts with: whatever the script's bytes, the run
// answers 0 with every line run, or 2 with one error naming the script and the line it stopped
// at, nothing after that line run; the instance closes clean. The designer's actions go to a
// driver that takes every one, so that what is fuzzed is the reading (words, quotes, verbs,
// argument counts, numbers, paths) and the reader's own verbs on the fixtures.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "KovCatalogStore.h"
#include "KovHostInstance.h"
#include "KovScenario.h"
#include "KovSettingRepository.h"
#include "KovTolerance.h"

namespace {

using kovhost::ActionResult;
using kovhost::ScenarioPath;

class TakingDriver : public kovhost::ScenarioDriver {
 public:
  ActionResult Select(const std::vector<ScenarioPath>&) override { return {}; }
  ActionResult Start(const std::string&, const kovhost::StartArgument&) override { return {}; }
  ActionResult Construct(const kovhost::ScenarioConstructor&,
                         const std::vector<kovhost::StartArgument>&) override {
    return {};
  }
  ActionResult Edit(const ScenarioPath&) override { return {}; }
  ActionResult Drop(const std::string&, const ScenarioPath&) override { return {}; }
  ActionResult Menu(const ScenarioPath&, const std::string&) override { return {}; }
  ActionResult Hover(const ScenarioPath&) override { return {}; }
  ActionResult Toggle(const std::string&) override { return {}; }
  ActionResult Repeat(const std::string&) override { return {}; }
  ActionResult Pick(const ScenarioPath&, const std::optional<KovMathPoint>&,
                    const kovhost::PickAssociativity&, bool) override {
    return {};
  }
  ActionResult Move(double, double, bool, bool) override { return {}; }
  ActionResult Drag(const std::string&, double, double, double, double, bool, bool) override {
    return {};
  }
  ActionResult ClickEmpty(const KovMathPoint&, const KovMathVector&) override { return {}; }
  ActionResult Menu(const std::string&, int, const std::string&, std::vector<std::string>&,
                    bool) override {
    return {};
  }
  ActionResult Delete(const ScenarioPath&) override { return {}; }
  ActionResult Compass(const std::string&, const KovMathVector&, double, const KovMathPoint&,
                       const std::string&) override {
    return {};
  }
  ActionResult Document(const std::string&) override { return {}; }
  ActionResult UseCatalogEntry(const std::string&, const std::string&) override { return {}; }
  ActionResult Cancel() override { return {}; }
  ActionResult Undo() override { return {}; }
  ActionResult Redo() override { return {}; }
  ActionResult CloseWorkbench() override { return {}; }
};

// The lines std::getline makes of the text, as the reader counts them.
int LineCount(const std::string& text) {
  std::istringstream in(text);
  int count = 0;
  for (std::string line; std::getline(in, line);) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  kovhost::ResetPreferences();
  kovhost::ResetCatalogStore();
  kovhost::ResetMathTolerances();
  kovhost::HostInstance::Open();
  std::ostringstream out, err;
  int status = 0, linesRun = 0;
  {
    TakingDriver driver;
    kovhost::ScenarioRunner runner(out, err, &driver);
    status = runner.RunText("fuzz.scn", text);
    linesRun = runner.LinesRun();
  }
  const kovhost::CloseReport report = kovhost::HostInstance::Close();
  if (!report.Clean()) std::abort();
  if (status == 0) {
    if (!err.str().empty() || linesRun != LineCount(text)) std::abort();
    return 0;
  }
  if (status != 2) std::abort();
  // One error, of the line after the last one run.
  const std::string expected = "fuzz.scn:" + std::to_string(linesRun + 1) + ": ";
  const std::string said = err.str();
  if (said.compare(0, expected.size(), expected) != 0 || said.size() <= expected.size() + 1 ||
      said.back() != '\n' || said.find('\n') != said.size() - 1)
    std::abort();
  return 0;
}
