// The drafting face of a view the dimensions are made in: its support, whose plane is the view's,
// and its type (1 front, 9 section, 10 section cut, as the annotation views number them).
// GetSupport hands out a new support with one reference for the caller.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"

class KovIViewSupport;

#define KovIView_OPS(X)                               \
  X(HRESULT, GetSupport, (KovIViewSupport**), E_FAIL) \
  X(HRESULT, GetViewType, (int&), E_FAIL)
KOV_HOST_INTERFACE(KovIView, KovBaseUnknown)

#define KovIViewSupport_OPS(X) X(HRESULT, GetPlane, (KovMathPlane&), E_FAIL)
KOV_HOST_INTERFACE(KovIViewSupport, KovBaseUnknown)
