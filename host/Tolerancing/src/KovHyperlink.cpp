// Hyperlinks of the stand-in's annotations.
#include "KovHyperlink.h"

#include "KovDescribe.h"
#include "KovModelKeys.h"

// Prints hyperlink lists and implements a hyperlink whose title and address are stored as UTF-8
// properties. A link is made either from an address or from a target object, and that choice
// decides whether its address can be changed and whether it answers a URL.
std::string KovDescribeValue(const KovListPtrKovIPyxHyperlink& list) {
  std::string out = "(";
  for (int i = 1; i <= list.Size(); ++i)
    out += (i > 1 ? ", " : "") + kovhost::DescribeObject(list[i]);
  return out + ")";
}

namespace kovhost {

KOV_IMPLEMENT_CLASS(Hyperlink, KovBaseUnknown)

namespace {
std::string Utf8(const KovUnicodeString& text) {
  return Utf8Of(text);
}
}  // namespace

Hyperlink::Hyperlink(const KovUnicodeString& address, const KovUnicodeString& title) : Hyperlink() {
  SetProperty(keys::Title, Utf8(title));
  SetProperty(keys::Address, Utf8(address));
}

Hyperlink::Hyperlink(KovBaseUnknown* target, const KovUnicodeString& title) : Hyperlink() {
  _target = target;
  SetProperty(keys::Title, Utf8(title));
  // The address of a target link is the target's description, for display only; Host_GetURL
  // answers empty for it.
  SetProperty(keys::Address, DescribeObject(target));
  SetProperty(keys::Plm, true);
}

Hyperlink* Hyperlink::Copy() const {
  auto* copy = new Hyperlink();
  if (!copy) return nullptr;
  // The copy refers to the same target, and copying the properties carries the PLM mark along, so
  // it behaves like its source.
  copy->_target = _target;
  for (auto& [key, value] : Properties()) copy->SetProperty(key, value);
  return copy;
}

KovUnicodeString Hyperlink::Title() const {
  return KovUnicodeString(Text(keys::Title));
}
KovUnicodeString Hyperlink::Address() const {
  return KovUnicodeString(Text(keys::Address));
}

HRESULT Hyperlink::Host_GetTitle(KovUnicodeString& title) {
  title = Title();
  return S_OK;
}

HRESULT Hyperlink::Host_SetTitle(const KovUnicodeString& title) {
  SetProperty(keys::Title, Utf8(title));
  return S_OK;
}

HRESULT Hyperlink::Host_GetAddress(KovUnicodeString& address) {
  address = Address();
  return S_OK;
}

HRESULT Hyperlink::Host_SetAddress(const KovUnicodeString& address) {
  // The address describes the target, so a new one would no longer match it.
  if (IsPLM()) return E_FAIL;
  SetProperty(keys::Address, Utf8(address));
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
