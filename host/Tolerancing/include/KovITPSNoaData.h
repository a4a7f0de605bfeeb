// The data of a note with attributes (NOA): what tells a NOA apart from other annotations when
// its comment or its texts may be edited. Only NOA annotations answer it.
#pragma once

#include "KovHostInterface.h"

#define KovITPSNoaData_OPS(X)
KOV_HOST_INTERFACE(KovITPSNoaData, KovBaseUnknown)
