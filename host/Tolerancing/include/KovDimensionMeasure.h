// What a dimension measures, read from the geometry of its TTRS (the elements of its RGEs): the
// diameter of one hole, the length of one edge or line, the distance between two parallel faces,
// axes or lines (or a face and an axis parallel to it), and the angle in degrees (0 to 90)
// between two faces or two lines that meet, the length of a curve its TTRS reaches. Nobody types
// a dimension's value in.
#pragma once

#include "KovHostExport.h"

namespace kovhost {
class Annotation;
// False when the TTRS gives nothing this can measure (no geometry, a broken link, three elements).
KOVHOST_API bool MeasureDimension(const Annotation& dimension, double& value);
}  // namespace kovhost
