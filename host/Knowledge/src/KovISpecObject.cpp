// The shared feature behaviour of model objects.
#include "KovISpecObject.h"

#include <stdexcept>

#include "KovError.h"
#include "KovModelKeys.h"
#include "KovSpecObject.h"

namespace kovhost {

ModelObject& SpecObject::Self() {
  if (!_self) _self = &dynamic_cast<ModelObject&>(*this);
  return *_self;
}

HRESULT SpecObject::Host_SetUpToDate(int upToDate) {
  if (upToDate)
    Self().RemoveProperty(keys::NotUpToDate);
  else
    Self().SetProperty(keys::NotUpToDate, true);
  return S_OK;
}

int SpecObject::Host_IsUpToDate() {
  return Self().Has(keys::NotUpToDate) ? 0 : 1;
}

HRESULT SpecObject::Host_RefreshSpec(const KovBaseUnknown_var&) {
  // The key raises a host error; holding the text "other" it raises an error that is not the
  // host's, which no error frame catches.
  if (const std::string* kind = Self().Find<std::string>(keys::RefreshError);
      kind && *kind == "other")
    throw std::runtime_error("refresh failed");
  if (Self().Has(keys::RefreshError)) throw KovError("RefreshFailed", "KovSpecObject");
  Self().RemoveProperty(keys::NotUpToDate);
  return S_OK;
}

HRESULT SpecObject::Host_Update(KovBaseUnknown*) {
  // As the refresh: the key raises a host error, or, holding the text "other", an error that is
  // not the host's.
  if (const std::string* kind = Self().Find<std::string>(keys::UpdateError);
      kind && *kind == "other")
    throw std::runtime_error("update failed");
  if (Self().Has(keys::UpdateError)) throw KovError("UpdateFailed", "KovSpecObject");
  return S_OK;
}

HRESULT SpecObject::Host_GetName(KovUnicodeString& name) {
  name = KovUnicodeString(Self().Name().c_str());
  return S_OK;
}

HRESULT SpecObject::Host_SetName(const KovUnicodeString& name) {
  Self().SetName(name.ConvertToChar());
  return S_OK;
}

HRESULT SpecObject::Host_GetDisplayName(KovUnicodeString& name) {
  return Host_GetName(name);
}

HRESULT SpecObject::Host_GetFather(KovBaseUnknown** father) {
  if (!father) return E_INVALIDARG;
  *father = Self().Owner();
  if (*father) (*father)->AddRef();
  return *father ? S_OK : E_FAIL;
}

}  // namespace kovhost
