// Marks a result set: an annotation set the tolerancing product computes (never one a designer
// imports from).
#pragma once

#include "KovHostInterface.h"

#define KovIPyxResultSet_OPS(X)
KOV_HOST_INTERFACE(KovIPyxResultSet, KovBaseUnknown)
