// Drafting properties of a 2D annotation: the text mode that follows where its leader leaves it
// (1 to 3), the refresh of its drafting properties after a change, and markers of element kinds
// (datum features, roughness symbols) that manipulations treat apart.
#pragma once

#include "KovHostInterface.h"

#define KovIDrwTextProperties_OPS(X) \
  X(HRESULT, SetTextMode, (int))     \
  X(HRESULT, GetTextMode, (int&))
KOV_HOST_INTERFACE(KovIDrwTextProperties, KovBaseUnknown)

#define KovIDrwProperties_OPS(X) X(HRESULT, UpdateProperties, ())
KOV_HOST_INTERFACE(KovIDrwProperties, KovBaseUnknown)

#define KovIDftDatumFeature_OPS(X)
KOV_HOST_INTERFACE(KovIDftDatumFeature, KovBaseUnknown)
#define KovIDftRough_OPS(X)
KOV_HOST_INTERFACE(KovIDftRough, KovBaseUnknown)
