// Drafting standards: small objects answering their name, made for each caller that asks an
// element for its standard.
#include "KovDftStandard.h"

#include "KovHostDispatch.h"
#include "KovMetaClass.h"

namespace kovhost {

namespace {
// A new object of that name for each caller.
class DraftingStandard : public Host<KovIDftStandard> {
  KOV_DECLARE_CLASS(DraftingStandard)
 public:
  explicit DraftingStandard(std::string name) : _name(std::move(name)) {}
  HRESULT Host_GetName(KovUnicodeString& name) override {
    name = KovUnicodeString(_name.c_str());
    return S_OK;
  }

 private:
  std::string _name;
};
KOV_IMPLEMENT_CLASS(DraftingStandard, KovBaseUnknown)
}  // namespace

KovIDftStandard* NewDraftingStandard(const std::string& name) {
  return new DraftingStandard(name);
}

}  // namespace kovhost
