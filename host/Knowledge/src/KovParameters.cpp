// Text parameters and their lists.
#include "KovParameters.h"

#include <string>

#include "KovDescribe.h"

namespace kovhost {

// Serves parameter names and values as text, and finds a text parameter in a list by name.
// Integers are formatted from the stored value, while text comes from a reader called at each
// request.
KOV_IMPLEMENT_CLASS(IntegerParameter, KovBaseUnknown)

HRESULT IntegerParameter::Host_GetName(KovString& name) {
  name = KovString(_name.c_str());
  return S_OK;
}

HRESULT IntegerParameter::Host_GetValueAsText(KovUnicodeString& value) {
  value = KovUnicodeString(std::to_string(_value).c_str());
  return S_OK;
}

HRESULT TextParameter::Host_GetName(KovString& name) {
  name = KovString(_name.c_str());
  return S_OK;
}

// With no reader set, the value is empty text and the call still succeeds.
HRESULT TextParameter::Host_GetValueAsText(KovUnicodeString& value) {
  value = KovUnicodeString(_read ? _read() : std::string());
  return S_OK;
}

HRESULT ParameterList::Host_GetCount(int* count) {
  if (!count) return E_INVALIDARG;
  *count = static_cast<int>(_parameters.size());
  return S_OK;
}

HRESULT ParameterList::Host_FindParameter(const KovString& name, KovIParm** parameter) {
  if (!parameter) return E_INVALIDARG;
  *parameter = nullptr;
  // The first match wins when names repeat.
  for (const KovVar<TextParameter>& p : _parameters)
    if (p->Name() == name.CastToCharPtr()) {
      *parameter = p.Get();
      p->AddRef();
      return S_OK;
    }
  // No match leaves the caller's pointer null.
  return E_FAIL;
}

}  // namespace kovhost
