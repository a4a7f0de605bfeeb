// The drafting-base view of an element with leaders: how many it has.
#pragma once

#include "KovHostInterface.h"

#define KovIDftElementWithLeader_OPS(X) X(HRESULT, GetLeaderCount, (int&))
KOV_HOST_INTERFACE(KovIDftElementWithLeader, KovBaseUnknown)
