// The 3D visualisation of a model object: BuildRep makes a new representation (owned by the
// caller), ModifyRep updates the one built before after a change of the object, GiveRep answers
// the object's kept representation (built on first request, owned by the visualisation) and
// UnreferenceRep lets it go.
#pragma once

#include "KovHostInterface.h"
#include "KovRep.h"

#define KovI3DGeoVisu_OPS(X)               \
  X(KovRep*, BuildRep, ())                 \
  X(HRESULT, ModifyRep, (KovBaseUnknown*)) \
  X(KovRep*, GiveRep, ())                  \
  X(void, UnreferenceRep, ())
KOV_HOST_INTERFACE(KovI3DGeoVisu, KovBaseUnknown)
