// The services of an annotation set, a data extension of every set ("KovTPSSet"): what a new
// flag note of the set reads at first.
#include "KovAnnotationSet.h"
#include "KovFillDictionary.h"
#include "KovITPSSetServices.h"
#include "KovModelKeys.h"

namespace kovhost {
namespace {

class AnnotationSetServices : public virtual KovBaseUnknown, public Host<KovITPSSetServices> {
  KOV_DECLARE_CLASS(AnnotationSetServices)
 public:
  HRESULT Host_GetDefaultFlagNoteText(KovITPSFlagNote*, KovUnicodeString& text) override {
    auto* set = dynamic_cast<ModelObject*>(ExtendedObject());
    const std::string* given = set ? set->Find<std::string>(keys::DefaultFlagNoteText) : nullptr;
    if (!given) return E_FAIL;
    text = KovUnicodeString(*given);
    return S_OK;
  }
};

}  // namespace

KOV_IMPLEMENT_CLASS_EX(AnnotationSetServices, KovBaseUnknown, KovMetaClass::DataExtensionKind,
                       "KovTPSSet")

namespace {
[[maybe_unused]] const bool setServicesRegistered = [] {
  static KovFillDictionary services(AnnotationSetServices::MetaObject(),
                                    KovITPSSetServices::MetaObject(),
                                    &CreateBoa<AnnotationSetServices>, nullptr, 1);
  return true;
}();
}  // namespace

}  // namespace kovhost
