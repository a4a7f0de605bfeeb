// Handle settings of the drafting framework, read from the instance's setting repositories.
#include "KovDbcSettingsToolbox.h"

#include "KovSettingRepository.h"

// Reads settings into the caller's variables, from the repository that belongs to a location. The
// public calls differ in key and value type and share ReadHandleSetting, which finds the
// repository through RepositoryOf. A failed read leaves the caller's value alone, so a default can
// be put there beforehand. No value is kept here, so each call asks the repository again.
KOV_HOST_STATICS_DEFINE(KovDbcSettingsToolbox)

namespace {

// Reads one value of a location's repository.
template <class T>
HRESULT ReadHandleSetting(KovDbcSettingsLocation location, const char* key, T& value) {
  // A location without a repository name gives null, and the lookup is then skipped and ends in
  // E_FAIL.
  const char* name = KovDbcSettingsToolbox::RepositoryOf(location);
  KovSysSettingRepository* repository =
      name ? KovSysSettingRepository::GetRepository(name) : nullptr;
  if (!repository) return E_FAIL;
  // The copy starts from the caller's value and is handed back only after a successful read, so
  // whatever a failed ReadAttr does to it stays here.
  T read = value;
  // Success is exactly 1; another return counts as a missing setting.
  if (repository->ReadAttr(key, &read) != 1) return E_FAIL;
  value = read;
  return S_OK;
}

}  // namespace

const char* KovDbcSettingsToolbox::RepositoryOf(KovDbcSettingsLocation location) {
  switch (location) {
    case KovDbcSettingsLocation_Drawing:
      return "KovDbcDrawingSettings";
    case KovDbcSettingsLocation_Layout:
      return "KovDbcLayoutSettings";
    case KovDbcSettingsLocation_3DAnnotation:
      return "KovDbc3DAnnotationSettings";
  }
  // Reached by a value outside the three locations, such as one cast from an integer.
  return nullptr;
}

HRESULT KovDbcSettingsToolbox::Host_ReadHandleZoom(KovDbcSettingsLocation location, int& zoom) {
  // T follows from the output variable: the zoom is read as an int, the reference size below as a
  // double.
  return ReadHandleSetting(location, "HandleZoom", zoom);
}

HRESULT KovDbcSettingsToolbox::Host_ReadHandleRefSize(KovDbcSettingsLocation location,
                                                      double& size) {
  return ReadHandleSetting(location, "HandleReferenceSize", size);
}

HRESULT KovDbcSettingsToolbox::Host_ReadHandleTransparency(KovDbcSettingsLocation location,
                                                           int& percentage) {
  return ReadHandleSetting(location, "HandleTransparency", percentage);
}

HRESULT KovDbcSettingsToolbox::Host_ReadIntSetting(KovDbcSettingsLocation location,
                                                   const char* name, int& value) {
  // A null name gets its own code, which tells a wrong call from a setting that could not be read
  // (E_FAIL).
  if (!name) return E_INVALIDARG;
  return ReadHandleSetting(location, name, value);
}

HRESULT KovDbcSettingsToolbox::Host_ReadDoubleSetting(KovDbcSettingsLocation location,
                                                      const char* name, double& value) {
  if (!name) return E_INVALIDARG;
  return ReadHandleSetting(location, name, value);
}

HRESULT KovDbcSettingsToolbox::Host_ReadLineUpCumulValue(KovDbcSettingsLocation location,
                                                         int& value) {
  return ReadHandleSetting(location, "LineUpCumulValue", value);
}

HRESULT KovDbcSettingsToolbox::Host_ReadLineUpAutoFunnel(KovDbcSettingsLocation location,
                                                         int& value) {
  return ReadHandleSetting(location, "LineUpAutoFunnel", value);
}

HRESULT KovDbcSettingsToolbox::Host_ReadLineUpStackValue(KovDbcSettingsLocation location,
                                                         int& value) {
  return ReadHandleSetting(location, "LineUpStackValue", value);
}

HRESULT KovDbcSettingsToolbox::Host_ReadLineUpOffsetLength(KovDbcSettingsLocation location,
                                                           double& value) {
  // The offset length and angle are read as doubles, the other three line-up settings as ints.
  return ReadHandleSetting(location, "LineUpOffsetLength", value);
}

HRESULT KovDbcSettingsToolbox::Host_ReadLineUpOffsetAngle(KovDbcSettingsLocation location,
                                                          double& value) {
  // The stored number is passed on as it is; no angle unit is converted here.
  return ReadHandleSetting(location, "LineUpOffsetAngle", value);
}
