// The display of an annotation.
#pragma once

#include "KovHostInterface.h"


#define KovITPSVisuUpdate_OPS(X) \
  X(HRESULT, Update, ()) \
  X(HRESULT, Invalidate, (int, int)) \
  X(HRESULT, Redraw, ()) \
  X(HRESULT, RefreshVisu, (int))
KOV_HOST_INTERFACE(KovITPSVisuUpdate, KovBaseUnknown)
