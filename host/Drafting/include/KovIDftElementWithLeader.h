// The drafting-base view of an element with leaders: how many it has, its numbered values (5: the
// extension-line length) and the shift of all its leaders.
#pragma once

#include "KovHostInterface.h"

#define KovIDftElementWithLeader_OPS(X)      \
  X(HRESULT, GetLeaderCount, (int&))         \
  X(HRESULT, GetDoubleValue, (int, double&)) \
  X(HRESULT, ModifyLeaders, (double, double))
KOV_HOST_INTERFACE(KovIDftElementWithLeader, KovBaseUnknown)
