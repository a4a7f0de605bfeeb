// The drafting-base view of a weld symbol (the 2D representation of a weld): its symbol type and
// its size, which the weld panels write. KovIAnnWeldAnnotable marks the geometry a weld symbol
// can be put on (edges and faces of a part).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIDftWelding_OPS(X)                    \
  X(HRESULT, SetSymbolType, (int))               \
  X(HRESULT, GetSymbolType, (int&))              \
  X(HRESULT, SetSize, (const KovUnicodeString&)) \
  X(HRESULT, GetSize, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovIDftWelding, KovBaseUnknown)

#define KovIAnnWeldAnnotable_OPS(X)
KOV_HOST_INTERFACE(KovIAnnWeldAnnotable, KovBaseUnknown)
