// 3D points, vectors and directions: the arithmetic the commands build on, the comparisons at
// and around the settable tolerances, and oriented angles.
#include <numbers>

#include "KovMathDirection.h"
#include "KovMathDirectionf.h"
#include "KovMathPoint.h"
#include "KovMathPointf.h"
#include "KovMathVector.h"
#include "MathTestSupport.h"

namespace {

using mathtest::Above;
using mathtest::Below;
using mathtest::Near;
using std::numbers::pi;

using VectorTest = MathTest;

// The difference (3, 4, 12) has a norm of exactly 13, and all values are small integers, so norms
// and distances can be compared without a tolerance.
TEST_F(VectorTest, Arithmetic) {
  const KovMathPoint p(1.0, 2.0, 3.0);
  const KovMathPoint q(4.0, 6.0, 15.0);
  const KovMathVector pq = q - p;
  EXPECT_TRUE(Near(pq, KovMathVector(3.0, 4.0, 12.0)));
  EXPECT_TRUE(Near(p + pq, q));
  EXPECT_TRUE(Near(q - pq, p));
  EXPECT_EQ(13.0, pq.Norm());
  EXPECT_EQ(169.0, pq.SquareNorm());
  EXPECT_EQ(13.0, p.DistanceTo(q));
  EXPECT_EQ(169.0, q.SquareDistanceTo(p));
  // Worked through: (6, 8, 24) - (1.5, 2, 6) - (3, 4, 12) = (1.5, 2, 6).
  EXPECT_TRUE(Near(2.0 * pq - pq / 2.0 + (-pq), KovMathVector(1.5, 2.0, 6.0)));

  const KovMathVector x(1.0, 0.0, 0.0);
  const KovMathVector y(0.0, 1.0, 0.0);
  // Between vectors ^ is the cross product and * the dot product. In C++ ^ binds more weakly than
  // +, * and ==, so a cross product inside a larger expression needs parentheses.
  EXPECT_TRUE(Near(x ^ y, KovMathVector(0.0, 0.0, 1.0)));
  EXPECT_TRUE(Near(y ^ x, KovMathVector(0.0, 0.0, -1.0)));
  EXPECT_EQ(-2.0, KovMathVector(1.0, 2.0, 3.0) * KovMathVector(-3.0, 2.0, -1.0));
}

// Normalize reports through its return code: a null vector has no direction, so it gets E_FAIL and
// stays null.
TEST_F(VectorTest, NormalizeRefusesTheNullVector) {
  KovMathVector v(0.0, 3.0, 4.0);
  EXPECT_EQ(S_OK, v.Normalize());
  EXPECT_TRUE(Near(v, KovMathVector(0.0, 0.6, 0.8)));
  KovMathVector null;
  EXPECT_EQ(E_FAIL, null.Normalize());
  EXPECT_EQ(0.0, null.Norm());
}

// Both the constructor and SetCoord scale their input to unit length, while a null vector stays
// null. A default direction is the x axis, not null.
TEST_F(VectorTest, DirectionsAreUnitOrNull) {
  const KovMathDirection d(0.0, -3.0, 4.0);
  EXPECT_TRUE(Near<KovMathVector>(d, KovMathVector(0.0, -0.6, 0.8)));
  EXPECT_TRUE(Near<KovMathVector>(-d, KovMathVector(0.0, 0.6, -0.8)));
  EXPECT_EQ(0.0, KovMathDirection(KovMathVector()).Norm());
  KovMathDirection e;
  EXPECT_TRUE(Near<KovMathVector>(e, KovMathVector(1.0, 0.0, 0.0)));
  e.SetCoord(0.0, 0.0, -7.0);
  EXPECT_TRUE(Near<KovMathVector>(e, KovMathVector(0.0, 0.0, -1.0)));
}

TEST_F(VectorTest, SinglePrecisionCopies) {
  const KovMathPointf pf(KovMathPoint(1.5, -2.25, 1e-3));
  // 1.5 and -2.25 survive single precision exactly, but 1e-3 doesn't, hence the wider tolerance.
  EXPECT_TRUE(Near(static_cast<KovMathPoint>(pf), KovMathPoint(1.5, -2.25, 1e-3), 1e-7));
  const KovMathDirectionf df(KovMathVector(0.0, 30.0, 40.0));
  EXPECT_FLOAT_EQ(0.6f, df.GetY());
  EXPECT_FLOAT_EQ(0.8f, df.GetZ());
  const KovMathVector sight(df);
  // The components were rounded to float, so the norm is 1 only to single precision. Code that
  // needs a unit vector in double has to normalise again.
  EXPECT_NEAR(1.0, sight.Norm(), 1e-7);
}

// Exact boundaries: 0.6 is both the cosine (or sine) of the pair and the tolerance, and the
// second vector is of norm exactly 1 in double precision.
struct AngleBoundCase {
  const char* name;
  double tolerance;
  bool expected;
};
// The tolerance moves while the vectors stay fixed: raising it by one double lets the pair in,
// lowering it by one shuts it out, and equality counts as within.
const AngleBoundCase angleBounds[] = {
    {"at", 0.6, true},
    {"just inside", Above(0.6), true},
    {"just outside", Below(0.6), false},
};

TEST_F(VectorTest, IsOrthogonalAtTheAngleTolerance) {
  const KovMathVector u(1.0, 0.0, 0.0);
  const KovMathVector v(0.6, 0.8, 0.0);
  // The dot product with u is -0.6, so the test must use the absolute value of the cosine.
  const KovMathVector w(-0.6, 0.0, 0.8);
  ASSERT_EQ(1.0, v.Norm());
  ASSERT_EQ(1.0, w.Norm());
  for (const AngleBoundCase& c : angleBounds) {
    SCOPED_TRACE(c.name);
    SetTolerance(kovhost::AngleTolerance, c.tolerance);
    EXPECT_EQ(c.expected, u.IsOrthogonal(v));
    EXPECT_EQ(c.expected, w.IsOrthogonal(u));
    // The dot product is 9 and the lengths are 3 and 5, so the cosine is still 9 / 15 = 0.6.
    EXPECT_EQ(c.expected, (3.0 * u).IsOrthogonal(5.0 * v)) << "lengths do not count";
  }
}

TEST_F(VectorTest, IsParallelAtTheAngleToleranceInEitherSense) {
  const KovMathVector u(1.0, 0.0, 0.0);
  // The cross product with u has length 0.6, the sine that IsParallel measures. The vector in the
  // next line has the same sine but a cosine of -0.8, so it points the other way.
  const KovMathVector v(0.8, 0.6, 0.0);
  const KovMathVector against(-0.8, 0.0, -0.6);
  ASSERT_EQ(1.0, v.Norm());
  for (const AngleBoundCase& c : angleBounds) {
    SCOPED_TRACE(c.name);
    SetTolerance(kovhost::AngleTolerance, c.tolerance);
    EXPECT_EQ(c.expected, u.IsParallel(v));
    EXPECT_EQ(c.expected, u.IsParallel(against));
  }
}

// With the tolerance at 0 only exact results pass. A null vector has zero dot and cross products
// with everything, so it satisfies both tests at once.
TEST_F(VectorTest, NullVectorIsOrthogonalAndParallelToAll) {
  SetTolerance(kovhost::AngleTolerance, 0.0);
  const KovMathVector null;
  const KovMathVector v(1.0, 2.0, 3.0);
  EXPECT_TRUE(v.IsOrthogonal(null));
  EXPECT_TRUE(null.IsParallel(v));
  EXPECT_FALSE(v.IsOrthogonal(KovMathVector(1.0, 0.0, 0.0)));
  EXPECT_TRUE(v.IsParallel(-2.0 * v));
}

TEST_F(VectorTest, EqualityWithinTheLengthOrAngleTolerance) {
  SetTolerance(kovhost::LengthTolerance, 0.25);
  const KovMathPoint p(1.0, 2.0, 3.0);
  // The distance is exactly 0.25 and still counts as equal. Since equality allows a gap, it isn't
  // transitive: two points may each equal a third without equalling one another.
  EXPECT_TRUE(p == KovMathPoint(1.25, 2.0, 3.0));
  EXPECT_TRUE(p == KovMathPoint(1.0, 2.0, Below(3.25)));
  EXPECT_TRUE(p != KovMathPoint(1.0, Above(2.25), 3.0));
  EXPECT_TRUE(KovMathVector(0.0, 0.0, 0.25) == KovMathVector());
  EXPECT_TRUE(KovMathVector(0.0, 0.0, Above(0.25)) != KovMathVector());

  // Directions compare by angle: the length tolerance would call every pair of them equal.
  SetTolerance(kovhost::LengthTolerance, 10.0);
  SetTolerance(kovhost::AngleTolerance, 0.0);
  EXPECT_TRUE(KovMathDirection(1.0, 0.0, 0.0) == KovMathDirection(2.0, 0.0, 0.0));
  EXPECT_TRUE(KovMathDirection(1.0, 0.0, 0.0) != KovMathDirection(1.0, 1e-9, 0.0));
}

// The cross product of the pair is compared with the reference: if they point to opposite sides,
// the angle a becomes 2 * pi - a. The result lies from 0 up to but not including 2 * pi.
TEST_F(VectorTest, GetAngleTo) {
  struct Case {
    const char* name;
    KovMathVector to;
    KovMathVector reference;
    double expected;
  };
  const KovMathVector z(0.0, 0.0, 1.0);
  // For (1, -1, 0) against the reference (0, 1, 1), the cross product is (0, 0, -2) and its dot
  // product with the reference is -2, so pi / 4 becomes 7 * pi / 4. Opposite vectors have a null
  // cross product, and the reference then changes nothing.
  const Case cases[] = {
      {"quarter turn about z", {0.0, 5.0, 0.0}, z, pi / 2},
      {"quarter turn seen from below", {0.0, 5.0, 0.0}, -z, 3 * pi / 2},
      {"quarter turn clockwise", {0.0, -1.0, 0.0}, z, 3 * pi / 2},
      {"same direction", {3.0, 0.0, 0.0}, z, 0.0},
      {"opposite", {-1.0, 0.0, 0.0}, z, pi},
      {"opposite seen from below", {-1.0, 0.0, 0.0}, -z, pi},
      {"reference not normal to the pair", {1.0, -1.0, 0.0}, {0.0, 1.0, 1.0}, 7 * pi / 4},
      {"null reference: unoriented", {1.0, -1.0, 0.0}, {}, pi / 4},
  };
  const KovMathVector from(2.0, 0.0, 0.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double angle = from.GetAngleTo(c.to, c.reference);
    EXPECT_NEAR(c.expected, angle, 1e-12);
    EXPECT_GE(angle, 0.0);
    EXPECT_LT(angle, 2 * pi);
  }
  EXPECT_NEAR(pi / 4, from.GetAngleTo(KovMathVector(1.0, -1.0, 0.0)), 1e-12);
  // A null vector makes no angle, and the answer is 0 rather than an error or NaN.
  EXPECT_EQ(0.0, from.GetAngleTo(KovMathVector()));
  // Precision near 0 and pi, where an acos of the cosine would lose it.
  EXPECT_NEAR(1e-9, from.GetAngleTo(KovMathVector(1.0, 1e-9, 0.0)), 1e-20);
  // The cosine here rounds to exactly -1, so an acos would answer pi and be off by the whole 1e-9.
  EXPECT_NEAR(pi - 1e-9, from.GetAngleTo(KovMathVector(-1.0, 1e-9, 0.0)), 1e-15);
}

}  // namespace
