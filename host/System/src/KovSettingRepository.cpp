// The in-memory setting store of an instance, and the preference session over the lasting store.
#include "KovSettingRepository.h"

#include <map>
#include <set>

#include "KovHostInterface.h"

namespace kovhost {
namespace {

using Values = std::map<std::string, std::vector<double>>;

// The editor settings an installation ships with a value: their readers treat a missing one as
// a fault of the installation (a failed check), which a test may still provoke by removing it.
Values ShippedEditorSettings() {
  // Each setting is a list of doubles, here of one element, and is converted to the caller's type
  // when read.
  return {{"DisableTemplateCreation", {0}},
          {"BrokenLinksAutoReconnectionSetting", {1}},
          {"BrokenLinksAutoReconnectionModeSetting", {1}}};
}

// One instance's settings, by repository name and then key. Both repository classes read the same
// values, but each has its own map of objects, since one name may be opened as either class.
struct SettingsState : InstanceState {
  std::map<std::string, Values> values{{"KovTPSEditor", ShippedEditorSettings()}};
  std::set<std::string> unavailable;
  std::set<std::pair<std::string, std::string>> failing;
  std::map<std::string, KovVar<KovSettingRepository>> repositories;
  std::map<std::string, KovVar<KovSysSettingRepository>> sysRepositories;
};

// Preferences as this instance sees them. Writes stay here until Host_SaveRepository copies them
// to the lasting store.
struct PreferenceSession : InstanceState {
  std::map<std::string, Values> values;  // loaded from the lasting store on first open
  // Names of repositories already copied from the lasting store, so that opening one again does
  // not overwrite values written but not saved.
  std::set<std::string> loaded;
  std::set<std::string> unavailable;
  std::map<std::string, KovVar<KovSysPreferenceRepository>> repositories;
};

struct LastingPreferences {
  std::map<std::string, Values> values;
  std::map<std::string, int> saves;
};

// The static is built on first use and shared by all instances in the process, which is what lets
// saved preferences outlive an instance.
LastingPreferences& Lasting() {
  static LastingPreferences store;
  return store;
}

// Null when no instance is open; the setters below then do nothing and the reads answer 0.
SettingsState* Settings() {
  auto* instance = HostInstance::Current();
  return instance ? &instance->State<SettingsState>() : nullptr;
}

PreferenceSession* Session() {
  auto* instance = HostInstance::Current();
  return instance ? &instance->State<PreferenceSession>() : nullptr;
}

}  // namespace

void SetSetting(const std::string& repository, const std::string& key, double value) {
  SetSettingValues(repository, key, {value});
}
void SetSettingValues(const std::string& repository, const std::string& key,
                      std::vector<double> values) {
  // The whole list is replaced, so a shorter one leaves no tail of the old values behind.
  if (auto* s = Settings()) s->values[repository][key] = std::move(values);
}
void RemoveSetting(const std::string& repository, const std::string& key) {
  if (auto* s = Settings()) s->values[repository].erase(key);
}
void MakeRepositoryUnavailable(const std::string& repository, bool unavailable) {
  // The mark is looked at only when a repository is opened. A pointer obtained earlier goes on
  // reading and writing.
  if (auto* s = Settings()) {
    if (unavailable)
      s->unavailable.insert(repository);
    else
      s->unavailable.erase(repository);
  }
}
void MakeSettingReadFail(const std::string& repository, const std::string& key, bool fail) {
  // Unlike unavailability, this is checked at each read, so it also acts on repositories already
  // open. The stored value is kept and can be read again once the failure is lifted.
  if (auto* s = Settings()) {
    if (fail)
      s->failing.insert({repository, key});
    else
      s->failing.erase({repository, key});
  }
}

void ResetPreferences() {
  // Save counts are cleared too. A session already open keeps the values it has loaded.
  Lasting() = LastingPreferences{};
}
void SetSavedPreference(const std::string& repository, const std::string& key, double value) {
  Lasting().values[repository][key] = {value};
  // A session that read the repository already reads the new value too.
  if (auto* s = Session(); s && s->loaded.count(repository)) s->values[repository][key] = {value};
}
// Answers the first element of the saved list. A null value pointer is allowed and just asks
// whether the preference exists.
bool SavedPreference(const std::string& repository, const std::string& key, double* value) {
  auto& values = Lasting().values[repository];
  auto it = values.find(key);
  if (it == values.end() || it->second.empty()) return false;
  if (value) *value = it->second.front();
  return true;
}
// Looks in the session's values, which include those copied from the lasting store when the
// repository was opened. Without an open instance it answers false.
bool SessionPreference(const std::string& repository, const std::string& key, double* value) {
  auto* s = Session();
  if (!s) return false;
  auto& values = s->values[repository];
  auto it = values.find(key);
  if (it == values.end() || it->second.empty()) return false;
  if (value) *value = it->second.front();
  return true;
}
int PreferenceSaveCount(const std::string& repository) {
  // A repository never saved gets a new entry of 0 here.
  return Lasting().saves[repository];
}
void MakePreferenceRepositoryUnavailable(const std::string& repository, bool unavailable) {
  // Only Host_GetPreferenceRepository checks this mark, so repositories already handed out keep
  // working.
  if (auto* s = Session()) {
    if (unavailable)
      s->unavailable.insert(repository);
    else
      s->unavailable.erase(repository);
  }
}

}  // namespace kovhost

