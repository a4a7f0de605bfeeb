// Indexed access to a set of points.
#include "KovMathSetOfPoints.h"

HRESULT KovMathSetOfPoints::GetPoint(int index, KovMathPoint& point) const {
  if (index < 0 || index >= GetNumberOfPoints()) return E_INVALIDARG;
  point = _points[static_cast<std::size_t>(index)];
  return S_OK;
}
