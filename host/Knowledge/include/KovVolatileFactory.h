// The knowledge engine's factory of volatile parameters (not held by any feature): an integer
// parameter of a name and a value, one reference for the caller. GetVolatileFactory answers the
// open instance's factory, which the caller does not release.
#pragma once

#include "KovHostInterface.h"
#include "KovIParm.h"

#define KovIParmFactory_OPS(X) X(HRESULT, CreateInteger, (const KovString&, int, KovIParm**))
KOV_HOST_INTERFACE(KovIParmFactory, KovBaseUnknown)

#define KovCkeGlobalFunctions_STATICS(X, C) X(C, KovIParmFactory*, GetVolatileFactory, ())
class KOVHOST_API KovCkeGlobalFunctions {
 public:
  KOV_HOST_STATICS(KovCkeGlobalFunctions)
};
