// The automatic grouping of annotations (numbered component Pyx 50), and its rule. AddTPS
// (annotation, list in and out, flag) appends the annotation to the list, which it makes (one
// reference for the caller) on the first call. ComputeGroup (list, group out) answers a new list of
// the listed annotations that lie in the first one's view, in the list's order (E_FAIL for an
// empty list). ApplyGroup (group) changes no model data. CreateGroup (group) stacks each member
// below the one before it, left-aligned (its top-left corner on the previous bottom-left one),
// links its position to the first member and puts them all in the first member's group (a new one
// when it has none); E_FAIL for fewer than two members.
#pragma once

#include "KovHostInterface.h"

class KovITPS;
class KovITPSList;

#define KovIPyxAutoGrouping_OPS(X)                        \
  X(HRESULT, AddTPS, (KovITPS*, KovITPSList**, int))      \
  X(HRESULT, ComputeGroup, (KovITPSList*, KovITPSList**)) \
  X(HRESULT, ApplyGroup, (KovITPSList*))                  \
  X(HRESULT, CreateGroup, (KovITPSList*))
KOV_HOST_INTERFACE(KovIPyxAutoGrouping, KovBaseUnknown)
