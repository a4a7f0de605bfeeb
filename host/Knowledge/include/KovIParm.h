// Knowledge parameters: a named value that reads as text, and a list of them found by name
// (FindParameter answers one reference, E_FAIL and null when no parameter has the name).
#pragma once

#include "KovHostInterface.h"
#include "KovString.h"
#include "KovUnicodeString.h"

#define KovIParm_OPS(X)             \
  X(HRESULT, GetName, (KovString&)) \
  X(HRESULT, GetValueAsText, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovIParm, KovBaseUnknown)

#define KovIParmList_OPS(X)    \
  X(HRESULT, GetCount, (int*)) \
  X(HRESULT, FindParameter, (const KovString&, KovIParm**), E_FAIL)
KOV_HOST_INTERFACE(KovIParmList, KovBaseUnknown)
