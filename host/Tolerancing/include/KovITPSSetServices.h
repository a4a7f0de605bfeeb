// Services an annotation set offers the commands that create in it: the label a new datum feature
// is proposed (the first capital letter that no datum feature of the set carries, then pairs of
// capitals "AA", "AB" ... once all twenty-six are taken).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovITPSSetServices_OPS(X) X(HRESULT, GetDefaultDatumLabel, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovITPSSetServices, KovBaseUnknown)
