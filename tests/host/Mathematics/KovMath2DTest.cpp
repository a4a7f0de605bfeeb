// The 2D side: points and vectors of an annotation plane, lines through two points with their
// projection and distance, boxes from two corners, 2D transformations; and the small
// containers (axes, sets of points).
#include <numbers>

#include "KovMathAxis.h"
#include "KovMathAxis2D.h"
#include "KovMathBox2D.h"
#include "KovMathConstants.h"
#include "KovMathLine2D.h"
#include "KovMathSetOfPoints.h"
#include "KovMathTransformation2D.h"
#include "MathTestSupport.h"

namespace {

using mathtest::Above;
using mathtest::Below;
using mathtest::Near;
using std::numbers::pi;

using Math2DTest = MathTest;

TEST_F(Math2DTest, PointsAndVectors) {
  const KovMathPoint2D a(1.0, 2.0);
  const KovMathPoint2D b(4.0, 6.0);
  // The offsets are 3 and 4, so the distance is 5 and its square 25. These values are exact in
  // double, which allows EXPECT_EQ.
  EXPECT_EQ(5.0, a.DistanceTo(b));
  EXPECT_EQ(25.0, b.SquareDistanceTo(a));
  EXPECT_TRUE(Near((a + b) * 0.5, KovMathPoint2D(2.5, 4.0)));
  EXPECT_TRUE(Near(a + (b - a), b));
  KovMathVector2D v = b - a;
  EXPECT_EQ(25.0, v.SquareNorm());
  EXPECT_EQ(S_OK, v.Normalize());
  EXPECT_TRUE(Near(v, KovMathVector2D(0.6, 0.8)));
  KovMathVector2D null;
  // A null vector has no direction, so normalising it fails instead of dividing by zero.
  EXPECT_EQ(E_FAIL, null.Normalize());
  // The operator ^ is the signed cross product: 1*1 - 0*0 = 1, positive for a counterclockwise
  // turn. The operator * below is the dot product, 1*3 + 2*4 = 11.
  EXPECT_EQ(1.0, KovMathVector2D(1.0, 0.0) ^ KovMathVector2D(0.0, 1.0));
  EXPECT_EQ(11.0, KovMathVector2D(1.0, 2.0) * KovMathVector2D(3.0, 4.0));

  // Point equality follows this tolerance and includes the bound. 0.25 is exact in binary, so 2.25
  // still equals 2.0 and the next double above it does not.
  SetTolerance(kovhost::LengthTolerance, 0.25);
  EXPECT_TRUE(a == KovMathPoint2D(1.0, 2.25));
  EXPECT_TRUE(a != KovMathPoint2D(1.0, Above(2.25)));
}

TEST_F(Math2DTest, LineThroughTwoPoints) {
  const KovMathLine2D line(KovMathPoint2D(0.0, 0.0), KovMathPoint2D(4.0, 0.0));
  // The parameter is a fraction of the way between the two points: x = 1 on a length of 4 gives
  // 0.25, and 1.0 is the second point.
  EXPECT_EQ(0.25, line.Project(KovMathPoint2D(1.0, 3.0)));
  EXPECT_TRUE(Near(line.EvalPoint(1.0), KovMathPoint2D(4.0, 0.0)));
  // The parameter here is -0.5. It is not clamped to the segment, so the foot lies before the
  // first point.
  EXPECT_TRUE(
      Near(line.EvalPoint(line.Project(KovMathPoint2D(-2.0, -5.0))), KovMathPoint2D(-2.0, 0.0)));
  EXPECT_EQ(3.5, line.DistanceTo(KovMathPoint2D(2.0, 3.5)));
  // The point is past the end at x = 4 and below the line, yet the distance is 3.5: it is unsigned
  // and measured to the endless line.
  EXPECT_EQ(3.5, line.DistanceTo(KovMathPoint2D(9.0, -3.5)));

  // An oblique line: the projected point is the foot of the perpendicular.
  const KovMathLine2D oblique(KovMathPoint2D(3.0, 3.0), KovMathPoint2D(1.0, 1.0));
  const KovMathPoint2D anchor(3.0, 1.0);
  const KovMathPoint2D foot = oblique.EvalPoint(oblique.Project(anchor));
  EXPECT_TRUE(Near(foot, KovMathPoint2D(2.0, 2.0)));
  EXPECT_NEAR(0.0, (anchor - foot) * oblique.GetDirection(), 1e-12);
  EXPECT_NEAR(std::sqrt(2.0), oblique.DistanceTo(anchor), 1e-12);
  EXPECT_NEAR(0.0, oblique.DistanceTo(foot), 1e-12);

  // A degenerate line stands for its origin.
  const KovMathLine2D point(KovMathPoint2D(1.0, 1.0), KovMathPoint2D(1.0, 1.0));
  // With both points equal there is no length to divide by, so the parameter is 0. The distance is
  // then taken from (1, 1): offsets 4 and 3 give 5.
  EXPECT_EQ(0.0, point.Project(KovMathPoint2D(5.0, 4.0)));
  EXPECT_EQ(5.0, point.DistanceTo(KovMathPoint2D(5.0, 4.0)));
}

TEST_F(Math2DTest, BoxFromTwoCornersContainsWithinTheLengthTolerance) {
  // The larger corner comes first; the constructor sorts each coordinate into its minimum and
  // maximum.
  const KovMathBox2D box(KovMathPoint2D(4.0, 2.0), KovMathPoint2D(0.0, 0.0));
  EXPECT_EQ(0.0, box.GetXMin());
  EXPECT_EQ(4.0, box.GetXMax());
  EXPECT_EQ(0.0, box.GetYMin());
  EXPECT_EQ(2.0, box.GetYMax());
  // Set after the box was built, so the tolerance is read when IsContaining is called.
  SetTolerance(kovhost::LengthTolerance, 0.25);
  struct Case {
    const char* name;
    KovMathPoint2D point;
    bool expected;
  };
  // Each coordinate is checked on its own. The corner row is accepted although (-0.25, 2.25) is
  // about 0.35 away from the corner (0, 2).
  const Case cases[] = {
      {"inside", {2.0, 1.0}, true},
      {"on an edge", {4.0, 1.0}, true},
      {"out by the tolerance", {4.25, 1.0}, true},
      {"just beyond the tolerance", {Above(4.25), 1.0}, false},
      {"corner out by the tolerance", {-0.25, 2.25}, true},
      {"just below the bottom", {2.0, Below(-0.25)}, false},
      {"far", {10.0, 10.0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, box.IsContaining(c.point)) << c.name;

  const KovMathBox2D empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(empty.IsContaining(KovMathPoint2D(0.5, 0.5)));
  // A box of one point has no extent but is not empty; only the default box above is.
  EXPECT_FALSE(KovMathBox2D(KovMathPoint2D(1.0, 1.0), KovMathPoint2D(1.0, 1.0)).IsEmpty());
}

TEST_F(Math2DTest, Transformation2D) {
  // A quarter turn about (1, 1): the point (2, 1) has offset (1, 0), which turns to (0, 1) and
  // gives (1, 2). Vectors ignore the centre.
  const KovMathTransformation2D turn =
      KovMathTransformation2D::Rotation(pi / 2, KovMathPoint2D(1.0, 1.0));
  EXPECT_TRUE(Near(turn * KovMathPoint2D(2.0, 1.0), KovMathPoint2D(1.0, 2.0)));
  EXPECT_TRUE(Near(turn * KovMathPoint2D(1.0, 1.0), KovMathPoint2D(1.0, 1.0)));
  EXPECT_TRUE(Near(turn * KovMathVector2D(1.0, 0.0), KovMathVector2D(0.0, 1.0)));
  const KovMathTransformation2D shift =
      KovMathTransformation2D::Translation(KovMathVector2D(3.0, -1.0));
  EXPECT_TRUE(Near(shift.GetVector(), KovMathVector2D(3.0, -1.0)));
  // The right-hand factor acts first: the turn gives (1, 2), then the shift (4, 1). In the other
  // order the shift gives (5, 0) and the turn (2, 5).
  EXPECT_TRUE(Near((shift * turn) * KovMathPoint2D(2.0, 1.0), KovMathPoint2D(4.0, 1.0)));
  EXPECT_TRUE(Near((turn * shift) * KovMathPoint2D(2.0, 1.0), KovMathPoint2D(2.0, 5.0)));

  const double m[4] = {2.0, 1.0, -0.5, 3.0};
  const KovMathTransformation2D g(m, KovMathVector2D(1.0, 2.0));
  EXPECT_TRUE((g.Inverse() * g).IsIdentity());
  EXPECT_TRUE(Near(g * (g.Inverse() * KovMathPoint2D(-3.0, 7.0)), KovMathPoint2D(-3.0, 7.0)));
  // The determinant is 1*4 - 2*2 = 0. Inverse() then answers the identity, without the
  // translation, so the caller gets no error to check.
  const double flat[4] = {1.0, 2.0, 2.0, 4.0};
  EXPECT_TRUE(KovMathTransformation2D(flat, KovMathVector2D(1.0, 0.0)).Inverse().IsIdentity())
      << "singular";
  EXPECT_TRUE(KovMathTransformation2D().IsIdentity());
  EXPECT_FALSE(turn.IsIdentity());
}

TEST_F(Math2DTest, AxesSetsOfPointsAndAngleFactors) {
  const KovMathAxis axis;
  EXPECT_TRUE(Near<KovMathVector>(axis.GetThirdDirection(), KovMathVector(0.0, 0.0, 1.0)));
  // The directions come in with lengths 3 and 4 and are kept as unit vectors.
  const KovMathAxis2D axis2D(KovMathPoint2D(1.0, 2.0), KovMathVector2D(0.0, 3.0),
                             KovMathVector2D(-4.0, 0.0));
  EXPECT_TRUE(Near(axis2D.GetFirstDirection(), KovMathVector2D(0.0, 1.0)));
  EXPECT_TRUE(Near(axis2D.GetSecondDirection(), KovMathVector2D(-1.0, 0.0)));

  KovMathSetOfPoints points;
  points.AddPoint(KovMathPoint(1.0, 2.0, 3.0));
  points.AddPoint(KovMathPoint(4.0, 5.0, 6.0));
  ASSERT_EQ(2, points.GetNumberOfPoints());
  KovMathPoint p(9.0, 9.0, 9.0);
  EXPECT_EQ(S_OK, points.GetPoint(1, p));
  EXPECT_TRUE(Near(p, KovMathPoint(4.0, 5.0, 6.0)));
  // Indices start at 0, so an index equal to the count is already out of range. A refused call
  // leaves the output point as it was.
  EXPECT_EQ(E_INVALIDARG, points.GetPoint(2, p));
  EXPECT_EQ(E_INVALIDARG, points.GetPoint(-1, p));
  EXPECT_TRUE(Near(p, KovMathPoint(4.0, 5.0, 6.0)));
  points.RemoveAll();
  EXPECT_EQ(0, points.GetNumberOfPoints());

  EXPECT_NEAR(180.0, pi * KovRadianToDegree, 1e-12);
  EXPECT_NEAR(pi / 2, 90.0 * KovDegreeToRadian, 1e-15);
}

}  // namespace
