// Leaders of 2D annotations: a leader runs from the annotation to its anchor point; its extremity
// information tells how the anchor end is tied to what it points at (0 free, other values are the
// link modes of the drafting base). Its points are numbered from the end (0: the anchor point,
// which the drafting base's 1-based count calls 1);
// where it leaves the annotation is one of the sixteen anchor locations.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"

#define KovIDrwLeaderExtremityInfo_OPS(X) X(HRESULT, GetMode, (int&))
KOV_HOST_INTERFACE(KovIDrwLeaderExtremityInfo, KovBaseUnknown)

// GetExtremityInfo answers null (and S_FALSE) for a leader whose end carries no information.
// GetSecondLink answers the link of the leader's other end (null and S_FALSE without one).
// AddInterruption cuts a gap between two points of its plane (kept in the order given);
// RemoveInterruptions closes them all. GetPointCount counts its points, the end included (where
// it leaves the annotation is its anchor location, no point), and GetPoint answers them, the
// last one nearest the annotation; AddPoint puts a point after the one at the index
// (drafting count: 1 is the end) and answers the new point's index; RemovePoint takes a point
// between the two ends away (the end itself gives way to the point next to it).
#define KovIDrwLeader_OPS(X)                                                  \
  X(HRESULT, GetPoints, (KovMathPoint2D&, KovMathPoint2D&))                   \
  X(HRESULT, GetExtremityInfo, (KovIDrwLeaderExtremityInfo**))                \
  X(HRESULT, GetPoint, (int, KovMathPoint2D&), E_FAIL)                        \
  X(HRESULT, SetPoint, (int, double, double))                                 \
  X(HRESULT, GetSecondLink, (KovBaseUnknown**), E_FAIL)                       \
  X(HRESULT, GetAnchorLocation, (int&))                                       \
  X(HRESULT, SetAnchorLocation, (int))                                        \
  X(HRESULT, AddInterruption, (const KovMathPoint2D&, const KovMathPoint2D&)) \
  X(HRESULT, RemoveInterruptions, ())                                         \
  X(HRESULT, GetPointCount, (int&))                                           \
  X(HRESULT, AddPoint, (int&, double&, double&))                              \
  X(HRESULT, RemovePoint, (int))
KOV_HOST_INTERFACE(KovIDrwLeader, KovBaseUnknown)

// The drafting-base view of the same leader. Its points are counted from 1 at the anchor end, so
// that its point 1 and the leader's point 0 are both the anchor point.
// SetSymbol gives the leader's end another symbol (20: a datum target's).
#define KovIDftLeader_OPS(X)                                 \
  X(HRESULT, GetAnchorPoint, (KovMathPoint2D&))              \
  X(HRESULT, GetPoint, (int, KovMathPoint2D&), E_FAIL)       \
  X(HRESULT, SetPoint, (int, const KovMathPoint2D&), E_FAIL) \
  X(HRESULT, SetSymbol, (int))
KOV_HOST_INTERFACE(KovIDftLeader, KovBaseUnknown)
