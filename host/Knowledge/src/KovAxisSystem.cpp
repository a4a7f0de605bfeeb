// Axis systems, as the dump prints them.
#include "KovAxisSystem.h"

#include "KovDescribeMath.h"

namespace kovhost {

// Reads an axis system's frame from _axis, both for the text dump and for callers asking for its
// origin and directions. The dump puts the frame before the ModelObject details.
KOV_IMPLEMENT_CLASS(AxisSystem, ModelObject)

std::string AxisSystem::DumpDetails() const {
  auto dir = [](const KovMathDirection& d) {
    return KovDescribeValue(static_cast<const KovMathVector&>(d));
  };
  return " origin=" + KovDescribeValue(_axis.GetOrigin()) + " x=" + dir(_axis.GetFirstDirection()) +
         " y=" + dir(_axis.GetSecondDirection()) + " z=" + dir(_axis.GetThirdDirection()) +
         ModelObject::DumpDetails();
}

}  // namespace kovhost

namespace kovhost {

HRESULT AxisSystem::Host_GetOrigin(KovMathPoint& origin) {
  origin = _axis.GetOrigin();
  return S_OK;
}

// Only two directions go out; _axis also holds a third, which the dump shows.
HRESULT AxisSystem::Host_GetVectors(KovMathVector& first, KovMathVector& second) {
  first = _axis.GetFirstDirection();
  second = _axis.GetSecondDirection();
  return S_OK;
}

}  // namespace kovhost
