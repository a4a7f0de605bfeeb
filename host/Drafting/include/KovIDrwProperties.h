// Drafting properties of a 2D annotation: the text mode (1 to 3 follow where its leader leaves
// it; the creation commands also set 5, 6 and 13), the text option, whether the text keeps an
// orientation of its own (QueryTextOrientation: 0 when it follows the annotation), the refresh of
// its drafting properties after a change, and element kinds (datum features with their label,
// roughness symbols) that manipulations and creations treat apart.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

// SetTextSubMode is recorded (the flag note command sets 7).
#define KovIDrwTextProperties_OPS(X)                  \
  X(HRESULT, SetTextMode, (int))                      \
  X(HRESULT, GetTextMode, (int&))                     \
  X(HRESULT, SetTextSubMode, (int))                   \
  X(HRESULT, SetTextOption, (int))                    \
  X(int, QueryTextOrientation, ())                    \
  X(HRESULT, GetFrameName, (KovUnicodeString&))       \
  X(HRESULT, SetFrameName, (const KovUnicodeString&)) \
  X(HRESULT, CopyFrom, (KovBaseUnknown*))
KOV_HOST_INTERFACE(KovIDrwTextProperties, KovBaseUnknown)

#define KovIDrwProperties_OPS(X) X(HRESULT, UpdateProperties, ())
KOV_HOST_INTERFACE(KovIDrwProperties, KovBaseUnknown)

#define KovIDftDatumFeature_OPS(X)                \
  X(HRESULT, SetLabel, (const KovUnicodeString&)) \
  X(HRESULT, GetLabel, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovIDftDatumFeature, KovBaseUnknown)
// A roughness symbol's values, numbered from 1 (KovDftRoughDialog's editors write them).
#define KovIDftRough_OPS(X)                                 \
  X(HRESULT, SetRoughValue, (int, const KovUnicodeString&)) \
  X(HRESULT, GetRoughValue, (int, KovUnicodeString&))
KOV_HOST_INTERFACE(KovIDftRough, KovBaseUnknown)
