// A sketch on a plane and its lines. Line ends are kept in model coordinates, on the sketch's
// plane; the plane gives their sketch coordinates when a caller wants them.
#pragma once

#include "KovIBRepAccess.h"
#include "KovISketch.h"
#include "KovLine.h"
#include "KovMathLine.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovModelObject.h"

namespace kovhost {

class KOVHOST_API Sketch : public ModelObject, public Host<KovISketch> {
  KOV_DECLARE_CLASS(Sketch)
 public:
  Sketch(const std::string& name, const KovMathPlane& plane) : ModelObject("sketch", name), _plane(plane) {}
  const KovMathPlane& GetPlane() const { return _plane; }
  std::string DumpDetails() const override;

 private:
  KovMathPlane _plane;
};

// A sketch line is a line whose B-rep cell (kind 5) is supported by its sketch.
class KOVHOST_API SketchLine : public ModelObject, public Host<KovLine>, public Host<KovIBRepAccess> {
  KOV_DECLARE_CLASS(SketchLine)
 public:
  SketchLine(const std::string& name, const KovMathPoint& start, const KovMathPoint& end)
      : ModelObject("line", name), _start(start), _end(end) {}
  HRESULT Host_GetLine(KovMathLine& line) override;
  unsigned char Host_TestKind(int kind) override;
  HRESULT Host_GetSupportFeature(KovBaseUnknown** feature) override;
  const KovMathPoint& GetStart() const { return _start; }
  const KovMathPoint& GetEnd() const { return _end; }
  KovMathLine GetLine() const { return KovMathLine(_start, _end); }
  std::string DumpDetails() const override;

 private:
  KovMathPoint _start;
  KovMathPoint _end;
};

}  // namespace kovhost
