// Setting and preference repositories. Settings belong to the open instance (tests and scenarios
// set them); preferences are written in a session and saved to a store that outlives host
// restarts within one process, as a user's preferences outlive a session. A repository may fail
// to open and a read may fail: the caller's preset value then stays.
#pragma once

#include <string>
#include <vector>

#include "KovHostExport.h"
#include "KovTypes.h"

class KOVHOST_API KovSettingRepository {
 public:
  // Null when the repository cannot be opened.
  static KovSettingRepository* GetRepository(const char* name, int = 0, int = 1, void* = nullptr);

  // Each read answers the number of values read (0 when the setting is missing or the read fails)
  // and leaves `value` alone when it reads nothing. Booleans are read as one byte.
  long ReadSetting(const char* key, int* value, int count = 1);
  long ReadSetting(const char* key, short* value, int count = 1);
  long ReadSetting(const char* key, char* value, int count = 1);
  long ReadSetting(const char* key, unsigned char* value, int count = 1);
  long ReadSetting(const char* key, float* value, int count = 1);
  long ReadSetting(const char* key, double* value, int count = 1);
  long WriteSetting(const char* key, const int* value, int count = 1);
  long WriteSetting(const char* key, const double* value, int count = 1);

  const char* GetName() const { return _name.c_str(); }
  explicit KovSettingRepository(std::string name) : _name(std::move(name)) {}
  virtual ~KovSettingRepository() = default;

 protected:
  template <class T>
  long Read(const char* op, const char* key, T* value, int count);
  template <class T>
  long Write(const char* key, const T* value, int count);
  std::string _name;
};

// The system's setting repositories: the same store, read attribute by attribute.
class KOVHOST_API KovSysSettingRepository : public KovSettingRepository {
 public:
  static KovSysSettingRepository* GetRepository(const char* name);
  long ReadAttr(const char* key, int* value, int count = 1);
  long ReadAttr(const char* key, char* value, int count = 1);
  long ReadAttr(const char* key, unsigned char* value, int count = 1);
  long ReadAttr(const char* key, double* value, int count = 1);
  long ReadAttr(const char* key, float* value, int count = 1);
  long WriteAttr(const char* key, const int* value, int count = 1);
  long WriteAttr(const char* key, const double* value, int count = 1);
  using KovSettingRepository::KovSettingRepository;
};

class KOVHOST_API KovSysPreferenceRepository {
 public:
  // Null when the repository cannot be opened.
  static KovSysPreferenceRepository* GetPreferenceRepository(const char* name);
  // Reads answer the number of values read (0 when absent); the value is left alone then.
  long ReadPreference(const char* key, int* value, int count = 1);
  long ReadPreference(const char* key, double* value, int count = 1);
  HRESULT WritePreference(const char* key, const int* value, int count = 1);
  HRESULT WritePreference(const char* key, const double* value, int count = 1);
  // Saves the session's values to the lasting store.
  HRESULT SaveRepository(const char* name = nullptr);

  const char* GetName() const { return _name.c_str(); }
  explicit KovSysPreferenceRepository(std::string name) : _name(std::move(name)) {}

 private:
  std::string _name;
};

namespace kovhost {
// Settings of the open instance.
KOVHOST_API void SetSetting(const std::string& repository, const std::string& key, double value);
KOVHOST_API void SetSettingValues(const std::string& repository, const std::string& key, std::vector<double> values);
KOVHOST_API void RemoveSetting(const std::string& repository, const std::string& key);
KOVHOST_API void MakeRepositoryUnavailable(const std::string& repository, bool unavailable = true);
KOVHOST_API void MakeSettingReadFail(const std::string& repository, const std::string& key, bool fail = true);

// Preferences: the lasting store is process-wide; tests empty it when they start.
KOVHOST_API void ResetPreferences();
KOVHOST_API void SetSavedPreference(const std::string& repository, const std::string& key, double value);
// The saved value, when there is one.
KOVHOST_API bool SavedPreference(const std::string& repository, const std::string& key, double* value);
// The value written in the open instance's session (saved or not).
KOVHOST_API bool SessionPreference(const std::string& repository, const std::string& key, double* value);
KOVHOST_API int PreferenceSaveCount(const std::string& repository);
KOVHOST_API void MakePreferenceRepositoryUnavailable(const std::string& repository, bool unavailable = true);
}  // namespace kovhost
