// The view text of an annotation view: the text labelling it. The host's view code asks a view's
// KovITPSViewTextCreation to create and place it (two placement options, passed through to the
// drafting toolbox) when the view is made, and to update it after the view changed.
#pragma once

#include "KovHostInterface.h"

#define KovITPSViewTextCreation_OPS(X)                       \
  X(HRESULT, CreateViewText, (unsigned char, unsigned char)) \
  X(HRESULT, UpdateViewText, ())
KOV_HOST_INTERFACE(KovITPSViewTextCreation, KovBaseUnknown)
