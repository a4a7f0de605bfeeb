// The toolboxes of the tolerancing product that only need to be called: each call is journaled and
// answers what the script says, S_OK otherwise.
#include "KovDftVisPropertiesToolbox.h"
#include "KovHostInterface.h"
#include "KovTPSDisplayError.h"
#include "KovTPSPropTBToolbox.h"

namespace {
template <class... A>
HRESULT Call(const char* cls, const char* op, const A&... args) {
  kovhost::HostCall call(nullptr, cls, op, args...);
  return call.Answer() ? call.Return<HRESULT>() : S_OK;
}
std::string Styles(const KovListValKovUnicodeString& styles) {
  std::string out = "[";
  for (int i = 1; i <= styles.Size(); ++i) out += (i > 1 ? "," : "") + std::string(styles[i].ConvertToChar());
  return out + "]";
}
}  // namespace

HRESULT KovTPSPropTBToolbox::ActivateCmdUpdateTB(KovFrmEditor* editor, const KovListValKovUnicodeString& styles,
                                                 int mode) {
  return Call("KovTPSPropTBToolbox", "ActivateCmdUpdateTB", editor ? "editor" : "null", Styles(styles), mode);
}
HRESULT KovTPSPropTBToolbox::CancelCmdUpdateTB(KovFrmEditor* editor) {
  return Call("KovTPSPropTBToolbox", "CancelCmdUpdateTB", editor ? "editor" : "null");
}
HRESULT KovTPSPropTBToolbox::ApplyTBOnObject(KovFrmEditor* editor, KovBaseUnknown* object, int mode) {
  return Call("KovTPSPropTBToolbox", "ApplyTBOnObject", editor ? "editor" : "null", object, mode);
}
HRESULT KovTPSPropTBToolbox::RemoveFromTB(KovBaseUnknown* object) {
  return Call("KovTPSPropTBToolbox", "RemoveFromTB", object);
}
HRESULT KovTPSPropTBToolbox::UpdateTBDescriptions(KovFrmEditor* editor) {
  return Call("KovTPSPropTBToolbox", "UpdateTBDescriptions", editor ? "editor" : "null");
}
HRESULT KovDftVisPropertiesToolbox::SetPickMode(KovBaseUnknown* object, int pickable, int recursive) {
  return Call("KovDftVisPropertiesToolbox", "SetPickMode", object, pickable, recursive);
}
HRESULT KovTPSDisplayError::Display(KovError* error, unsigned int flags) {
  return Call("KovTPSDisplayError", "Display", error ? "error" : "null", flags);
}
