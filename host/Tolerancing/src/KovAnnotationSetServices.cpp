// The set services of every annotation set (late type "KovTPSSet"): a data extension of the set,
// found by QueryInterface, which a test can take away from one set as any other interface. They
// propose a new datum feature's label and what a new flag note of the set reads at first.
#include <set>
#include <string>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovFillDictionary.h"
#include "KovITPSSetServices.h"
#include "KovModelKeys.h"

namespace kovhost {

namespace {

class AnnotationSetServices : public Host<KovITPSSetServices> {
  KOV_DECLARE_CLASS(AnnotationSetServices)
 public:
  HRESULT Host_GetDefaultDatumLabel(KovUnicodeString& label) override;
  HRESULT Host_GetDittoSketch(KovBaseUnknown** sketch) override;
  HRESULT Host_GetDefaultFlagNoteText(KovITPSFlagNote*, KovUnicodeString& text) override;
};

KOV_IMPLEMENT_CLASS_EX(AnnotationSetServices, KovBaseUnknown, KovMetaClass::DataExtensionKind,
                       "KovTPSSet")

void CollectSetDatumLabels(const ModelObject& from, std::set<std::string>& labels) {
  for (const ModelObject* child : from.Children()) {
    if (child->Kind() == "datum")
      if (auto* datum = dynamic_cast<const Annotation*>(child); datum && datum->Drafting())
        labels.insert(datum->Drafting()->Text(keys::Label));
    CollectSetDatumLabels(*child, labels);
  }
}

std::string FirstFreeDatumLabel(const std::set<std::string>& taken) {
  for (char c = 'A'; c <= 'Z'; ++c)
    if (!taken.count(std::string(1, c))) return std::string(1, c);
  for (char first = 'A'; first <= 'Z'; ++first)
    for (char second = 'A'; second <= 'Z'; ++second) {
      std::string label{first, second};
      if (!taken.count(label)) return label;
    }
  return "A";
}

HRESULT AnnotationSetServices::Host_GetDefaultDatumLabel(KovUnicodeString& label) {
  auto* set = dynamic_cast<ModelObject*>(ExtendedObject());
  if (!set) return E_FAIL;
  std::set<std::string> taken;
  CollectSetDatumLabels(*set, taken);
  label = KovUnicodeString(FirstFreeDatumLabel(taken).c_str());
  return S_OK;
}

HRESULT AnnotationSetServices::Host_GetDittoSketch(KovBaseUnknown** sketch) {
  auto* set = dynamic_cast<AnnotationSet*>(ExtendedObject());
  return set ? set->DittoSketch(sketch) : E_FAIL;
}

HRESULT AnnotationSetServices::Host_GetDefaultFlagNoteText(KovITPSFlagNote*,
                                                           KovUnicodeString& text) {
  auto* set = dynamic_cast<ModelObject*>(ExtendedObject());
  const std::string* given = set ? set->Find<std::string>(keys::DefaultFlagNoteText) : nullptr;
  if (!given) return E_FAIL;
  text = KovUnicodeString(*given);
  return S_OK;
}

[[maybe_unused]] const bool setServicesRegistered = [] {
  static KovFillDictionary services(AnnotationSetServices::MetaObject(),
                                    KovITPSSetServices::MetaObject(),
                                    &CreateBoa<AnnotationSetServices>, nullptr, 1);
  return true;
}();

}  // namespace

}  // namespace kovhost
