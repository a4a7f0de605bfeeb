// Measuring a dimension from its TTRS's geometry.
#include "KovDimensionMeasure.h"

#include <cmath>
#include <functional>
#include <vector>

#include "KovAnnotation.h"
#include "KovCurve.h"
#include "KovGeometry.h"
#include "KovTTRS.h"

namespace kovhost {

namespace {
// Compared with the sine of an angle in Parallel, and with the product of a normal and a direction
// when a plane meets a line.
constexpr double kParallel = 1e-9;

// A measured element: a plane, or a line (a hole's or an axis' axis, an edge), maybe with length.
struct Element {
  bool isPlane = false;
  KovMathPlane plane;
  KovMathPoint point;
  KovMathVector direction;
  // A negative diameter or length means that the element has none; readers test for more than 0.
  double diameter = -1.0;  // a hole
  double length = -1.0;    // an edge or a line
};

bool ElementOf(ModelObject* geometry, Element& out) {
  if (auto* face = dynamic_cast<Face*>(geometry)) {
    const Surface& surface = face->GetSurface();
    if (face->IsPlanar()) {
      out.isPlane = true;
      out.plane = surface.plane;
      return true;
    }
    // A face that is not planar is reduced to its axis and radius: a radius of 5 gives a diameter
    // of 10.
    out.point = surface.axis.GetOrigin();
    out.direction = KovMathVector(surface.axis.GetDirection());
    out.diameter = 2.0 * surface.radius;
    return true;
  }
  if (auto* axis = dynamic_cast<Axis*>(geometry)) {
    out.point = axis->GetLine().GetOrigin();
    out.direction = KovMathVector(axis->GetLine().GetDirection());
    return true;
  }
  if (auto* segment = dynamic_cast<LineSegment*>(geometry)) {
    out.point = segment->GetStart();
    out.direction = segment->GetEnd() - segment->GetStart();
    out.length = segment->GetLength();
    // A segment without length has no direction either, so it is refused.
    return out.length > 0.0;
  }
  return false;
}

void Collect(TTRS* ttrs, std::vector<ModelObject*>& geometry, int depth) {
  // Depths 0 to 8 are read. The limit ends the recursion even if a TTRS contains itself.
  if (!ttrs || depth > 8) return;
  for (const KovVar<ModelObject>& component : ttrs->Components()) {
    if (auto* rge = dynamic_cast<RGE*>(component.Get()))
      geometry.push_back(rge->Geometry());
    else if (auto* inner = dynamic_cast<TTRS*>(component.Get()))
      Collect(inner, geometry, depth + 1);
  }
}

double Degrees(KovMathVector a, KovMathVector b) {
  if (FAILED(a.Normalize()) || FAILED(b.Normalize())) return 0.0;
  // The absolute value ignores which way the directions point: 120 degrees has cosine -0.5 and is
  // answered as 60. Results lie between 0 and 90.
  const double cosine = std::fabs(a * b);
  return std::acos(std::fmin(1.0, cosine)) * 180.0 / std::acos(-1.0);
}

bool Parallel(KovMathVector a, KovMathVector b) {
  if (FAILED(a.Normalize()) || FAILED(b.Normalize())) return false;
  return (a ^ b).Norm() < kParallel;
}

double LineDistance(const Element& line, const KovMathPoint& point) {
  KovMathVector direction = line.direction;
  direction.Normalize();
  const KovMathVector offset = point - line.point;
  // Removing the part of the offset along the line leaves the perpendicular one: offset (3, 4, 0)
  // from a line along x gives 4.
  return (offset - (offset * direction) * direction).Norm();
}
}  // namespace

bool MeasureDimension(const Annotation& dimension, double& value) {
  // Along a curve, its length.
  for (const KovVar<TTRS>& ttrs : dimension.TTRSItems())
    if (const Curve* curve = CurveOf(ttrs.Get())) {
      // A curve takes precedence: the first one found decides, and the other geometry is not
      // looked at.
      value = curve->Length();
      return value > 0.0;
    }
  std::vector<ModelObject*> geometry;
  for (const KovVar<TTRS>& ttrs : dimension.TTRSItems()) Collect(ttrs.Get(), geometry, 0);
  std::vector<Element> elements;
  for (ModelObject* object : geometry) {
    Element element;
    // One element that cannot be read refuses the whole dimension, rather than measuring the rest.
    if (!object || !ElementOf(object, element)) return false;
    elements.push_back(element);
  }
  if (elements.size() == 1) {
    const Element& one = elements[0];
    if (one.diameter > 0.0)
      value = one.diameter;
    else if (one.length > 0.0)
      value = one.length;
    else
      return false;
    return true;
  }
  if (elements.size() != 2) return false;
  // If there is a plane, it becomes a, so a line and a plane are swapped. Below, a test on a alone
  // is enough.
  const Element& a = elements[0].isPlane || !elements[1].isPlane ? elements[0] : elements[1];
  const Element& b = &a == &elements[0] ? elements[1] : elements[0];
  if (a.isPlane && b.isPlane) {
    const KovMathVector na(a.plane.GetNormal()), nb(b.plane.GetNormal());
    // The value is a distance or an angle in degrees, and the result does not say which.
    value = Parallel(na, nb) ? std::fabs(a.plane.GetSignedDistance(b.plane.GetOrigin()))
                             : Degrees(na, nb);
    return true;
  }
  if (a.isPlane) {
    // A face and an axis or line: their distance when they run parallel, else nothing.
    if (std::fabs(KovMathVector(a.plane.GetNormal()) * b.direction) > kParallel) return false;
    // The line runs parallel to the plane, so any of its points gives the same distance.
    value = std::fabs(a.plane.GetSignedDistance(b.point));
    return true;
  }
  value = Parallel(a.direction, b.direction) ? LineDistance(a, b.point)
                                             : Degrees(a.direction, b.direction);
  return true;
}

}  // namespace kovhost
