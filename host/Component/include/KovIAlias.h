// The alias of a model object: the name the designer knows it by (in the model tree, in
// messages). Every model object answers it with its name.
#pragma once

#include "KovHostInterface.h"
#include "KovString.h"

#define KovIAlias_OPS(X) X(KovString, GetAlias, ())
KOV_HOST_INTERFACE(KovIAlias, KovBaseUnknown)
