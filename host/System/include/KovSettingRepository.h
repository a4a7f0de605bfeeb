// Setting and preference repositories. Settings belong to the open instance (tests and scenarios
// set them); preferences are written in a session and saved to a store that outlives host
// restarts within one process, as a user's preferences outlive a session. A repository may fail
// to open and a read may fail: the caller's preset value then stays.
#pragma once

#include <string>
#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovTypes.h"

class KovSettingRepository;
class KovSysSettingRepository;
class KovSysPreferenceRepository;

// GetRepository answers null when the repository cannot be opened. Each read answers the number of
// values read (0 when the setting is missing or the read fails) and leaves `value` alone when it
// reads nothing; booleans are read as one byte. A repository is its name in the journal.
#define KovSettingRepository_STATICS(X, C) \
  X(C, KovSettingRepository*, GetRepository, (const char*, int, int, void*))
#define KovSettingRepository_METHODS(X, C)                           \
  X(C, PLAIN, long, ReadSetting, (const char*, int*, int))           \
  X(C, PLAIN, long, ReadSetting, (const char*, short*, int))         \
  X(C, PLAIN, long, ReadSetting, (const char*, char*, int))          \
  X(C, PLAIN, long, ReadSetting, (const char*, unsigned char*, int)) \
  X(C, PLAIN, long, ReadSetting, (const char*, float*, int))         \
  X(C, PLAIN, long, ReadSetting, (const char*, double*, int))

class KOVHOST_API KovSettingRepository : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovSettingRepository)
 public:
  KOV_HOST_STATICS(KovSettingRepository)
  KOV_HOST_METHODS(KovSettingRepository)
  static KovSettingRepository* GetRepository(const char* name) {
    return GetRepository(name, 0, 1, nullptr);
  }
  // One value.
  template <class T>
  long ReadSetting(const char* key, T* value) {
    return ReadSetting(key, value, 1);
  }
  long WriteSetting(const char* key, const int* value, int count = 1);
  long WriteSetting(const char* key, const double* value, int count = 1);

  const char* GetName() const { return _name.c_str(); }
  const char* GetObjectName() const override { return _name.c_str(); }
  explicit KovSettingRepository(std::string name);

 protected:
  ~KovSettingRepository() override;
  template <class T>
  long Read(const char* key, T* value, int count);
  template <class T>
  long Write(const char* key, const T* value, int count);
  std::string _name;
};

// The system's setting repositories: the same store, read attribute by attribute.
#define KovSysSettingRepository_STATICS(X, C) \
  X(C, KovSysSettingRepository*, GetRepository, (const char*))
#define KovSysSettingRepository_METHODS(X, C)                     \
  X(C, PLAIN, long, ReadAttr, (const char*, int*, int))           \
  X(C, PLAIN, long, ReadAttr, (const char*, char*, int))          \
  X(C, PLAIN, long, ReadAttr, (const char*, unsigned char*, int)) \
  X(C, PLAIN, long, ReadAttr, (const char*, double*, int))        \
  X(C, PLAIN, long, ReadAttr, (const char*, float*, int))

class KOVHOST_API KovSysSettingRepository : public KovSettingRepository {
  KOV_DECLARE_CLASS(KovSysSettingRepository)
 public:
  KOV_HOST_STATICS(KovSysSettingRepository)
  KOV_HOST_METHODS(KovSysSettingRepository)
  template <class T>
  long ReadAttr(const char* key, T* value) {
    return ReadAttr(key, value, 1);
  }
  long WriteAttr(const char* key, const int* value, int count = 1);
  long WriteAttr(const char* key, const double* value, int count = 1);
  using KovSettingRepository::KovSettingRepository;
};

// GetPreferenceRepository answers null when the repository cannot be opened. Reads answer the
// number of values read (0 when absent); the value is left alone then. SaveRepository saves the
// session's values to the lasting store.
#define KovSysPreferenceRepository_STATICS(X, C) \
  X(C, KovSysPreferenceRepository*, GetPreferenceRepository, (const char*))
#define KovSysPreferenceRepository_METHODS(X, C)                           \
  X(C, PLAIN, long, ReadPreference, (const char*, int*, int))              \
  X(C, PLAIN, long, ReadPreference, (const char*, double*, int))           \
  X(C, PLAIN, HRESULT, WritePreference, (const char*, const int*, int))    \
  X(C, PLAIN, HRESULT, WritePreference, (const char*, const double*, int)) \
  X(C, PLAIN, HRESULT, SaveRepository, (const char*))

class KOVHOST_API KovSysPreferenceRepository : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovSysPreferenceRepository)
 public:
  KOV_HOST_STATICS(KovSysPreferenceRepository)
  KOV_HOST_METHODS(KovSysPreferenceRepository)
  template <class T>
  long ReadPreference(const char* key, T* value) {
    return ReadPreference(key, value, 1);
  }
  template <class T>
  HRESULT WritePreference(const char* key, const T* value) {
    return WritePreference(key, value, 1);
  }
  HRESULT SaveRepository() { return SaveRepository(nullptr); }

  const char* GetName() const { return _name.c_str(); }
  const char* GetObjectName() const override { return _name.c_str(); }
  explicit KovSysPreferenceRepository(std::string name);

 protected:
  ~KovSysPreferenceRepository() override;

 private:
  template <class T>
  long Read(const char* key, T* value, int count);
  template <class T>
  HRESULT Write(const char* key, const T* value, int count);
  std::string _name;
};

namespace kovhost {
// Settings of the open instance.
KOVHOST_API void SetSetting(const std::string& repository, const std::string& key, double value);
KOVHOST_API void SetSettingValues(const std::string& repository, const std::string& key,
                                  std::vector<double> values);
KOVHOST_API void RemoveSetting(const std::string& repository, const std::string& key);
KOVHOST_API void MakeRepositoryUnavailable(const std::string& repository, bool unavailable = true);
KOVHOST_API void MakeSettingReadFail(const std::string& repository, const std::string& key,
                                     bool fail = true);

// Preferences: the lasting store is process-wide; tests empty it when they start. A value saved
// with SetSavedPreference is also the open session's once it has read the repository.
KOVHOST_API void ResetPreferences();
KOVHOST_API void SetSavedPreference(const std::string& repository, const std::string& key,
                                    double value);
// The saved value, when there is one.
KOVHOST_API bool SavedPreference(const std::string& repository, const std::string& key,
                                 double* value);
// The value written in the open instance's session (saved or not).
KOVHOST_API bool SessionPreference(const std::string& repository, const std::string& key,
                                   double* value);
KOVHOST_API int PreferenceSaveCount(const std::string& repository);
KOVHOST_API void MakePreferenceRepositoryUnavailable(const std::string& repository,
                                                     bool unavailable = true);
}  // namespace kovhost
