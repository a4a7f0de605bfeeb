// Placement of drafting objects in an assembly: the transformation from the mechanical part a
// path leads to, to the context at the path's root. The stand-in answers the identity unless a
// test scripts "KovDbiAssemblyToolbox::GetMechPartToContextTransfo" with a transformation.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMathTransformation.h"
#include "KovPathElement.h"
#include "KovTypes.h"

// GetMechPartToContextTransfo: E_INVALIDARG without a path (the transformation is then left
// alone). GetPartToPartContextTransfo answers the transformation from the context of the part
// the second path leads to into that of the part the first leads to: each part's placement in
// its path's context, the second's then brought back through the inverse of the first's (the
// identity for two paths through the same placement); E_INVALIDARG without both paths.
#define KovDbiAssemblyToolbox_STATICS(X, C)                                             \
  X(C, HRESULT, GetMechPartToContextTransfo, (KovPathElement*, KovMathTransformation&)) \
  X(C, HRESULT, GetPartToPartContextTransfo,                                            \
    (KovPathElement*, KovPathElement*, KovMathTransformation&))

class KOVHOST_API KovDbiAssemblyToolbox {
 public:
  KOV_HOST_STATICS(KovDbiAssemblyToolbox)
};
