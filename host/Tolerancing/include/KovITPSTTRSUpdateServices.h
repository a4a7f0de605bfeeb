// Brings a TTRS up to date with its components after they changed (numbered component 17): the
// stand-in records the call and changes nothing.
#pragma once

#include "KovHostInterface.h"

class KovITTRS;

#define KovITPSTTRSUpdateServices_OPS(X) X(HRESULT, UpdateTTRS, (KovITTRS*))
KOV_HOST_INTERFACE(KovITPSTTRSUpdateServices, KovBaseUnknown)
