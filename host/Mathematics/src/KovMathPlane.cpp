// Frames, projections, plane coordinates and intersections of planes.
#include "KovMathPlane.h"

#include <cmath>

namespace {

// Builds a plane's right-handed orthonormal frame from two directions, then uses it to pass
// between model space and plane coordinates and to intersect the plane with lines and other
// planes. SetDirections makes the frame orthonormal; the plain dot products elsewhere rely on that
// and do not divide by the norm of a frame direction. Points go through GetParams and EvalPoint,
// which count from the origin, while ProjectVector and EvalVector leave the origin out.
constexpr double spanEpsilon = 1e-12;

}  // namespace

KovMathPlane::KovMathPlane()
    : _first(1.0, 0.0, 0.0), _second(0.0, 1.0, 0.0), _normal(0.0, 0.0, 1.0) {}

KovMathPlane::KovMathPlane(const KovMathPoint& origin, const KovMathVector& first,
                           const KovMathVector& second)
    : KovMathPlane() {
  // The delegated constructor has already set the XY frame, so directions that SetDirections
  // rejects leave that frame standing at the given origin.
  _origin = origin;
  SetDirections(first, second);
}

HRESULT KovMathPlane::SetDirections(const KovMathVector& first, const KovMathVector& second) {
  KovMathVector u = first;
  if (FAILED(u.Normalize())) return E_INVALIDARG;
  // Removes the part of second along u: first (2,0,0) and second (1,1,0) give u = (1,0,0) and v =
  // (0,1,0).
  KovMathVector v = second - (second * u) * u;
  // What is left of a parallel second direction is rounding noise, not a direction; the
  // bound is numerical on purpose, so that moving the host tolerances never changes frames.
  if (v.Norm() <= spanEpsilon * second.Norm() || FAILED(v.Normalize())) return E_INVALIDARG;
  // Members are written only after both checks, so a failed call keeps the old frame.
  _first = KovMathDirection(u);
  _second = KovMathDirection(v);
  _normal = KovMathDirection(u ^ v);
  return S_OK;
}

KovMathPoint KovMathPlane::Project(const KovMathPoint& point) const {
  return point - GetSignedDistance(point) * _normal;
}

void KovMathPlane::GetParams(const KovMathPoint& point, double& u, double& v) const {
  const KovMathVector offset = point - _origin;
  u = offset * _first;
  v = offset * _second;
}

KovMathPoint2D KovMathPlane::GetParams(const KovMathPoint& point) const {
  double u = 0.0;
  double v = 0.0;
  GetParams(point, u, v);
  return {u, v};
}

KovMathPoint KovMathPlane::EvalPoint(double u, double v) const {
  return _origin + u * _first + v * _second;
}

KovMathVector2D KovMathPlane::ProjectVector(const KovMathVector& vector) const {
  return {vector * _first, vector * _second};
}

KovMathVector KovMathPlane::EvalVector(const KovMathVector2D& uv) const {
  return uv.GetX() * _first + uv.GetY() * _second;
}

int KovMathPlane::Intersect(const KovMathLine& line, KovMathPoint& point,
                            const KovTolerance& tolerance) const {
  const KovMathVector& direction = line.GetDirection();
  const double along = direction * _normal;
  const double distance = GetSignedDistance(line.GetOrigin());
  // Scaling by the direction's norm makes this a test on the sine of the angle between line and
  // plane. The result is 2 for a line in the plane and 0 for one beside it, with point untouched.
  if (std::fabs(along) <= tolerance.GetAngle() * direction.Norm())
    return std::fabs(distance) <= tolerance.GetLength() ? 2 : 0;
  // The signed distance changes by along per unit of line parameter: distance 6 and along -2 meet
  // at parameter 3.
  point = line.EvalPoint(-distance / along);
  return 1;
}

int KovMathPlane::Intersect(const KovMathPlane& other, KovMathLine& line,
                            const KovTolerance& tolerance) const {
  // Both normals are unit vectors, so the norm of cut is the sine of the angle between the planes.
  const KovMathVector cut = _normal ^ other._normal;
  if (cut.Norm() <= tolerance.GetAngle())
    return std::fabs(GetSignedDistance(other._origin)) <= tolerance.GetLength() ? 2 : 0;
  // The point of both planes nearest the model origin, then moved along the cut to the
  // point nearest this plane's origin.
  const KovMathPoint modelOrigin;
  const double d1 = (_origin - modelOrigin) * _normal;
  const double d2 = (other._origin - modelOrigin) * other._normal;
  // With normals Z and X, d1 = 1 and d2 = 2, cut is Y and nearest is (2,0,1).
  const KovMathPoint nearest =
      modelOrigin + ((d1 * other._normal - d2 * _normal) ^ cut) / cut.SquareNorm();
  const KovMathDirection direction(cut);
  line = KovMathLine(nearest + ((_origin - nearest) * direction) * direction, direction);
  return 1;
}

bool operator==(const KovMathPlane& a, const KovMathPlane& b) {
  // This compares frames, not point sets: the same plane with another origin or turned directions
  // is unequal.
  return a.GetOrigin() == b.GetOrigin() && a.GetFirstDirection() == b.GetFirstDirection() &&
         a.GetSecondDirection() == b.GetSecondDirection();
}

KovMathPlane KovCanonicalPlane(int which) {
  const KovMathPoint origin;
  const KovMathVector x(1.0, 0.0, 0.0);
  const KovMathVector y(0.0, 1.0, 0.0);
  const KovMathVector z(0.0, 0.0, 1.0);
  switch (which) {
    case 1:
      return KovMathPlane(origin, y, z);
    case 2:
      return KovMathPlane(origin, z, x);
    // Every value other than 1 and 2 gives the XY plane.
    default:
      return KovMathPlane(origin, x, y);
  }
}
