// Planes as the commands use them: made from an axis system's origin and vectors, points
// projected and expressed in plane coordinates, 2D moves from 3D vectors and back, and the
// meeting of a plane with a line or another plane at and around the tolerances.
#include "KovMathPlane.h"
#include "MathTestSupport.h"

namespace {

using mathtest::Above;
using mathtest::Below;
using mathtest::Near;

using PlaneTest = MathTest;

// A plane whose frame is neither canonical nor aligned with the model axes.
KovMathPlane TiltedPlane() {
  return KovMathPlane(KovMathPoint(1.0, -2.0, 3.0), KovMathVector(1.0, 2.0, 2.0),
                      KovMathVector(-2.0, 2.0, 1.0));
}

TEST_F(PlaneTest, DefaultIsTheXYPlane) {
  const KovMathPlane plane;
  EXPECT_TRUE(Near(plane.GetOrigin(), KovMathPoint()));
  EXPECT_TRUE(Near<KovMathVector>(plane.GetFirstDirection(), KovMathVector(1.0, 0.0, 0.0)));
  EXPECT_TRUE(Near<KovMathVector>(plane.GetSecondDirection(), KovMathVector(0.0, 1.0, 0.0)));
  EXPECT_TRUE(Near<KovMathVector>(plane.GetNormal(), KovMathVector(0.0, 0.0, 1.0)));
  EXPECT_TRUE(plane == KovCanonicalPlane(0));
  EXPECT_TRUE(Near<KovMathVector>(KovCanonicalPlane(1).GetNormal(), KovMathVector(1.0, 0.0, 0.0)));
  EXPECT_TRUE(Near<KovMathVector>(KovCanonicalPlane(2).GetNormal(), KovMathVector(0.0, 1.0, 0.0)));
}

TEST_F(PlaneTest, FromAnAxisSystemOriginAndVectors) {
  // An axis system hands out vectors that need be neither unit nor orthogonal.
  const KovMathPlane plane(KovMathPoint(5.0, 6.0, 7.0), KovMathVector(0.0, 3.0, 0.0),
                           KovMathVector(0.0, 2.0, -4.0));
  EXPECT_TRUE(Near(plane.GetOrigin(), KovMathPoint(5.0, 6.0, 7.0)));
  EXPECT_TRUE(Near<KovMathVector>(plane.GetFirstDirection(), KovMathVector(0.0, 1.0, 0.0)));
  EXPECT_TRUE(Near<KovMathVector>(plane.GetSecondDirection(), KovMathVector(0.0, 0.0, -1.0)));
  EXPECT_TRUE(Near<KovMathVector>(plane.GetNormal(), KovMathVector(-1.0, 0.0, 0.0)));
}

TEST_F(PlaneTest, DirectionsThatSpanNoPlaneAreRefused) {
  const KovMathPlane degenerate(KovMathPoint(1.0, 1.0, 1.0), KovMathVector(1.0, 1.0, 0.0),
                                KovMathVector(-2.0, -2.0, 0.0));
  EXPECT_TRUE(Near<KovMathVector>(degenerate.GetNormal(), KovMathVector(0.0, 0.0, 1.0)));
  EXPECT_TRUE(Near(degenerate.GetOrigin(), KovMathPoint(1.0, 1.0, 1.0)));

  KovMathPlane plane = TiltedPlane();
  const KovMathPlane before = plane;
  EXPECT_EQ(E_INVALIDARG, plane.SetDirections(KovMathVector(), KovMathVector(0.0, 1.0, 0.0)));
  EXPECT_EQ(E_INVALIDARG, plane.SetDirections(KovMathVector(0.0, 1.0, 0.0), KovMathVector()));
  EXPECT_EQ(E_INVALIDARG,
            plane.SetDirections(KovMathVector(0.0, 1.0, 0.0), KovMathVector(0.0, 3.0, 0.0)));
  EXPECT_TRUE(plane == before);
  // The refusal is numerical: moving the host tolerances does not change frames.
  SetTolerance(kovhost::AngleTolerance, 0.5);
  EXPECT_EQ(S_OK, plane.SetDirections(KovMathVector(1.0, 0.0, 0.0), KovMathVector(1.0, 0.1, 0.0)));
  EXPECT_TRUE(Near<KovMathVector>(plane.GetSecondDirection(), KovMathVector(0.0, 1.0, 0.0)));
}

TEST_F(PlaneTest, ProjectionAndPlaneCoordinates) {
  const KovMathPlane plane = TiltedPlane();
  const KovMathPoint inPlane = plane.EvalPoint(2.0, -3.0);
  const KovMathPoint off = inPlane + 4.0 * plane.GetNormal();
  EXPECT_NEAR(4.0, plane.GetSignedDistance(off), 1e-12);
  EXPECT_NEAR(-4.0, plane.GetSignedDistance(inPlane - 4.0 * plane.GetNormal()), 1e-12);
  EXPECT_TRUE(Near(plane.Project(off), inPlane));
  EXPECT_TRUE(Near(plane.GetParams(off), KovMathPoint2D(2.0, -3.0)));
  double u = 0.0;
  double v = 0.0;
  plane.GetParams(inPlane, u, v);
  EXPECT_NEAR(2.0, u, 1e-12);
  EXPECT_NEAR(-3.0, v, 1e-12);
  EXPECT_TRUE(Near(plane.EvalPoint(KovMathPoint2D(u, v)), inPlane));

  // A plane taken from geometry gets the projection of the model origin as its origin.
  KovMathPlane moved = plane;
  moved.SetOrigin(plane.Project(KovMathPoint()));
  EXPECT_NEAR(0.0, moved.GetSignedDistance(plane.GetOrigin()), 1e-12);
  EXPECT_TRUE((moved.GetOrigin() - KovMathPoint()).IsParallel(plane.GetNormal()));
}

TEST_F(PlaneTest, TranslationOfA2DPointByA3DVectorAndBack) {
  const KovMathPlane plane = TiltedPlane();
  const KovMathPoint2D start(1.5, -0.5);
  const KovMathVector move(3.0, -1.0, 4.0);
  const KovMathPoint2D moved = start + plane.ProjectVector(move);
  // The same as moving the 3D point and bringing it back into the plane.
  EXPECT_TRUE(Near(plane.EvalPoint(moved), plane.Project(plane.EvalPoint(start) + move)));
  // Back to 3D, only the in-plane part of the move survives.
  EXPECT_TRUE(Near(plane.EvalVector(plane.ProjectVector(move)),
                   move - (move * plane.GetNormal()) * plane.GetNormal()));
  EXPECT_NEAR(0.0, plane.ProjectVector(5.0 * plane.GetNormal()).Norm(), 1e-12);
  const KovMathVector2D inPlane(-2.0, 7.0);
  EXPECT_TRUE(Near(plane.ProjectVector(plane.EvalVector(inPlane)), inPlane));
}

TEST_F(PlaneTest, LineMeetsPlane) {
  // The line leans on the XY plane by exactly 0.6 (sine) and has a unit direction; 0.25 is
  // exact too, so every row sits exactly at, or one double away from, its bound.
  const KovMathVector leaning(0.8, 0.0, 0.6);
  ASSERT_EQ(1.0, leaning.Norm());
  struct Case {
    const char* name;
    KovMathLine line;
    double angleTolerance;
    int expected;
    KovMathPoint point;
  };
  const Case cases[] = {
      {"crossing",
       {KovMathPoint(1.0, 2.0, 5.0), KovMathVector(0.0, 0.0, -2.0)},
       1e-6,
       1,
       {1.0, 2.0, 0.0}},
      {"crossing behind the origin",
       {KovMathPoint(0.0, 0.0, 0.25), leaning},
       1e-6,
       1,
       {-1.0 / 3.0, 0.0, 0.0}},
      {"just steeper than the angle tolerance",
       {KovMathPoint(0.0, 0.0, 0.25), leaning},
       Below(0.6),
       1,
       {-1.0 / 3.0, 0.0, 0.0}},
      {"parallel at the angle tolerance, in the plane at the length tolerance",
       {KovMathPoint(0.0, 0.0, 0.25), leaning},
       0.6,
       2,
       {}},
      {"parallel, just off the plane", {KovMathPoint(0.0, 0.0, Above(0.25)), leaning}, 0.6, 0, {}},
      {"parallel below the plane at the length tolerance",
       {KovMathPoint(0.0, 0.0, -0.25), leaning},
       Above(0.6),
       2,
       {}},
      {"exactly parallel, off",
       {KovMathPoint(0.0, 0.0, 1.0), KovMathVector(1.0, 1.0, 0.0)},
       0.0,
       0,
       {}},
      {"exactly in the plane",
       {KovMathPoint(3.0, 4.0, 0.0), KovMathVector(1.0, 1.0, 0.0)},
       0.0,
       2,
       {}},
      {"null direction on the plane", {KovMathPoint(3.0, 4.0, 0.0), KovMathVector()}, 0.0, 2, {}},
      {"null direction off the plane", {KovMathPoint(3.0, 4.0, 1.0), KovMathVector()}, 0.0, 0, {}},
  };
  const KovMathPlane xy;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KovMathPoint point(9.0, 9.0, 9.0);
    EXPECT_EQ(c.expected,
              xy.Intersect(c.line, point, KovTolerance(0.25, 0.0, 0.0, c.angleTolerance)));
    const KovMathPoint expected = c.expected == 1 ? c.point : KovMathPoint(9.0, 9.0, 9.0);
    EXPECT_TRUE(Near(point, expected)) << "without a single point, point is left alone";
  }
}

