// The associative visualisation of an annotation. Around a move or a leader edit the calls come in
// this order: SetLinkTTRS (the TTRS a leader end is being linked to, or null), SetAttachmentPoints,
// SetInteractiveMode(1), the move, SetInteractiveMode(0), Update; after a link change
// SetUpdateFlag(1) comes before Update.
#pragma once

#include "KovHostInterface.h"

class KovITTRS;
class KovMathSetOfPoints;

#define KovITPSAssociativeVisu_OPS(X)                    \
  X(HRESULT, SetLinkTTRS, (KovITTRS*))                   \
  X(HRESULT, SetAttachmentPoints, (KovMathSetOfPoints*)) \
  X(HRESULT, SetInteractiveMode, (int))                  \
  X(HRESULT, SetUpdateFlag, (int))                       \
  X(HRESULT, SetAttachmentIndex, (int, int&))            \
  X(HRESULT, Update, ())                                 \
  X(HRESULT, GetFather, (KovBaseUnknown**))              \
  X(HRESULT, SetUpToDate, (int))
KOV_HOST_INTERFACE(KovITPSAssociativeVisu, KovBaseUnknown)
