// A sketch on a plane and its lines. Line ends are kept in model coordinates, on the sketch's
// plane; the plane gives their sketch coordinates when a caller wants them.
#pragma once

#include "KovMathLine.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovModelObject.h"

namespace kovhost {

class KOVHOST_API Sketch : public ModelObject {
  KOV_DECLARE_CLASS(Sketch)
 public:
  Sketch(const std::string& name, const KovMathPlane& plane) : ModelObject("sketch", name), _plane(plane) {}
  const KovMathPlane& GetPlane() const { return _plane; }
  std::string DumpDetails() const override;

 private:
  KovMathPlane _plane;
};

class KOVHOST_API SketchLine : public ModelObject {
  KOV_DECLARE_CLASS(SketchLine)
 public:
  SketchLine(const std::string& name, const KovMathPoint& start, const KovMathPoint& end)
      : ModelObject("line", name), _start(start), _end(end) {}
  const KovMathPoint& GetStart() const { return _start; }
  const KovMathPoint& GetEnd() const { return _end; }
  KovMathLine GetLine() const { return KovMathLine(_start, _end); }
  std::string DumpDetails() const override;

 private:
  KovMathPoint _start;
  KovMathPoint _end;
};

}  // namespace kovhost
