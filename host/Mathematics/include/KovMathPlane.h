// A plane with a frame: an origin and two orthonormal directions, the normal being first ^
// second. Plane coordinates (u, v) of a point run along the first and second direction from
// the origin. Tests against parallelism and containment follow the tolerances they are given,
// by default the host's.
#pragma once

#include "KovMathDirection.h"
#include "KovMathLine.h"
#include "KovMathPoint.h"
#include "KovMathPoint2D.h"
#include "KovTolerance.h"

class KOVHOST_API KovMathPlane {
 public:
  // The canonical XY plane: origin, X, Y.
  KovMathPlane();
  // first is normalised; second keeps only its part orthogonal to first, normalised. Two
  // directions that span no plane (null or parallel) leave the directions X and Y.
  KovMathPlane(const KovMathPoint& origin, const KovMathVector& first, const KovMathVector& second);

  const KovMathPoint& GetOrigin() const { return _origin; }
  void SetOrigin(const KovMathPoint& origin) { _origin = origin; }
  const KovMathDirection& GetFirstDirection() const { return _first; }
  const KovMathDirection& GetSecondDirection() const { return _second; }
  const KovMathDirection& GetNormal() const { return _normal; }
  // As the constructor; E_INVALIDARG, and the directions untouched, when they span no plane.
  HRESULT SetDirections(const KovMathVector& first, const KovMathVector& second);

  // The foot of the perpendicular from point.
  KovMathPoint Project(const KovMathPoint& point) const;
  // Plane coordinates of point (of its projection, when it lies off the plane).
  void GetParams(const KovMathPoint& point, double& u, double& v) const;
  KovMathPoint2D GetParams(const KovMathPoint& point) const;
  KovMathPoint EvalPoint(double u, double v) const;
  KovMathPoint EvalPoint(const KovMathPoint2D& uv) const { return EvalPoint(uv.GetX(), uv.GetY()); }

  // The same for vectors, which is how a 3D move becomes a move in plane coordinates and back:
  // ProjectVector drops the normal component, EvalVector lifts plane components into space.
  KovMathVector2D ProjectVector(const KovMathVector& vector) const;
  KovMathVector EvalVector(const KovMathVector2D& uv) const;

  // Signed distance of point along the normal.
  double GetSignedDistance(const KovMathPoint& point) const { return (point - _origin) * _normal; }

  // Where line meets the plane: 1, with point, when it crosses the plane in a single point;
  // 0 when it is parallel and off the plane; 2 when it lies in the plane. The line counts as
  // parallel when the sine of its angle with the plane is within tolerance.GetAngle(), and as
  // in the plane when its origin is also within tolerance.GetLength() of it. A line with a
  // null direction is a point: 2 on the plane, 0 off it.
  int Intersect(const KovMathLine& line, KovMathPoint& point,
                const KovTolerance& tolerance = KovGetDefaultTolerance()) const;
  // Where another plane meets this one: 1, with line (unit direction, origin the point of the
  // line nearest this plane's origin), when they cut; 0 when they are parallel and apart; 2
  // when they are the same plane.
  int Intersect(const KovMathPlane& other, KovMathLine& line,
                const KovTolerance& tolerance = KovGetDefaultTolerance()) const;

 private:
  KovMathPoint _origin;
  KovMathDirection _first;
  KovMathDirection _second;
  KovMathDirection _normal;
};

// Equal frames: same origin within the length tolerance, same directions within the angle
// tolerance. Two frames of one geometric plane may differ; Intersect answers 2 for them.
KOVHOST_API bool operator==(const KovMathPlane& a, const KovMathPlane& b);
inline bool operator!=(const KovMathPlane& a, const KovMathPlane& b) {
  return !(a == b);
}

// The canonical planes through the origin: 0 XY (X, Y), 1 YZ (Y, Z), 2 ZX (Z, X); any other
// value gives XY.
KOVHOST_API KovMathPlane KovCanonicalPlane(int which);