KOV_IMPLEMENT_CLASS(KovSettingRepository, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovSysSettingRepository, KovSettingRepository)
KOV_IMPLEMENT_CLASS(KovSysPreferenceRepository, KovBaseUnknown)
KOV_HOST_STATICS_DEFINE(KovSettingRepository)
KOV_HOST_METHODS_DEFINE(KovSettingRepository)
KOV_HOST_STATICS_DEFINE(KovSysSettingRepository)
KOV_HOST_METHODS_DEFINE(KovSysSettingRepository)
KOV_HOST_STATICS_DEFINE(KovSysPreferenceRepository)
KOV_HOST_METHODS_DEFINE(KovSysPreferenceRepository)

namespace {
// The instance's repository of that name, made on first use (held by the instance).
template <class R>
R* Open(std::map<std::string, KovVar<R>>& repositories, const std::string& name) {
  // The reference is to the map's own slot, so the object attached below stays in the map and
  // later calls with the same name answer the same object.
  KovVar<R>& slot = repositories[name];
  if (!slot) slot.Attach(new R(name));
  return slot.Get();
}
}  // namespace

KovSettingRepository::KovSettingRepository(std::string name) : _name(std::move(name)) {}
KovSettingRepository::~KovSettingRepository() = default;

// Only the name matters; the other arguments are ignored, and a null name opens the repository
// named by the empty string.
KovSettingRepository* KovSettingRepository::Host_GetRepository(const char* name, int, int, void*) {
  auto* s = kovhost::Settings();
  std::string repo = name ? name : "";
  if (!s || s->unavailable.count(repo)) return nullptr;
  return Open(s->repositories, repo);
}

// Shared by the ReadSetting and ReadAttr overloads. A null key is looked up as the empty key, and
// a key marked as failing reads as 0 values even when it is stored.
template <class T>
long KovSettingRepository::Read(const char* key, T* value, int count) {
  std::string k = key ? key : "";
  auto* s = kovhost::Settings();
  if (!s || !value || count <= 0 || s->failing.count({_name, k})) return 0;
  auto& values = s->values[_name];
  auto it = values.find(k);
  if (it == values.end()) return 0;
  // Copies as many values as both sides have. With 1, 2, 3 stored, a count of 2 fills two elements
  // and answers 2; a count of 5 fills three, answers 3 and leaves the last two untouched. Reading
  // into an integer drops the fraction, so 2.7 gives 2.
  long n = 0;
  for (; n < count && n < static_cast<long>(it->second.size()); ++n)
    value[n] = static_cast<T>(it->second[n]);
  return n;
}

// Stores straight into the instance's settings, with no separate save step. It refuses a null key,
// which Read accepts, and does not look at the failure marks, so a write to a failing key succeeds
// though reading it still answers 0.
template <class T>
long KovSettingRepository::Write(const char* key, const T* value, int count) {
  auto* s = kovhost::Settings();
  if (!s || !key || !value || count <= 0) return 0;
  std::vector<double> values(value, value + count);
  s->values[_name][key] = std::move(values);
  return count;
}

// These overloads differ only in the pointer type, which picks the Read to instantiate. The
// template's body is in this source file, so another value type needs its own overload here and
// its line in the header's method list.
long KovSettingRepository::Host_ReadSetting(const char* key, int* value, int count) {
  return Read(key, value, count);
}
long KovSettingRepository::Host_ReadSetting(const char* key, short* value, int count) {
  return Read(key, value, count);
}
// The number itself is converted: a stored 1 gives the byte 1, not the character '1'.
long KovSettingRepository::Host_ReadSetting(const char* key, char* value, int count) {
  return Read(key, value, count);
}
long KovSettingRepository::Host_ReadSetting(const char* key, unsigned char* value, int count) {
  return Read(key, value, count);
}
long KovSettingRepository::Host_ReadSetting(const char* key, float* value, int count) {
  return Read(key, value, count);
}
long KovSettingRepository::Host_ReadSetting(const char* key, double* value, int count) {
  return Read(key, value, count);
}
long KovSettingRepository::WriteSetting(const char* key, const int* value, int count) {
  return Write(key, value, count);
}
long KovSettingRepository::WriteSetting(const char* key, const double* value, int count) {
  return Write(key, value, count);
}

