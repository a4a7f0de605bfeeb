// A geometrical set of a part: a container of wireframe and surface elements (planes ...).
#pragma once

#include "KovHostInterface.h"

#define KovIGSMTool_OPS(X)
KOV_HOST_INTERFACE(KovIGSMTool, KovBaseUnknown)
