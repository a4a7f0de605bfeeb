// An annotation set: its active view, its display object, its refresh.
#pragma once

#include "KovHostInterface.h"
class KovITPSView;

#define KovIPyxSet_OPS(X)                          \
  X(HRESULT, GetActiveView, (KovITPSView**))       \
  X(HRESULT, SetActiveView, (KovITPSView*))        \
  X(HRESULT, GetDisplayObject, (KovBaseUnknown**)) \
  X(HRESULT, Refresh, ())
KOV_HOST_INTERFACE(KovIPyxSet, KovBaseUnknown)
