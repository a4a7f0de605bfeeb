// 2D elements that carry leaders: their count, each leader (1-based; the caller releases it) and
// the leader flag (1: the element is tied to what it was dropped on and its leaders follow).
// GetAnchorPoint (1) is where a new leader leaves the element: its position. RemoveLeader takes
// one of its leaders away (a recorded change); E_INVALIDARG for another element's.
#pragma once

#include "KovHostInterface.h"
#include "KovIDrwLeader.h"

#define KovIDrwEltWithLeader_OPS(X)                          \
  X(HRESULT, GetLeaderCount, (int&))                         \
  X(HRESULT, GetLeader, (int, KovIDrwLeader**), E_FAIL)      \
  X(HRESULT, SetLeaderFlag, (int))                           \
  X(HRESULT, GetAnchorPoint, (int, KovMathPoint2D&), E_FAIL) \
  X(HRESULT, RemoveLeader, (KovIDrwLeader*), E_FAIL)
KOV_HOST_INTERFACE(KovIDrwEltWithLeader, KovBaseUnknown)
