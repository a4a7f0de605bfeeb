// Marks a light set: a reduced annotation set made for visualisation (never one a designer
// imports from).
#pragma once

#include "KovHostInterface.h"

#define KovITPSLightSet_OPS(X)
KOV_HOST_INTERFACE(KovITPSLightSet, KovBaseUnknown)
