// The annotations linked to an annotation (those that go with it wherever it is shown), as a new
// list, in the order they were linked. Every annotation answers it (an empty list by default).
// Refresh brings the links up to date after the annotation's surfaces changed (recorded only).
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovITPSLinkedAnnotations_OPS(X)                     \
  X(HRESULT, GetLinkedAnnotations, (KovITPSList**), E_FAIL) \
  X(HRESULT, Refresh, ())
KOV_HOST_INTERFACE_IID(KovITPSLinkedAnnotations, KovBaseUnknown,
                       KOV_IID(0x30DAB1F6, 0x6137, 0x4F5F, 0xB4, 0x4C, 0x6B, 0x29, 0xF8, 0x4F, 0xB0,
                               0x5B))
