// The introspectable implementation of a declarative control: what a control tells its style
// sheet through. DispatchModifyProperty announces that a property changed (by its introspected
// name); the style sheet's widgets bound to it read the value again. Every control has one; a
// script may take it away from one control.
#pragma once

#include "KovHostInterface.h"

#define KovSYPIntrospectableAdapter_OPS(X) X(HRESULT, DispatchModifyProperty, (const char*))
KOV_HOST_INTERFACE_BASE(KovSYPIntrospectableAdapter, KovBaseUnknown)
