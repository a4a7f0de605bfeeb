// Printing the mathematics values.
#include "KovDescribeMath.h"

#include "KovDescribe.h"
#include "KovMathAxis.h"
#include "KovMathDirectionf.h"
#include "KovMathLine.h"
#include "KovMathLine2D.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovMathPoint2D.h"
#include "KovMathPointf.h"
#include "KovMathTransformation.h"
#include "KovMathVector.h"
#include "KovMathVector2D.h"

using kovhost::Num;

namespace {
// Num fixes each coordinate to four decimals, so (1, 2.5, -0.00001) prints as "(1.0000, 2.5000,
// 0.0000)".
std::string Triple(double x, double y, double z) {
  return "(" + Num(x) + ", " + Num(y) + ", " + Num(z) + ")";
}
std::string Pair(double x, double y) {
  return "(" + Num(x) + ", " + Num(y) + ")";
}
}  // namespace

std::string KovDescribeValue(const KovMathPoint& p) {
  return Triple(p.GetX(), p.GetY(), p.GetZ());
}
std::string KovDescribeValue(const KovMathPoint2D& p) {
  return Pair(p.GetX(), p.GetY());
}
std::string KovDescribeValue(const KovMathVector& v) {
  return Triple(v.GetX(), v.GetY(), v.GetZ());
}
std::string KovDescribeValue(const KovMathVector2D& v) {
  return Pair(v.GetX(), v.GetY());
}
// Origin and normal follow each other without a separator: the plane through the origin with
// normal Z prints as "plane(0.0000, 0.0000, 0.0000)(0.0000, 0.0000, 1.0000)". The cast selects the
// KovMathVector overload for the normal.
std::string KovDescribeValue(const KovMathPlane& plane) {
  return "plane" + KovDescribeValue(plane.GetOrigin()) +
         KovDescribeValue(static_cast<const KovMathVector&>(plane.GetNormal()));
}
std::string KovDescribeValue(const KovMathLine& line) {
  return "line" + KovDescribeValue(line.GetOrigin()) + KovDescribeValue(line.GetDirection());
}
std::string KovDescribeValue(const KovMathLine2D& line) {
  return "line" + KovDescribeValue(line.GetOrigin()) + KovDescribeValue(line.GetDirection());
}
// Of the directions only the third is printed, so two axes that differ just by a rotation about it
// print alike.
std::string KovDescribeValue(const KovMathAxis& axis) {
  return "axis" + KovDescribeValue(axis.GetOrigin()) +
         KovDescribeValue(static_cast<const KovMathVector&>(axis.GetThirdDirection()));
}
// Prints the nine coefficients in the order GetMatrix fills them, then the vector in parentheses
// of its own. Each coefficient is followed by a comma because the vector always comes after it.
std::string KovDescribeValue(const KovMathTransformation& t) {
  double m[9];
  t.GetMatrix(m);
  std::string out = "transformation(";
  for (int i = 0; i < 9; ++i) out += Num(m[i]) + ", ";
  return out + KovDescribeValue(t.GetVector()) + ")";
}

std::string KovDescribeValue(const KovMathPointf& p) {
  return Triple(p.GetX(), p.GetY(), p.GetZ());
}
std::string KovDescribeValue(const KovMathDirectionf& d) {
  return Triple(d.GetX(), d.GetY(), d.GetZ());
}
