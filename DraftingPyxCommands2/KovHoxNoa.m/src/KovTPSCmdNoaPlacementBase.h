// What the NOA creation and the NOA instantiation share as creations: a note held by its
// attachment points, moved by a delta but never turned, snapped on its reference, styled as a text.
// It has no meta-object of its own: both commands stay direct kinds of the creation base.
#pragma once

#include "KovTPSCmdCreationBase.h"

class KovTPSCmdNoaPlacementBase : public KovTPSCmdCreationBase {
 public:
  HotPointBehavior GetHotPointBehavior() override;
  unsigned char IsDeltaModificationAllowed() override;
  unsigned char IsOrientBodyModificationAllowed() override;
  unsigned char IsSnapOnReferenceAllowed() override;
  HRESULT GetStyleType(KovListValKovUnicodeString& styles) override;

 protected:
  KovTPSCmdNoaPlacementBase(KovTPSCmdModeUtilisation mode, KovCommandMode commandMode,
                            unsigned int flags)
      : KovTPSCmdCreationBase(mode, commandMode, flags) {}
  KovTPSCmdNoaPlacementBase(KovBaseUnknown* edited, KovCommandMode commandMode)
      : KovTPSCmdCreationBase(edited, commandMode) {}
};
