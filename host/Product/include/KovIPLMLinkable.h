// The service of the host component "KovPLMLinkable": the PLM component that holds a linkable
// object (for an annotation, the component of its part).
#pragma once

#include "KovHostInterface.h"
#include "KovILinkableObject.h"
#include "KovIPLMComponent.h"

// GetOwnerDocument answers the document that holds the object (its root's), one reference.
#define KovIPLMLinkable_OPS(X)                                           \
  X(HRESULT, GetPLMComponent, (KovILinkableObject*, KovIPLMComponent**)) \
  X(HRESULT, GetOwnerDocument, (KovILinkableObject*, KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIPLMLinkable, KovBaseUnknown)
