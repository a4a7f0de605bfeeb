// Whether an annotation set is shown: the show state, applied to its display, and the displayed flag.
#pragma once

#include "KovHostInterface.h"

#define KovIPyxSetVisu_OPS(X)              \
  X(HRESULT, GetShowState, (unsigned char&)) \
  X(HRESULT, SetShowState, (unsigned char))  \
  X(HRESULT, ApplyShowState, (unsigned char))
KOV_HOST_INTERFACE(KovIPyxSetVisu, KovBaseUnknown)

#define KovIPyxSetVisuForDisplay_OPS(X) \
  X(HRESULT, SetDisplayed, (unsigned char))
KOV_HOST_INTERFACE(KovIPyxSetVisuForDisplay, KovBaseUnknown)
