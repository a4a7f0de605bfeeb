// The mode of a default annotation: 0 default, 1 automatic.
#pragma once

#include "KovHostInterface.h"

#define KovITPSDefaultAnnotation_OPS(X) X(HRESULT, GetMode, (int&))
KOV_HOST_INTERFACE(KovITPSDefaultAnnotation, KovBaseUnknown)
