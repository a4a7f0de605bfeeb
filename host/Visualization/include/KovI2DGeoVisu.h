// The 2D visualisation of a model object (the drafting viewer's): the same operations as the 3D
// one, answering 2D representations.
#pragma once

#include "KovHostInterface.h"
#include "KovRep.h"

#define KovI2DGeoVisu_OPS(X)               \
  X(KovRep*, BuildRep, ())                 \
  X(HRESULT, ModifyRep, (KovBaseUnknown*)) \
  X(KovRep*, GiveRep, ())                  \
  X(void, UnreferenceRep, ())
KOV_HOST_INTERFACE_BASE(KovI2DGeoVisu, KovBaseUnknown)
