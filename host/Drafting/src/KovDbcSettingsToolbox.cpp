// Handle settings of the drafting framework, read from the instance's setting repositories.
#include "KovDbcSettingsToolbox.h"

#include <any>

#include "KovHostInterface.h"
#include "KovSettingRepository.h"

namespace {

// Reads one value of a location's repository, unless a script answers the call.
template <class T>
HRESULT ReadHandleSetting(const char* op, KovDbcSettingsLocation location, const char* key, T& value) {
  kovhost::HostCall call(nullptr, "KovDbcSettingsToolbox", op, location);
  if (const kovhost::ScriptedAnswer* answer = call.Answer()) {
    if (!answer->outputs.empty())
      if (auto* scripted = std::any_cast<T>(&answer->outputs[0])) value = *scripted;
    return call.Return<HRESULT>();
  }
  const char* name = KovDbcSettingsToolbox::RepositoryOf(location);
  KovSysSettingRepository* repository = name ? KovSysSettingRepository::GetRepository(name) : nullptr;
  if (!repository) return E_FAIL;
  T read = value;
  if (repository->ReadAttr(key, &read) != 1) return E_FAIL;
  value = read;
  return S_OK;
}

}  // namespace

const char* KovDbcSettingsToolbox::RepositoryOf(KovDbcSettingsLocation location) {
  switch (location) {
    case KovDbcSettingsLocation_Drawing: return "KovDbcDrawingSettings";
    case KovDbcSettingsLocation_Layout: return "KovDbcLayoutSettings";
    case KovDbcSettingsLocation_3DAnnotation: return "KovDbc3DAnnotationSettings";
  }
  return nullptr;
}

HRESULT KovDbcSettingsToolbox::ReadHandleZoom(KovDbcSettingsLocation location, int& zoom) {
  return ReadHandleSetting("ReadHandleZoom", location, "HandleZoom", zoom);
}

HRESULT KovDbcSettingsToolbox::ReadHandleRefSize(KovDbcSettingsLocation location, double& size) {
  return ReadHandleSetting("ReadHandleRefSize", location, "HandleReferenceSize", size);
}

HRESULT KovDbcSettingsToolbox::ReadHandleTransparency(KovDbcSettingsLocation location, int& percentage) {
  return ReadHandleSetting("ReadHandleTransparency", location, "HandleTransparency", percentage);
}
