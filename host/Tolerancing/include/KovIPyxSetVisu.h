// Whether an annotation set is shown: the show state, applied to its display, the displayed flag,
// and whether its annotations are displayed at all (no manipulators on them otherwise).
#pragma once

#include "KovHostInterface.h"

#define KovIPyxSetVisu_OPS(X)                \
  X(HRESULT, GetShowState, (unsigned char&)) \
  X(HRESULT, SetShowState, (unsigned char))  \
  X(HRESULT, ApplyShowState, (unsigned char))
KOV_HOST_INTERFACE(KovIPyxSetVisu, KovBaseUnknown)

// GetVisuForDisplay leaves the caller's preset alone unless it knows better. GetVisuSet answers
// the set whose visualisation shows the annotations (one reference), null when none does.
#define KovIPyxSetVisuForDisplay_OPS(X)           \
  X(HRESULT, SetDisplayed, (unsigned char))       \
  X(HRESULT, GetVisuForDisplay, (unsigned char&)) \
  X(HRESULT, GetVisuSet, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIPyxSetVisuForDisplay, KovBaseUnknown)
