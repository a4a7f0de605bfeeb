// The display of an annotation, and the notifier of its changes (a KovITPSNotifier).
#pragma once

#include "KovHostInterface.h"

#define KovITPSVisuUpdate_OPS(X)     \
  X(HRESULT, Update, ())             \
  X(HRESULT, Invalidate, (int, int)) \
  X(HRESULT, Redraw, ())             \
  X(HRESULT, RefreshVisu, (int))     \
  X(HRESULT, GetNotifier, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSVisuUpdate, KovBaseUnknown)