// Uses the same unavailability marks as KovSettingRepository, so a name made unavailable is
// refused by both classes.
KovSysSettingRepository* KovSysSettingRepository::Host_GetRepository(const char* name) {
  auto* s = kovhost::Settings();
  std::string repo = name ? name : "";
  if (!s || s->unavailable.count(repo)) return nullptr;
  return Open(s->sysRepositories, repo);
}

// Goes through the inherited Read, so failure marks and partial reads work as for ReadSetting.
long KovSysSettingRepository::Host_ReadAttr(const char* key, int* value, int count) {
  return Read(key, value, count);
}
long KovSysSettingRepository::Host_ReadAttr(const char* key, char* value, int count) {
  return Read(key, value, count);
}
long KovSysSettingRepository::Host_ReadAttr(const char* key, unsigned char* value, int count) {
  return Read(key, value, count);
}
long KovSysSettingRepository::Host_ReadAttr(const char* key, double* value, int count) {
  return Read(key, value, count);
}
long KovSysSettingRepository::Host_ReadAttr(const char* key, float* value, int count) {
  return Read(key, value, count);
}
// A value written here can be read with ReadSetting from a repository of the same name, since the
// store is shared.
long KovSysSettingRepository::WriteAttr(const char* key, const int* value, int count) {
  return Write(key, value, count);
}
long KovSysSettingRepository::WriteAttr(const char* key, const double* value, int count) {
  return Write(key, value, count);
}

KovSysPreferenceRepository::KovSysPreferenceRepository(std::string name) : _name(std::move(name)) {}
KovSysPreferenceRepository::~KovSysPreferenceRepository() = default;

KovSysPreferenceRepository* KovSysPreferenceRepository::Host_GetPreferenceRepository(
    const char* name) {
  auto* s = kovhost::Session();
  std::string repo = name ? name : "";
  if (!s || s->unavailable.count(repo)) return nullptr;
  // Loaded once per instance, on the first successful open. If 3 is saved and the session writes 5
  // without saving, opening again still reads 5.
  if (!s->loaded.count(repo)) {
    s->values[repo] = kovhost::Lasting().values[repo];
    s->loaded.insert(repo);
  }
  return Open(s->repositories, repo);
}

// Works like the settings' Read, except that a null key reads nothing and there are no failure
// marks to check.
template <class T>
long KovSysPreferenceRepository::Read(const char* key, T* value, int count) {
  auto* s = kovhost::Session();
  if (!s || !key || !value || count <= 0) return 0;
  auto& values = s->values[_name];
  auto it = values.find(key);
  if (it == values.end()) return 0;
  long n = 0;
  for (; n < count && n < static_cast<long>(it->second.size()); ++n)
    value[n] = static_cast<T>(it->second[n]);
  return n;
}

// Changes the session only and replaces the key's whole list. Bad arguments, or no open instance,
// give E_FAIL and change nothing.
template <class T>
HRESULT KovSysPreferenceRepository::Write(const char* key, const T* value, int count) {
  auto* s = kovhost::Session();
  if (!s || !key || !value || count <= 0) return E_FAIL;
  s->values[_name][key] = std::vector<double>(value, value + count);
  return S_OK;
}

long KovSysPreferenceRepository::Host_ReadPreference(const char* key, int* value, int count) {
  return Read(key, value, count);
}
long KovSysPreferenceRepository::Host_ReadPreference(const char* key, double* value, int count) {
  return Read(key, value, count);
}
// Stored as doubles like the rest, so a preference written as int can also be read as double.
HRESULT KovSysPreferenceRepository::Host_WritePreference(const char* key, const int* value,
                                                         int count) {
  return Write(key, value, count);
}
HRESULT KovSysPreferenceRepository::Host_WritePreference(const char* key, const double* value,
                                                         int count) {
  return Write(key, value, count);
}

// The argument is ignored; the repository is saved under its own name.
HRESULT KovSysPreferenceRepository::Host_SaveRepository(const char*) {
  auto* s = kovhost::Session();
  if (!s) return E_FAIL;
  // The session's copy replaces the saved repository as a whole, not key by key. A key saved from
  // elsewhere after this session loaded, and not present in it, is gone from the lasting store
  // afterwards.
  kovhost::Lasting().values[_name] = s->values[_name];
  ++kovhost::Lasting().saves[_name];
  return S_OK;
}
