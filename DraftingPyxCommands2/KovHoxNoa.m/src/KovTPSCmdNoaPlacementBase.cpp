// The creation-base answers common to the NOA creation and instantiation.
#include "KovTPSCmdNoaPlacementBase.h"

// These answers are constants that read no member, so the creation and the instantiation get the
// same ones.
KovTPSCmdCreationBase::HotPointBehavior KovTPSCmdNoaPlacementBase::GetHotPointBehavior() {
  return HotPointOnAttachmentPoints;
}
unsigned char KovTPSCmdNoaPlacementBase::IsDeltaModificationAllowed() {
  return 1;
}
unsigned char KovTPSCmdNoaPlacementBase::IsOrientBodyModificationAllowed() {
  return 0;
}
unsigned char KovTPSCmdNoaPlacementBase::IsSnapOnReferenceAllowed() {
  return 1;
}

// The style name is appended without clearing the list, so entries the caller already put there
// stay.
HRESULT KovTPSCmdNoaPlacementBase::GetStyleType(KovListValKovUnicodeString& styles) {
  styles.Append(KovUnicodeString("Text"));
  return S_OK;
}