TEST_F(PlaneTest, LineMeetsPlaneWithTheHostToleranceByDefault) {
  const KovMathPlane plane = TiltedPlane();
  const KovMathLine alongPlane(plane.GetOrigin() + 0.5 * plane.GetNormal(),
                               plane.GetFirstDirection());
  KovMathPoint point;
  EXPECT_EQ(0, plane.Intersect(alongPlane, point));
  SetTolerance(kovhost::LengthTolerance, 0.5);
  EXPECT_EQ(2, plane.Intersect(alongPlane, point));
  const KovMathLine sight(
      plane.EvalPoint(2.0, 1.0) + 3.0 * (plane.GetNormal() + plane.GetSecondDirection()),
      -1.0 * (plane.GetNormal() + plane.GetSecondDirection()));
  ASSERT_EQ(1, plane.Intersect(sight, point));
  EXPECT_TRUE(Near(point, plane.EvalPoint(2.0, 1.0)));
}

TEST_F(PlaneTest, PlaneMeetsPlane) {
  const KovMathPlane xy;
  KovMathLine line;
  // Parallel: apart, then the same geometric plane with another frame.
  EXPECT_EQ(0, xy.Intersect(KovMathPlane(KovMathPoint(0.0, 0.0, 1.0), KovMathVector(1.0, 0.0, 0.0),
                                         KovMathVector(0.0, 1.0, 0.0)),
                            line));
  const KovMathPlane turned(KovMathPoint(5.0, -1.0, 0.0), KovMathVector(1.0, 1.0, 0.0),
                            KovMathVector(1.0, -1.0, 0.0));
  EXPECT_FALSE(turned == xy);
  EXPECT_EQ(2, xy.Intersect(turned, line));

  const KovMathPlane wall(KovMathPoint(0.0, 3.0, 0.0), KovMathVector(0.0, 0.0, 1.0),
                          KovMathVector(1.0, 0.0, 0.0));
  KovMathPlane origin = xy;
  origin.SetOrigin(KovMathPoint(7.0, 0.0, 0.0));
  ASSERT_EQ(1, origin.Intersect(wall, line));
  EXPECT_TRUE(Near(line.GetOrigin(), KovMathPoint(7.0, 3.0, 0.0)));
  EXPECT_NEAR(1.0, line.GetDirection().Norm(), 1e-12);
  EXPECT_TRUE(line.GetDirection().IsParallel(KovMathVector(1.0, 0.0, 0.0)));

  // At the tolerances: normals 0.6 apart (sine), origins 0.25 apart.
  const KovMathPlane leaning(KovMathPoint(0.0, 0.0, 0.25), KovMathVector(0.8, 0.0, 0.6),
                             KovMathVector(0.0, 1.0, 0.0));
  EXPECT_EQ(2, xy.Intersect(leaning, line, KovTolerance(0.25, 0.0, 0.0, 0.6)));
  EXPECT_EQ(0, xy.Intersect(leaning, line, KovTolerance(Below(0.25), 0.0, 0.0, 0.6)));
  EXPECT_EQ(1, xy.Intersect(leaning, line, KovTolerance(0.25, 0.0, 0.0, Below(0.6))));
}

TEST_F(PlaneTest, EqualFramesWithinTheTolerances) {
  const KovMathPlane plane = TiltedPlane();
  KovMathPlane other = plane;
  SetTolerance(kovhost::LengthTolerance, 0.25);
  // The origin is (1, -2, 3); offsets are written as coordinates so that no rounding hides them.
  other.SetOrigin(KovMathPoint(1.0, -1.75, 3.0));
  EXPECT_TRUE(other == plane);
  other.SetOrigin(KovMathPoint(1.0, Above(-1.75), 3.0));
  EXPECT_TRUE(other != plane);
  other = plane;
  other.SetDirections(plane.GetSecondDirection(), plane.GetFirstDirection());
  EXPECT_TRUE(other != plane) << "same geometric plane, another frame";
}

}  // namespace
