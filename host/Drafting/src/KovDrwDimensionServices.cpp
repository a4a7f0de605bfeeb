// Graphic services of the drafting base on 2D dimensions, and what `journal` prints of the lists
// of orientations a 2D element offers.
#include "KovDrwDimDimensionGraphicServices.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwOrientable.h"

std::string KovDescribeValue(const KovListOfKovMathPoint2D& points) {
  return "(" + std::to_string(points.size()) + " points)";
}

std::string KovDescribeValue(const KovListOfKovMathVector2D& directions) {
  return "(" + std::to_string(directions.size()) + " directions)";
}

KOV_HOST_STATICS_DEFINE(KovDrwDimDimensionGraphicServices)

HRESULT KovDrwDimDimensionGraphicServices::Host_GetDimLineMiddlePoint(
    KovIDrwDimDimension* dimension, KovMathPoint2D& middle, KovMathVector2D& direction) {
  if (!dimension) return E_INVALIDARG;
  KovIDrwDimDimLine* line = nullptr;
  if (FAILED(dimension->GetDimLine(&line)) || !line) return E_FAIL;
  KovMathPoint2D a, b, c;
  const HRESULT hr = line->GetLinePoints(a, b, c);
  line->Release();
  KovMathVector2D along = b - a;
  if (FAILED(hr) || FAILED(along.Normalize())) return E_FAIL;
  middle = a + (b - a) * 0.5;
  direction = along;
  return S_OK;
}
