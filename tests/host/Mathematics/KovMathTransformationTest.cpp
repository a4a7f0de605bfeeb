// 3D transformations as the commands chain them: context and root-to-plane transformations,
// their inverses and products, rotations about lines and their recognition by IsRotation,
// and their images of points, vectors, directions, planes and lines.
#include <numbers>

#include "KovMathTransformation.h"
#include "MathTestSupport.h"

namespace {

using mathtest::Above;
using mathtest::Near;
using std::numbers::pi;

using TransformationTest = MathTest;

// These four points don't lie in one plane, and an affine map is fixed by its images of four such
// points. Two transformations that agree here therefore agree everywhere, so a replacement set
// must keep that property.
const KovMathPoint samples[] = {
    {0.0, 0.0, 0.0}, {1.0, 2.0, 3.0}, {-4.0, 0.5, 7.0}, {10.0, -3.0, -2.0}};

// A general affine map: rotation, non-uniform scale, shear and translation.
KovMathTransformation General() {
  // The determinant is 2.25 whether the nine values are read by rows or by columns, so the map has
  // a true inverse, which the Inverse test needs.
  const double m[9] = {2.0, 0.5, 0.0, -1.0, 1.0, 0.25, 0.0, 3.0, 1.5};
  return KovMathTransformation(m, KovMathVector(1.0, -2.0, 4.0));
}

::testing::AssertionResult SameMap(const KovMathTransformation& a, const KovMathTransformation& b) {
  // Near adds up the absolute gaps of the three coordinates, so 1e-9 bounds their sum at each
  // sample point. The first point that differs ends the comparison and is named in the failure
  // text.
  for (const KovMathPoint& p : samples) {
    ::testing::AssertionResult same = Near(a * p, b * p, 1e-9);
    if (!same) return same << " at " << mathtest::Show(p);
  }
  return ::testing::AssertionSuccess();
}

// The simplest maps are checked against values worked out by hand, so the later tests can build on
// Translation and Rotation.
TEST_F(TransformationTest, IdentityTranslationAndRotationAboutALine) {
  const KovMathPoint p(1.0, 2.0, 3.0);
  EXPECT_TRUE(Near(KovMathTransformation() * p, p));
  EXPECT_TRUE(Near(KovMathTransformation::Translation(KovMathVector(1.0, -1.0, 0.5)) * p,
                   KovMathPoint(2.0, 1.0, 3.5)));
  // The line's direction has length 3, yet the expected images are those of a plain quarter turn:
  // only the direction of the axis counts, not its length.
  const KovMathTransformation quarter = KovMathTransformation::Rotation(
      pi / 2, KovMathLine(KovMathPoint(1.0, 0.0, 0.0), KovMathVector(0.0, 0.0, 3.0)));
  // The point lies one unit from the axis along x. The quarter turn takes that offset (1, 0, 0) to
  // (0, 1, 0), and adding the axis point (1, 0, 0) gives (1, 1, 0).
  EXPECT_TRUE(Near(quarter * KovMathPoint(2.0, 0.0, 0.0), KovMathPoint(1.0, 1.0, 0.0)));
  EXPECT_TRUE(Near(quarter * KovMathPoint(1.0, 0.0, 5.0), KovMathPoint(1.0, 0.0, 5.0)))
      << "the axis stays";
  EXPECT_TRUE(Near(quarter * KovMathVector(1.0, 0.0, 0.0), KovMathVector(0.0, 1.0, 0.0)))
      << "vectors ignore the origin";
  // The translation part is the axis point minus its image under the bare turn about the origin:
  // (1, 0, 0) - (0, 1, 0) = (1, -1, 0).
  EXPECT_TRUE(Near(quarter.GetVector(), KovMathVector(1.0, -1.0, 0.0)));
  // A line with a null direction gives no axis to turn about, and the result is the identity
  // whatever the angle.
  EXPECT_TRUE(SameMap(KovMathTransformation::Rotation(1.0, KovMathLine(p, KovMathVector())),
                      KovMathTransformation()));
}

TEST_F(TransformationTest, ProductAppliesTheRightFactorFirst) {
  // The two factors don't commute, so each order has an image of its own and a swapped product
  // can't pass.
  const KovMathTransformation shift =
      KovMathTransformation::Translation(KovMathVector(1.0, 0.0, 0.0));
  const KovMathTransformation turn = KovMathTransformation::Rotation(
      pi / 2, KovMathLine(KovMathPoint(), KovMathVector(0.0, 0.0, 1.0)));
  const KovMathPoint x(1.0, 0.0, 0.0);
  // The turn takes (1, 0, 0) to (0, 1, 0), then the shift adds 1 in x. In the other order the
  // shift comes first, giving (2, 0, 0), and the turn carries that to (0, 2, 0).
  EXPECT_TRUE(Near((shift * turn) * x, KovMathPoint(1.0, 1.0, 0.0)));
  EXPECT_TRUE(Near((turn * shift) * x, KovMathPoint(0.0, 2.0, 0.0)));
  const KovMathTransformation g = General();
  // With a sheared and scaled left factor, a product that held only for rigid motions would fail
  // here.
  for (const KovMathPoint& p : samples) EXPECT_TRUE(Near((g * turn) * p, g * (turn * p), 1e-12));
}

// The inverse is checked from both sides, first on a general affine map and then on a rigid one,
// before the singular case.
TEST_F(TransformationTest, Inverse) {
  const KovMathTransformation g = General();
  const KovMathTransformation inverse = g.Inverse();
  EXPECT_TRUE(SameMap(inverse * g, KovMathTransformation()));
  EXPECT_TRUE(SameMap(g * inverse, KovMathTransformation()));
  EXPECT_TRUE((inverse * g).IsIdentity());
  // The right factor acts first: the point is moved by (5, 0, -1) and then turned by 0.7 about the
  // line through (1, 2, 3).
  const KovMathTransformation context =
      KovMathTransformation::Rotation(
          0.7, KovMathLine(KovMathPoint(1.0, 2.0, 3.0), KovMathVector(1.0, 1.0, 0.0))) *
      KovMathTransformation::Translation(KovMathVector(5.0, 0.0, -1.0));
  for (const KovMathPoint& p : samples)
    EXPECT_TRUE(Near(context.Inverse() * (context * p), p, 1e-12));

  // This matrix drops z, so its determinant is 0 and no inverse exists. Inverse answers with the
  // identity, including a null translation, so a caller can't tell this case from the result
  // alone.
  const double flat[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0};
  EXPECT_TRUE(KovMathTransformation(flat, KovMathVector(1.0, 1.0, 1.0)).Inverse().IsIdentity())
      << "singular";
}

TEST_F(TransformationTest, FromAndToAnAxisSystem) {
  // The first direction is given with length 2 and must be reduced to unit length, or coordinates
  // along it would come out doubled.
  const KovMathAxis axis(KovMathPoint(1.0, 2.0, 3.0), KovMathVector(0.0, 2.0, 0.0),
                         KovMathVector(-1.0, 0.0, 0.0), KovMathVector(0.0, 0.0, 1.0));
  const KovMathTransformation toAxis = KovMathTransformation::FromCanonicalAxis(axis);
  // The input holds coordinates in the axis system: origin (1, 2, 3) plus 1 * (0, 1, 0) plus 2 *
  // (-1, 0, 0) plus 3 * (0, 0, 1) gives (-1, 3, 6).
  EXPECT_TRUE(Near(toAxis * KovMathPoint(1.0, 2.0, 3.0), KovMathPoint(-1.0, 3.0, 6.0)));
  EXPECT_TRUE(
      SameMap(KovMathTransformation::ToCanonicalAxis(axis) * toAxis, KovMathTransformation()));
  EXPECT_TRUE(
      Near(KovMathTransformation::ToCanonicalAxis(axis) * axis.GetOrigin(), KovMathPoint()));
}

// The annotation-plane chain: root-to-plane = context * (canonical axis -> plane axis); a click
// line meets the mapped XY plane and comes back as plane coordinates.
TEST_F(TransformationTest, PointOnAnAnnotationPlaneThroughTheRootToPlaneTransformation) {
  const KovMathPlane plane(KovMathPoint(4.0, 1.0, -2.0), KovMathVector(0.0, 1.0, 1.0),
                           KovMathVector(1.0, 0.0, 0.0));
  const KovMathTransformation context =
      KovMathTransformation::Translation(KovMathVector(0.0, 0.0, 10.0));
  // The third direction is the cross product of the first two, which makes the system right-handed
  // and puts its z along the plane's normal.
  const KovMathAxis planeAxis(plane.GetOrigin(), plane.GetFirstDirection(),
                              plane.GetSecondDirection(),
                              plane.GetFirstDirection() ^ plane.GetSecondDirection());
  // The right factor acts first, taking plane coordinates to the plane's place in its own part,
  // and the context then moves that place into the root.
  const KovMathTransformation rootToPlane =
      context * KovMathTransformation::FromCanonicalAxis(planeAxis);
  const KovMathPlane mapped = rootToPlane * KovCanonicalPlane(0);
  EXPECT_TRUE(mapped == context * plane);

  // The expected hit is the plane's point at parameters (2, -1), carried along by the context's
  // shift of 10 in z.
  const KovMathPoint target = context * plane.EvalPoint(2.0, -1.0);
  // The line starts away from the target by (3, 1, 2) and runs along the opposite vector, so it
  // must reach the target. That vector isn't parallel to the plane, which leaves exactly one hit.
  const KovMathLine click(target + KovMathVector(3.0, 1.0, 2.0), KovMathVector(-3.0, -1.0, -2.0));
  KovMathPoint hit;
  ASSERT_EQ(1, mapped.Intersect(click, hit));
  // The third coordinate comes back as 0 because the hit lies on the plane; the first two are the
  // parameters the target was built from.
  const KovMathPoint local = rootToPlane.Inverse() * hit;
  EXPECT_TRUE(Near(local, KovMathPoint(2.0, -1.0, 0.0), 1e-12));
}

TEST_F(TransformationTest, ImagesOfDirectionsPlanesAndLines) {
  const double stretch[9] = {2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
  const KovMathTransformation s(stretch, KovMathVector(0.0, 0.0, 1.0));
  // The image of a direction is brought back to unit length: (1, 1, 0) stretches to a multiple of
  // (2, 1, 0), whose length is the square root of 5. The translation has no effect.
  const KovMathDirection d = s * KovMathDirection(1.0, 1.0, 0.0);
  EXPECT_TRUE(Near<KovMathVector>(d, KovMathVector(2.0, 1.0, 0.0) / std::sqrt(5.0)));

  // A quarter turn about x takes y to z and z to -y. The axis passes through (0, 0, 1), so the
  // model origin, one unit below it, lands at (0, 1, 1).
  const KovMathTransformation turn = KovMathTransformation::Rotation(
      pi / 2, KovMathLine(KovMathPoint(0.0, 0.0, 1.0), KovMathVector(1.0, 0.0, 0.0)));
  const KovMathPlane xy;
  const KovMathPlane image = turn * xy;
  EXPECT_TRUE(Near(image.GetOrigin(), KovMathPoint(0.0, 1.0, 1.0)));
  EXPECT_TRUE(Near<KovMathVector>(image.GetFirstDirection(), KovMathVector(1.0, 0.0, 0.0)));
  EXPECT_TRUE(Near<KovMathVector>(image.GetSecondDirection(), KovMathVector(0.0, 0.0, 1.0)));
  EXPECT_TRUE(Near<KovMathVector>(image.GetNormal(), KovMathVector(0.0, -1.0, 0.0)));
  EXPECT_TRUE(turn.Inverse() * image == xy);

  // The point lies 2 from the axis along y and ends 2 above it, at z = 3. A line keeps the length
  // of its direction, here 3, whereas a KovMathDirection is normalised.
  const KovMathLine line =
      turn * KovMathLine(KovMathPoint(0.0, 2.0, 1.0), KovMathVector(0.0, 3.0, 0.0));
  EXPECT_TRUE(Near(line.GetOrigin(), KovMathPoint(0.0, 0.0, 3.0)));
  EXPECT_TRUE(Near(line.GetDirection(), KovMathVector(0.0, 0.0, 3.0)));
}

// Each case builds a rotation from a known angle and line, then has IsRotation recover them. The
// recovered axis needn't be the one given, only describe the same map.
TEST_F(TransformationTest, IsRotationFindsAngleAndAxis) {
  struct Case {
    const char* name;
    double angle;
    KovMathLine axis;
  };
  const Case cases[] = {
      {"about z off the origin", 0.5, {KovMathPoint(1.0, 2.0, 0.0), KovMathVector(0.0, 0.0, 1.0)}},
      {"negative angle: the axis turns round",
       -0.5,
       {KovMathPoint(1.0, 2.0, 7.0), KovMathVector(0.0, 0.0, 2.0)}},
      {"tilted axis", 2.0, {KovMathPoint(4.0, 5.0, 6.0), KovMathVector(1.0, 2.0, 3.0)}},
      {"obtuse about an axis pointing down",
       2.5,
       {KovMathPoint(4.0, 5.0, 6.0), KovMathVector(1.0, -2.0, -3.0)}},
      {"near a half turn", pi - 1e-7, {KovMathPoint(-1.0, 0.0, 3.0), KovMathVector(1.0, 1.0, 0.0)}},
      {"half turn", pi, {KovMathPoint(0.0, 0.0, 3.0), KovMathVector(1.0, 1.0, 0.0)}},
      {"half turn about a tilted axis",
       pi,
       {KovMathPoint(4.0, 5.0, 6.0), KovMathVector(-1.0, 2.0, 3.0)}},
      {"small", 1e-6, {KovMathPoint(0.0, 1.0, 0.0), KovMathVector(0.0, 1.0, 1.0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KovMathTransformation t = KovMathTransformation::Rotation(c.angle, c.axis);
    // The start value lies outside the range of results, so an angle that was never written would
    // fail the comparison below.
    double angle = -1.0;
    KovMathLine axis;
    ASSERT_TRUE(t.IsRotation(0.0, angle, axis));
    // The reported angle is not negative; the sense of the turn is carried by the axis. A turn of
    // -0.5 about +z thus comes back as 0.5 about -z.
    EXPECT_NEAR(std::fabs(c.angle), angle, 1e-9);
    EXPECT_NEAR(1.0, axis.GetDirection().Norm(), 1e-12);
    EXPECT_NEAR(0.0, c.axis.DistanceTo(axis.GetOrigin()), 1e-6);
    // Project gives the position of the foot of the perpendicular along the axis, and 0 means that
    // the axis origin is that foot. For the line through (1, 2, 7) along z it is (1, 2, 0).
    EXPECT_NEAR(0.0, axis.Project(KovMathPoint()), 1e-6) << "origin nearest the model origin";
    // Rebuilding the map also settles the sense of the axis. At a half turn both senses give the
    // same map, so the direction itself isn't compared with the one given.
    EXPECT_TRUE(SameMap(KovMathTransformation::Rotation(angle, axis), t))
        << "angle and axis rebuild the map";
  }
}

// Each map here fails to be a rotation about a line for a different reason, and the last case is a
// true rotation whose angle is too small for the tolerance passed in.
TEST_F(TransformationTest, IsRotationRefusals) {
  const KovMathLine z(KovMathPoint(1.0, 0.0, 0.0), KovMathVector(0.0, 0.0, 1.0));
  const double mirror[9] = {-1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
  const double turnAndMirror[9] = {0.0, -1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, -1.0};
  // A turn and its undoing leave rounding noise, which must not read as a rotation: the
  // compass would then take every later translation for one.
  const KovMathLine tilted(KovMathPoint(3.0, -1.0, 2.0), KovMathVector(1.0, 2.0, 3.0));
  const KovMathTransformation undone =
      KovMathTransformation::Rotation(0.7, tilted) * KovMathTransformation::Rotation(-0.7, tilted);
  double noise[9];
  undone.GetMatrix(noise);
  // If the product came out exact, the rounding case below would merely repeat the identity case,
  // so the noise is asserted first.
  ASSERT_TRUE(noise[1] != 0.0 || noise[2] != 0.0 || noise[5] != 0.0)
      << "the product should not be exact";
  // This is a quarter turn scaled by 2. Its columns are orthogonal and its determinant is
  // positive, so only the lengths give it away.
  const double doubled[9] = {0.0, -2.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 2.0};
  struct Case {
    const char* name;
    KovMathTransformation t;
    double tolerance;
  };
  const Case cases[] = {
      {"identity", KovMathTransformation(), 0.0},
      {"translation", KovMathTransformation::Translation(KovMathVector(1.0, 2.0, 3.0)), 0.0},
      {"screw",
       KovMathTransformation::Translation(KovMathVector(0.0, 0.0, 0.5)) *
           KovMathTransformation::Rotation(1.0, z),
       0.0},
      {"identity up to rounding", undone, 0.0},
      {"mirror", KovMathTransformation(mirror, KovMathVector()), 0.0},
      {"rotary reflection", KovMathTransformation(turnAndMirror, KovMathVector()), 0.0},
      {"rotation with scale", KovMathTransformation(doubled, KovMathVector()), 0.0},
      {"angle below the tolerance", KovMathTransformation::Rotation(0.25, z), 0.26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double angle = -1.0;
    KovMathLine axis;
    EXPECT_FALSE(c.t.IsRotation(c.tolerance, angle, axis));
    // The comparison is exact because a refusal must leave the caller's angle as it was, not write
    // a near value.
    EXPECT_EQ(-1.0, angle) << "outputs untouched";
  }
  double angle = 0.0;
  KovMathLine axis;
  // The same turn of 0.25 is refused at 0.26 above and accepted at 0.24, so the first argument is
  // the threshold for the angle.
  EXPECT_TRUE(KovMathTransformation::Rotation(0.25, z).IsRotation(0.24, angle, axis));
  // A screw within the length tolerance is still a rotation.
  SetTolerance(kovhost::LengthTolerance, 0.5);
  // The screw moves 0.5 along its axis, which equals the tolerance and is accepted. The index
  // relies on the order of the table, so a case inserted before the screw must change it too.
  EXPECT_TRUE(cases[2].t.IsRotation(0.0, angle, axis)) << cases[2].name;
}

TEST_F(TransformationTest, IsIdentityAtTheTolerances) {
  // 0.25 and 0.125 are exact in binary, so the tests below sit precisely on the bound: a value
  // equal to the tolerance passes and the next double above it fails.
  SetTolerance(kovhost::LengthTolerance, 0.25);
  EXPECT_TRUE(KovMathTransformation::Translation(KovMathVector(0.0, 0.25, 0.0)).IsIdentity());
  EXPECT_FALSE(
      KovMathTransformation::Translation(KovMathVector(0.0, Above(0.25), 0.0)).IsIdentity());
  SetTolerance(kovhost::AngleTolerance, 0.125);
  // Two entries are off by exactly 0.125 and the map still counts as the identity, so entries are
  // judged one by one. A root of summed squares would give about 0.177 and fail.
  const double nearly[9] = {1.125, 0.0, 0.0, 0.0, 1.0, -0.125, 0.0, 0.0, 1.0};
  EXPECT_TRUE(KovMathTransformation(nearly, KovMathVector()).IsIdentity());
  // The length tolerance is still 0.25 here, so the refusal shows that matrix entries are held to
  // the angle tolerance.
  const double off[9] = {1.0, 0.0, 0.0, 0.0, 1.0, Above(0.125), 0.0, 0.0, 1.0};
  EXPECT_FALSE(KovMathTransformation(off, KovMathVector()).IsIdentity());
}

}  // namespace
