// A user feature (its type for picks) and its elements, the features it gathers: the user-edit
// way answers a new list the caller deletes, the user way the same list when the first is empty.
#pragma once

#include "KovHostInterface.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovUnicodeString.h"

#define KovIUdfFeature_OPS(X)
KOV_HOST_INTERFACE(KovIUdfFeature, KovBaseUnknown)

#define KovIUdfFeatureUserEdit_OPS(X) \
  X(HRESULT, GetElements, (KovListValKovBaseUnknown_var**, KovUnicodeString&), E_FAIL)
KOV_HOST_INTERFACE(KovIUdfFeatureUserEdit, KovBaseUnknown)

#define KovIUdfFeatureUser_OPS(X) X(HRESULT, GetElements, (KovListValKovBaseUnknown_var**), E_FAIL)
KOV_HOST_INTERFACE(KovIUdfFeatureUser, KovBaseUnknown)
