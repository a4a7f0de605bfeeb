// Leaders of 2D annotations: a leader runs from the annotation to its anchor point; its extremity
// information tells how the anchor end is tied to what it points at (0 free, other values are the
// link modes of the drafting base).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"

#define KovIDrwLeaderExtremityInfo_OPS(X) X(HRESULT, GetMode, (int&))
KOV_HOST_INTERFACE(KovIDrwLeaderExtremityInfo, KovBaseUnknown)

// GetExtremityInfo answers null (and S_FALSE) for a leader whose end carries no information.
#define KovIDrwLeader_OPS(X)                                   \
  X(HRESULT, GetPoints, (KovMathPoint2D&, KovMathPoint2D&)) \
  X(HRESULT, GetExtremityInfo, (KovIDrwLeaderExtremityInfo**))
KOV_HOST_INTERFACE(KovIDrwLeader, KovBaseUnknown)

// The drafting-base view of the same leader (asked for, never called).
#define KovIDftLeader_OPS(X) X(HRESULT, GetAnchorPoint, (KovMathPoint2D&))
KOV_HOST_INTERFACE(KovIDftLeader, KovBaseUnknown)
