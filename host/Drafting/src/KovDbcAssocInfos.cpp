// The drafting base's associativity information of picks: on a hot point, on a dimension.
#include "KovDbcAssocInfosDim.h"
#include "KovDuiAssocInfosHotPoint.h"

KOV_IMPLEMENT_CLASS(KovDuiAssocInfosHotPoint, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovDbcAssocInfosDim, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovDbcAssocInfosDim)

int KovDbcAssocInfosDim::Host_GetAssProjectingMode() const {
  return _mode;
}
KOV_HOST_METHODS_DEFINE(KovDuiAssocInfosHotPoint)

KovMathPoint2D KovDuiAssocInfosHotPoint::Host_GetHotPointInFactoryView() const {
  return KovMathPoint2D(_point.GetX(), _point.GetY());
}
