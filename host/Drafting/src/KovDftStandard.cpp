// Drafting standards: small objects answering their name, made for each caller that asks an
// element for its standard.
#include "KovDftStandard.h"

#include "KovHostDispatch.h"

namespace kovhost {

namespace {
class DraftingStandard : public virtual KovBaseUnknown, public Host<KovIDftStandard> {
 public:
  explicit DraftingStandard(std::string name) : _name(std::move(name)) {}
  HRESULT Host_GetName(KovUnicodeString& name) override {
    name = KovUnicodeString(_name.c_str());
    return S_OK;
  }

 private:
  std::string _name;
};
}  // namespace

KovIDftStandard* NewDraftingStandard(const std::string& name) {
  return new DraftingStandard(name);
}

}  // namespace kovhost
