// Hyperlinks of the stand-in's annotations.
#include "KovHyperlink.h"

#include "KovDescribe.h"

std::string KovDescribeValue(const KovListPtrKovIPyxHyperlink& list) {
  std::string out = "(";
  for (int i = 1; i <= list.Size(); ++i) out += (i > 1 ? ", " : "") + kovhost::DescribeObject(list[i]);
  return out + ")";
}

namespace kovhost {

KOV_IMPLEMENT_CLASS(Hyperlink, KovBaseUnknown)

namespace {
std::string Utf8(const KovUnicodeString& text) { return Utf8Of(text); }
KovUnicodeString Text(const ModelObject& object, const char* key) {
  const PropertyValue* value = object.GetProperty(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? KovUnicodeString(*text) : KovUnicodeString();
}
}  // namespace

Hyperlink::Hyperlink(const KovUnicodeString& address, const KovUnicodeString& title) : Hyperlink() {
  SetProperty("title", Utf8(title));
  SetProperty("address", Utf8(address));
}

Hyperlink::Hyperlink(KovBaseUnknown* target, const KovUnicodeString& title) : Hyperlink() {
  _target = target;
  SetProperty("title", Utf8(title));
  SetProperty("address", DescribeObject(target));
  SetProperty("plm", true);
}

Hyperlink* Hyperlink::Copy() const {
  auto* copy = new Hyperlink();
  if (!copy) return nullptr;
  copy->_target = _target;
  for (auto& [key, value] : Properties()) copy->SetProperty(key, value);
  return copy;
}

KovUnicodeString Hyperlink::Title() const { return Text(*this, "title"); }
KovUnicodeString Hyperlink::Address() const { return Text(*this, "address"); }

HRESULT Hyperlink::Host_GetTitle(KovUnicodeString& title) {
  title = Title();
  return S_OK;
}

HRESULT Hyperlink::Host_SetTitle(const KovUnicodeString& title) {
  SetProperty("title", Utf8(title));
  return S_OK;
}

HRESULT Hyperlink::Host_GetAddress(KovUnicodeString& address) {
  address = Address();
  return S_OK;
}

HRESULT Hyperlink::Host_SetAddress(const KovUnicodeString& address) {
  if (IsPLM()) return E_FAIL;
  SetProperty("address", Utf8(address));
  return S_OK;
}

HRESULT Hyperlink::Host_GetURL(KovUnicodeString& url) {
  url = IsPLM() ? KovUnicodeString() : Address();
  return S_OK;
}

HRESULT Hyperlink::Host_GetPLMTarget(KovBaseUnknown** target) {
  if (!target) return E_INVALIDARG;
  *target = _target.Get();
  if (!*target) return E_FAIL;
  (*target)->AddRef();
  return S_OK;
}

}  // namespace kovhost
