// Surfaces of the geometric modeler as the tolerancing commands see them: a surface answers
// whether it is of a modeler type (0x6090004 is the plane type), and a plane (a planar face, or a
// canonical plane made from a surface) gives its plane.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"

inline constexpr int KovPlaneTypeId = 0x6090004;

#define KovSurface_OPS(X) X(unsigned char, IsATypeOf, (int))
KOV_HOST_INTERFACE(KovSurface, KovBaseUnknown)

#define KovPlane_OPS(X) X(HRESULT, GetPlane, (KovMathPlane&))
KOV_HOST_INTERFACE(KovPlane, KovBaseUnknown)
