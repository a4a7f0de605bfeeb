// The path of a model object below a given path: how an annotation, a view or a capture tells
// where it sits, given the path of the document (or of an object above it).
#pragma once

#include "KovHostInterface.h"
#include "KovPathElement.h"

// ExtractPathElement(father path, new path out) and BuildPath(father path, new path out): both
// answer a new path (the caller releases it) that extends the father path down to this object.
#define KovIBuildPath_OPS(X)                                                  \
  X(HRESULT, ExtractPathElement, (KovPathElement*, KovPathElement**), E_FAIL) \
  X(HRESULT, BuildPath, (KovPathElement*, KovPathElement**), E_FAIL)
KOV_HOST_INTERFACE(KovIBuildPath, KovBaseUnknown)
