// The host-wide tolerances: their defaults, the test hooks that move them, and that both the
// default tolerance object and the drafting tolerances follow the same values.
#include "KovDibTolerances.h"
#include "KovTolerance.h"
#include "MathTestSupport.h"

namespace {

using ToleranceTest = MathTest;

// The tolerance object is read by named getters and KovDibTolerances by kind number. A number
// outside 1 to 4, such as 0 or 5 here, answers 0 rather than failing.
TEST_F(ToleranceTest, DefaultsByKind) {
  const KovTolerance& tol = KovGetDefaultTolerance();
  EXPECT_EQ(1e-3, tol.GetLength());
  EXPECT_EQ(1e-6, tol.GetRelative());
  EXPECT_EQ(1e-6, tol.GetSquaredLength());
  EXPECT_EQ(1e-6, tol.GetAngle());
  EXPECT_EQ(1e-3, KovDibTolerances::GetTolerance(1));
  EXPECT_EQ(1e-6, KovDibTolerances::GetTolerance(3));
  EXPECT_EQ(0.0, KovDibTolerances::GetTolerance(0));
  EXPECT_EQ(0.0, KovDibTolerances::GetTolerance(5));
}

TEST_F(ToleranceTest, EachKindMovesAloneAndIsSeenByBothFaces) {
  struct Case {
    int kind;
    // This points to the getter that belongs to the kind, so one loop can check all the pairs.
    double (KovTolerance::*read)() const;
  };
  const Case cases[] = {{kovhost::LengthTolerance, &KovTolerance::GetLength},
                        {kovhost::RelativeTolerance, &KovTolerance::GetRelative},
                        {kovhost::SquaredLengthTolerance, &KovTolerance::GetSquaredLength},
                        {kovhost::AngleTolerance, &KovTolerance::GetAngle}};
  const KovTolerance& tol = KovGetDefaultTolerance();  // held across the changes on purpose
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Without this reset the 0.5 set for the previous kind would still stand, and the check of the
    // other kinds below would fail.
    kovhost::ResetMathTolerances();
    SetTolerance(c.kind, 0.5);
    EXPECT_EQ(0.5, (tol.*c.read)());
    EXPECT_EQ(0.5, KovDibTolerances::GetTolerance(c.kind));
    for (const Case& other : cases) {
      if (other.kind == c.kind) continue;
      EXPECT_NE(0.5, KovDibTolerances::GetTolerance(other.kind)) << other.kind;
    }
  }
  kovhost::ResetMathTolerances();
  // The reference was taken before the changes and shows the default again, so callers may keep
  // it.
  EXPECT_EQ(1e-3, tol.GetLength());
}

TEST_F(ToleranceTest, RefusesUnknownKindsAndNegativeValues) {
  EXPECT_EQ(E_INVALIDARG, kovhost::SetMathTolerance(7, 0.5));
  EXPECT_EQ(E_INVALIDARG, kovhost::SetMathTolerance(kovhost::LengthTolerance, -1.0));
  // NaN compares false with everything, so a plain test for values below zero would let it
  // through.
  EXPECT_EQ(E_INVALIDARG, kovhost::SetMathTolerance(kovhost::LengthTolerance, std::nan("")));
  // The refused calls must leave the earlier value in place. Zero, unlike a negative value, is
  // accepted.
  EXPECT_EQ(1e-3, KovDibTolerances::GetTolerance(1));
  EXPECT_EQ(S_OK, kovhost::SetMathTolerance(kovhost::LengthTolerance, 0.0));
}

TEST_F(ToleranceTest, BuiltOnAnAnnotationAnswersTheHostValues) {
  // The address of a plain int is enough to build the object, and the answer is the host's current
  // angle tolerance.
  int annotation = 0;
  SetTolerance(kovhost::AngleTolerance, 0.125);
  const KovDibTolerances tolerances(&annotation);
  EXPECT_EQ(0.125, tolerances.GetTolerance(4));
}

}  // namespace
