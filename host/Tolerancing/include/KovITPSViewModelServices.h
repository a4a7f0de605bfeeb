// The view model services (the component named "KovTPSViewModelServices"). IsViewLocked writes
// whether the view is locked (its "Locked" property); a script may make it answer without
// writing the flag.
//
// CreateProjectedView(mother, code, view out, set, flag) adds to the set a view of stored type
// `code`, named "Top View.N" (4), "Left View.N" (2), "Right View.N" (3), "Bottom View.N" (5) or
// "Rear View.N" (6), N counting the set's views of that type. Its plane has the mother's origin;
// with the mother's directions U, V and normal N it is the mother turned a quarter about U or V,
// or half about V: top (U, -N; normal V), bottom (U, N; normal -V), right (-N, V; normal U), left
// (N, V; normal -U), rear (-U, V; normal -N). Another code, a mother that is no view or a set
// that is no set answer E_INVALIDARG and make nothing.
#pragma once

#include "KovHostInterface.h"
class KovITPSView;
class KovIPyxSet;

#define KovITPSViewModelServices_OPS(X)                    \
  X(HRESULT, IsViewLocked, (KovITPSView*, unsigned char&)) \
  X(HRESULT, CreateProjectedView, (KovITPSView*, int, KovITPSView**, KovIPyxSet*, int))
KOV_HOST_INTERFACE(KovITPSViewModelServices, KovBaseUnknown)
