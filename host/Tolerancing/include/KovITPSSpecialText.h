// A pattern text: a text tied to the toleranced surface whose elements it counts and to the
// annotations made with it. SetPatternTTRS(ttrs) and SetTTRS(ttrs) tie it (null unties: the
// properties "pattern-ttrs" and its toleranced surfaces); SetAnnotations records how many
// annotations it came with; IsLinked answers 1 while it is tied to a pattern TTRS.
#pragma once

#include "KovHostInterface.h"

class KovITPSList;
class KovITTRS;

#define KovITPSSpecialText_OPS(X)            \
  X(unsigned char, IsLinked, ())             \
  X(HRESULT, SetPatternTTRS, (KovITTRS*))    \
  X(HRESULT, SetAnnotations, (KovITPSList*)) \
  X(HRESULT, SetTTRS, (KovITTRS*))
KOV_HOST_INTERFACE(KovITPSSpecialText, KovBaseUnknown)
