// A capture tells the displays that show it that what it shows changed.
#pragma once

#include "KovHostInterface.h"

class KovIPyxCapture;

#define KovIPyxFireUpdateFromCapture_OPS(X) X(HRESULT, FireUpdate, (KovIPyxCapture*))
KOV_HOST_INTERFACE(KovIPyxFireUpdateFromCapture, KovBaseUnknown)
