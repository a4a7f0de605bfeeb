// How the journal and the dumps print the mathematics values: coordinates in the one number
// format, "(x, y, z)"; a plane as its origin and normal.
#pragma once

#include <string>

#include "KovHostExport.h"

class KovMathPoint;
class KovMathPoint2D;
class KovMathVector;
class KovMathVector2D;
class KovMathDirection;
class KovMathPlane;
class KovMathLine;
class KovMathLine2D;
class KovMathAxis;
class KovMathTransformation;
class KovMathPointf;
class KovMathDirectionf;

KOVHOST_API std::string KovDescribeValue(const KovMathPoint& p);
KOVHOST_API std::string KovDescribeValue(const KovMathPoint2D& p);
KOVHOST_API std::string KovDescribeValue(const KovMathVector& v);
KOVHOST_API std::string KovDescribeValue(const KovMathVector2D& v);
KOVHOST_API std::string KovDescribeValue(const KovMathPlane& plane);
KOVHOST_API std::string KovDescribeValue(const KovMathLine& line);
KOVHOST_API std::string KovDescribeValue(const KovMathLine2D& line);
KOVHOST_API std::string KovDescribeValue(const KovMathAxis& axis);
KOVHOST_API std::string KovDescribeValue(const KovMathTransformation& t);
// The single-precision forms print as their double ones.
KOVHOST_API std::string KovDescribeValue(const KovMathPointf& p);
KOVHOST_API std::string KovDescribeValue(const KovMathDirectionf& d);
