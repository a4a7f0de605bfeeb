// A sketch on a plane and its lines. Line ends are kept in model coordinates, on the sketch's
// plane; the plane gives their sketch coordinates when a caller wants them.
#pragma once

#include "KovGeometry.h"
#include "KovIBRepAccess.h"
#include "KovIPrtSketch.h"
#include "KovISketch.h"
#include "KovLine.h"
#include "KovMathLine.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovModelObject.h"
#include "KovSpecObject.h"

namespace kovhost {

class KOVHOST_API Sketch : public ModelObject,
                           public SpecObject,
                           public Host<KovISketch>,
                           public Host<KovIPrtSketch> {
  KOV_DECLARE_CLASS(Sketch)
 public:
  Sketch(const std::string& name, const KovMathPlane& plane)
      : ModelObject("sketch", name), _plane(plane) {}
  const KovMathPlane& GetPlane() const { return _plane; }
  // 1 once the sketcher left it broken (keys::SketchBroken), else 0.
  int Host_GetState() override;
  std::string DumpDetails() const override;

 private:
  KovMathPlane _plane;
};

// A sketch line: a line segment supported by its sketch.
class KOVHOST_API SketchLine : public LineSegment {
  KOV_DECLARE_CLASS(SketchLine)
 public:
  SketchLine(const std::string& name, const KovMathPoint& start, const KovMathPoint& end)
      : LineSegment("line", name, start, end) {}
};

}  // namespace kovhost
