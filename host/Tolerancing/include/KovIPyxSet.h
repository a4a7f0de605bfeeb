// An annotation set: its active view, its display object, its refresh, its drafting standard and
// its objects. The standard's name is handed out as a new wide text the caller frees (delete[]):
// the "standard" property, "ISO" by default; SetStandard takes one. GetObjects answers a new list
// of the set's annotations, in order.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"
class KovITPSView;

#define KovIPyxSet_OPS(X)                          \
  X(HRESULT, GetActiveView, (KovITPSView**))       \
  X(HRESULT, SetActiveView, (KovITPSView*, int))   \
  X(HRESULT, GetDisplayObject, (KovBaseUnknown**)) \
  X(HRESULT, Refresh, ())                          \
  X(HRESULT, SetStandard, (const wchar_t*))        \
  X(HRESULT, GetStandardName, (wchar_t**))         \
  X(HRESULT, GetObjects, (KovIUnknownList**))
KOV_HOST_INTERFACE(KovIPyxSet, KovBaseUnknown)
