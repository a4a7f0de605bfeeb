// A 2D element that offers orientations to what is placed against it: at a point (with a
// tolerance and a kind of search), the points and directions it proposes, in two lists of new
// objects the caller deletes, one each.
#pragma once

#include <string>
#include <vector>

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovMathVector2D.h"

using KovListOfKovMathPoint2D = std::vector<KovMathPoint2D*>;
using KovListOfKovMathVector2D = std::vector<KovMathVector2D*>;
// What `journal` prints of the lists: their sizes.
KOVHOST_API std::string KovDescribeValue(const KovListOfKovMathPoint2D& points);
KOVHOST_API std::string KovDescribeValue(const KovListOfKovMathVector2D& directions);

#define KovIDrwOrientable_OPS(X) \
  X(HRESULT, GetOrientations,    \
    (const KovMathPoint2D&, double, int, KovListOfKovMathPoint2D&, KovListOfKovMathVector2D&))
KOV_HOST_INTERFACE(KovIDrwOrientable, KovBaseUnknown)
