// The point where a pick hit the picked object.
#include "KovGraphicElementIntersection.h"

#include "KovDescribe.h"

KOV_IMPLEMENT_CLASS(KovGraphicElementIntersection, KovBaseUnknown)

std::string KovGraphicElementIntersection::Describe() const {
  return "@(" + kovhost::Num(_point.GetX()) + ", " + kovhost::Num(_point.GetY()) + ", " +
         kovhost::Num(_point.GetZ()) + ")";
}
