// An occurrence of a representation in the navigated structure (an instance in a product):
// GetRepReference answers the reference of the representation it places, with a reference the
// caller releases; GetContextObject the occurrence it is placed by (one reference): for the
// stand-in's product instance, itself.
#pragma once

#include "KovHostInterface.h"
#include "KovIPsiRepresentationReference.h"

#define KovIPLMNavRepOccurrence_OPS(X)                                    \
  X(HRESULT, GetRepReference, (KovIPsiRepresentationReference**), E_FAIL) \
  X(HRESULT, GetContextObject, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovIPLMNavRepOccurrence, KovBaseUnknown)
