// Drafting styles of the open instance: each style type has one current style, a set of named
// string attributes. The styles live as long as the instance; a style handed out is a small host
// object holding a copy of the attributes.
#include "KovDrwAnnotationServices.h"
#include "KovHostInstance.h"
#include "KovIDftStyle.h"
#include "KovUnicodeString.h"

namespace {

struct Styles : kovhost::InstanceState {
  std::map<std::string, std::map<std::string, std::string>> byType{
      {"Text", {{"Leader.Symbol", "Arrow"}}}};
};

class DraftingStyle : public virtual KovBaseUnknown, public kovhost::Host<KovIDftStyle> {
 public:
  explicit DraftingStyle(std::map<std::string, std::string> attributes)
      : _attributes(std::move(attributes)) {}
  HRESULT Host_GetAttribute(const KovUnicodeString& name, KovUnicodeString& value, int) override {
    auto it = _attributes.find(name.ConvertToChar());
    if (it == _attributes.end()) return E_FAIL;
    value = KovUnicodeString(it->second.c_str());
    return S_OK;
  }

 private:
  std::map<std::string, std::string> _attributes;
};

Styles& Current() {
  return kovhost::HostInstance::Current()->State<Styles>();
}

}  // namespace

HRESULT KovDrwAnnotationServices::Host_GetCurrentStyle(const KovUnicodeString& styleType,
                                                       KovIDftStyle*& style) {
  style = nullptr;
  if (!kovhost::HostInstance::Current()) return E_FAIL;
  auto it = Current().byType.find(styleType.ConvertToChar());
  if (it == Current().byType.end()) return E_FAIL;
  style = new DraftingStyle(it->second);
  return style ? S_OK : E_OUTOFMEMORY;
}

HRESULT KovDrwAnnotationServices::Host_GetSymbolTypeFromStandardEnum(const KovUnicodeString& value,
                                                                     int& symbol) {
  static const char* const names[] = {"None",  "Arrow", "FilledArrow", "Dot",
                                      "Cross", "Slash", "Circle"};
  const std::string text = value.ConvertToChar();
  for (int i = 0; i < 7; ++i)
    if (text == names[i]) {
      symbol = i;
      return S_OK;
    }
  return E_FAIL;
}

void kovhost::SetCurrentStyle(const std::string& styleType,
                              const std::map<std::string, std::string>& attributes) {
  Current().byType[styleType] = attributes;
}
