// The editor's workshop context: the object that was UI-active when the designer entered a
// workshop (a capture), so that leaving it can go back there. Editor state, not the model's.
#pragma once

#include "KovHostInterface.h"

// GetRememberedObject answers the object (one reference), E_FAIL when none was remembered.
// A base of the editor, which the library sees (KOV_HOST_INTERFACE_BASE).
#define KovIPyxWorkshopContext_OPS(X)           \
  X(HRESULT, RememberObject, (KovBaseUnknown*)) \
  X(HRESULT, GetRememberedObject, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE_BASE_IID(KovIPyxWorkshopContext, KovBaseUnknown,
                            KOV_IID(0x0194B384, 0x0F09, 0x11D6, 0x86, 0x3C, 0x00, 0x10, 0xA4, 0x89,
                                    0x9D, 0x8F))
