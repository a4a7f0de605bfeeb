// The annotation properties toolbar: a running command hands it the style types it follows,
// gives it each annotation it creates, and gives it back at its end.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovListValKovUnicodeString.h"
#include "KovTypes.h"

class KovFrmEditor;
class KovBaseUnknown;

// UpdateTBDescriptions refreshes the toolbar's descriptions (after a new annotation set appeared).
// ApplyTBOnObject gives an object the toolbar's current properties: a dimension (3D or 2D) loses
// the texts around its value and its frame ("NoFrame"), which the toolbar does not carry.
#define KovTPSPropTBToolbox_STATICS(X, C)                                                     \
  X(C, HRESULT, ActivateCmdUpdateTB, (KovFrmEditor*, const KovListValKovUnicodeString&, int), \
    S_OK)                                                                                     \
  X(C, HRESULT, CancelCmdUpdateTB, (KovFrmEditor*), S_OK)                                     \
  X(C, HRESULT, ApplyTBOnObject, (KovFrmEditor*, KovBaseUnknown*, int))                       \
  X(C, HRESULT, RemoveFromTB, (KovBaseUnknown*), S_OK)                                        \
  X(C, HRESULT, UpdateTBDescriptions, (KovFrmEditor*), S_OK)

class KOVHOST_API KovTPSPropTBToolbox {
 public:
  KOV_HOST_STATICS(KovTPSPropTBToolbox)
};
