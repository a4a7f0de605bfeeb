// A dimension visualisation: an annotation shown as a dimension on behalf of another one, its
// owner. Its owner points to it (the owner's attached visualisations), and it lists its owner
// among the objects pointing to it (KovISpecAttrAccess). A marker: no operation.
#pragma once

#include "KovHostInterface.h"

#define KovITPSDimVisu_OPS(X)
KOV_HOST_INTERFACE(KovITPSDimVisu, KovBaseUnknown)
