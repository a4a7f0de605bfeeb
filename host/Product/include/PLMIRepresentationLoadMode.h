// The load mode of a representation: 1 visualisation, 2 and 3 design modes.
#pragma once

#include "KovHostInterface.h"

#define PLMIRepresentationLoadMode_OPS(X) \
  X(HRESULT, GetLoadMode, (int&))         \
  X(HRESULT, SetLoadMode, (int))
KOV_HOST_INTERFACE(PLMIRepresentationLoadMode, KovBaseUnknown)

namespace kovhost {
// The load mode of a representation shown but not loaded for design: its geometry is not pickable.
constexpr int VisualisationLoadMode = 1;
}  // namespace kovhost
