// The drafting-base view of an element with leaders: how many it has, each leader (1-based, as
// the drafting base's leader, one reference for the caller), its numbered values (5: the
// extension-line length), the shift of all its leaders and the removal of one (1-based).
#pragma once

#include "KovHostInterface.h"

class KovIDftLeader;

#define KovIDftElementWithLeader_OPS(X)                 \
  X(HRESULT, GetLeaderCount, (int&))                    \
  X(HRESULT, GetLeader, (int, KovIDftLeader**), E_FAIL) \
  X(HRESULT, GetDoubleValue, (int, double&))            \
  X(HRESULT, ModifyLeaders, (double, double))           \
  X(HRESULT, RemoveLeader, (int), E_FAIL)
KOV_HOST_INTERFACE(KovIDftElementWithLeader, KovBaseUnknown)
