// TTRS services (numbered component 1). GetRGEsOfTTRS lists a TTRS's RGEs in a new list: with
// mode 3 every RGE of its tree, depth first; with any other mode (1 among them) its own RGE
// components; the mode is recorded, as is the last argument. ReleaseTTRS lets go of a TTRS made for
// a pick that nothing will keep. GetTTRSUsers answers, in a new list, the annotations that apply
// to the TTRS. GetRGEsOfElement answers, in a new list, the RGEs of an element: an RGE is its own,
// a TTRS gives those of its tree, and a piece of geometry the model's RGEs that point to it.
// GetRGEsOfTTRSPath answers, in a new list, the RGEs of the element a path leads to, as
// GetRGEsOfElement does; its three flags are recorded.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"
class KovITTRS;

#define KovITPSTTRSServices_OPS(X)                                    \
  X(HRESULT, GetRGEsOfTTRS, (KovITTRS*, int, KovIUnknownList**, int)) \
  X(HRESULT, ReleaseTTRS, (KovITTRS*), S_OK)                          \
  X(HRESULT, GetTTRSUsers, (KovITTRS*, KovITPSList**, int))           \
  X(HRESULT, GetRGEsOfElement, (KovBaseUnknown*, KovIUnknownList**))  \
  X(HRESULT, GetRGEsOfTTRSPath, (KovBaseUnknown*, int, KovIUnknownList**, int, int))
KOV_HOST_INTERFACE(KovITPSTTRSServices, KovBaseUnknown)
