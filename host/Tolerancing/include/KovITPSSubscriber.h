// The tolerancing product's subscription of an associative link: a subscribed link follows the
// changes of the annotation it points at.
#pragma once

#include "KovHostInterface.h"

#define KovITPSSubscriber_OPS(X) \
  X(HRESULT, Subscribe, ())      \
  X(HRESULT, Unsubscribe, ())
KOV_HOST_INTERFACE(KovITPSSubscriber, KovBaseUnknown)
