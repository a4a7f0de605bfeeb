// A host integrator's program, built against the installed packages: it loads the library by
// dlopen as a host application does, opens a fresh stand-in host and checks that every class the
// library's registration table lists is in the class dictionary, then that the instance closes
// clean. Exit status 0 when all holds, 1 otherwise (each fault on stderr).
#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "KovFillDictionary.h"
#include "KovHostInstance.h"
#include "KovHoxRegistrationTable.h"
#include "KovPublicInterfaces.h"

namespace {

#define KOV_CONSUMER_DESCRIPTION(id, description) description,
constexpr const char* kTable[] = {KOV_REGISTRATION_TABLE(KOV_CONSUMER_DESCRIPTION)};
#undef KOV_CONSUMER_DESCRIPTION

// Meta-object and string initialisers register nothing and are not asked for.
bool RegistersNothing(std::string_view description) {
  return description.starts_with("meta:") || description.starts_with("string:");
}

// The dictionary entry a table description names, or null.
const kovhost::DictionaryEntry* Find(std::string_view description) {
  bool named = description.starts_with("named:");
  if (named) description.remove_prefix(6);
  for (const auto& entry : kovhost::DictionaryEntries()) {
    if (entry.name != description) continue;
    if (named ? entry.kind == kovhost::DictionaryEntry::NamedCreator
              : entry.kind != kovhost::DictionaryEntry::NamedCreator)
      return &entry;
  }
  return nullptr;
}

// Whether the entry can make what it registers: a factory, a creator.
bool Usable(const kovhost::DictionaryEntry& entry) {
  switch (entry.kind) {
    case kovhost::DictionaryEntry::Command:
      return entry.factory != nullptr;
    case kovhost::DictionaryEntry::Interface:
      return entry.creator != nullptr && entry.classMeta != nullptr &&
             entry.interfaceMeta != nullptr;
    case kovhost::DictionaryEntry::NamedCreator:
      return entry.namedCreator != nullptr;
  }
  return false;
}

}  // namespace

int main() {
  int faults = 0;
  auto fault = [&faults](const char* what, std::string_view detail) {
    std::fprintf(stderr, "consumer: %s: %.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    ++faults;
  };

  // The host alone knows none of the library's classes.
  for (const char* description : kTable)
    if (!RegistersNothing(description) && Find(description))
      fault("registered before the library was loaded", description);

  // As a host application loads it: process-wide, before any instance is open.
  void* library = dlopen(KOV_LIBRARY, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  if (!library) {
    const char* why = dlerror();
    fault("cannot load the library", why ? why : KOV_LIBRARY);
    return 1;
  }

  kovhost::HostInstance::Open();
  std::size_t registered = 0;
  for (const char* description : kTable) {
    if (RegistersNothing(description)) continue;
    const kovhost::DictionaryEntry* entry = Find(description);
    if (!entry)
      fault("not in the class dictionary", description);
    else if (!Usable(*entry))
      fault("registered without its factory or creator", description);
    else
      ++registered;
  }
  if (registered == 0) fault("the registration table lists no class", KOV_LIBRARY);
  kovhost::CloseReport report = kovhost::HostInstance::Close();
  if (!report.Clean()) fault("the host instance closed unclean", report.Text());

  std::printf("consumer: %zu classes of the registration table in the class dictionary\n",
              registered);
  return faults == 0 ? 0 : 1;
}
