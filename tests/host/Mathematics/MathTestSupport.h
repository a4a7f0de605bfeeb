// Shared by the mathematics tests: a fixture that gives every test the default tolerances
// back, and comparisons of math values that print the coordinates when they fail.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "KovMathPoint.h"
#include "KovMathPoint2D.h"
#include "KovTolerance.h"

class MathTest : public ::testing::Test {
 protected:
  void SetUp() override { kovhost::ResetMathTolerances(); }
  void TearDown() override { kovhost::ResetMathTolerances(); }
  static void SetTolerance(int kind, double value) {
    ASSERT_EQ(S_OK, kovhost::SetMathTolerance(kind, value));
  }
};

namespace mathtest {

inline constexpr double eps = 1e-12;

template <class T>
std::string Show(const T& v) {
  std::ostringstream out;
  out.precision(17);
  if constexpr (requires { v.GetZ(); })
    out << "(" << v.GetX() << ", " << v.GetY() << ", " << v.GetZ() << ")";
  else
    out << "(" << v.GetX() << ", " << v.GetY() << ")";
  return out.str();
}

template <class T>
::testing::AssertionResult Near(const T& actual, const T& expected, double tolerance = eps) {
  double gap =
      std::fabs(actual.GetX() - expected.GetX()) + std::fabs(actual.GetY() - expected.GetY());
  if constexpr (requires { actual.GetZ(); }) gap += std::fabs(actual.GetZ() - expected.GetZ());
  if (gap <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

// The next double below and above x: the closest values that are just outside and just inside.
inline double Below(double x) {
  return std::nextafter(x, -HUGE_VAL);
}
inline double Above(double x) {
  return std::nextafter(x, HUGE_VAL);
}

}  // namespace mathtest
