// A description of a catalog: its name, the object it describes (found in the open model by its
// path; failing when the model does not hold it) and its keywords.
#pragma once

#include "KovHostInterface.h"
#include "KovString.h"
#include "KovUnicodeString.h"

#define PLMICLGDescription_OPS(X)                   \
  X(HRESULT, GetName, (KovUnicodeString&))          \
  X(HRESULT, GetObject, (KovBaseUnknown**), E_FAIL) \
  X(HRESULT, SetName, (const KovUnicodeString&))    \
  X(HRESULT, SetKeywordValue, (const KovString&, const KovUnicodeString&))
KOV_HOST_INTERFACE(PLMICLGDescription, KovBaseUnknown)
