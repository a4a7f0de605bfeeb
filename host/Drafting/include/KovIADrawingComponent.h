// A drawing component (a detail or a ditto): its scale and angle (radians), and its texts, by
// position from 1 (a ditto's are its detail's). A text of a drawing answers KovIADrawingText.
#pragma once

#include "KovHostInterface.h"

#define KovIADrawingComponent_OPS(X) \
  X(HRESULT, GetScale, (double&))    \
  X(HRESULT, SetScale, (double))     \
  X(HRESULT, GetAngle, (double&))    \
  X(HRESULT, SetAngle, (double))     \
  X(HRESULT, GetTextCount, (int&))   \
  X(HRESULT, GetText, (int, KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIADrawingComponent, KovBaseUnknown)

#define KovIADrawingText_OPS(X)
KOV_HOST_INTERFACE(KovIADrawingText, KovBaseUnknown)
