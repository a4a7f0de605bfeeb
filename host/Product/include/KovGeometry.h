// The geometric elements of a part, with real values: faces with their surface (a plane, or a
// cylinder given by its axis and radius), straight edges, axes and threads. Values are read
// through accessors; the dump prints them in the one number format.
#pragma once

#include "KovIBRepAccess.h"
#include "KovICharacteristicAxis.h"
#include "KovIDftWelding.h"
#include "KovLine.h"
#include "KovMathLine.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovModelObject.h"
#include "KovSurface.h"

namespace kovhost {

struct KOVHOST_API Surface {
  enum class Type { Plane, Cylinder };
  Type type = Type::Plane;
  KovMathPlane plane;   // a plane: origin, in-plane directions and normal
  KovMathLine axis;     // a cylinder: its axis (origin on the axis, unit direction)
  double radius = 0.0;  // a cylinder: its radius

  static Surface MakePlane(const KovMathPlane& plane);
  static Surface MakeCylinder(const KovMathLine& axis, double radius);
  std::string Describe() const;
};

// A face is a modeler surface; a planar one also answers KovPlane.
class KOVHOST_API Face : public ModelObject,
                         public Host<KovSurface>,
                         public Host<KovPlane>,
                         public Host<KovIAnnWeldAnnotable> {
  KOV_DECLARE_CLASS(Face)
 public:
  Face(const std::string& name, const Surface& surface)
      : ModelObject("face", name), _surface(surface) {}
  HRESULT QueryInterface(const IID& iid, void** out) override;
  unsigned char Host_IsATypeOf(int typeId) override;
  HRESULT Host_GetPlane(KovMathPlane& plane) override;
  const Surface& GetSurface() const { return _surface; }
  bool IsPlanar() const { return _surface.type == Surface::Type::Plane; }
  bool IsCylindrical() const { return _surface.type == Surface::Type::Cylinder; }
  std::string DumpDetails() const override;

 private:
  Surface _surface;
};

// A straight line between two points whose B-rep cell (kind 5) is supported by its owner: the
// part body for an edge, the sketch for a sketch line.
class KOVHOST_API LineSegment : public ModelObject,
                                public Host<KovLine>,
                                public Host<KovIBRepAccess> {
 public:
  LineSegment(const std::string& kind, const std::string& name, const KovMathPoint& start,
              const KovMathPoint& end)
      : ModelObject(kind, name), _start(start), _end(end) {}
  HRESULT Host_GetLine(KovMathLine& line) override;
  unsigned char Host_TestKind(int kind) override;
  HRESULT Host_GetSupportFeature(KovBaseUnknown** feature) override;
  const KovMathPoint& GetStart() const { return _start; }
  const KovMathPoint& GetEnd() const { return _end; }
  KovMathLine GetLine() const { return KovMathLine(_start, _end); }
  double GetLength() const { return _start.DistanceTo(_end); }
  std::string DumpDetails() const override;

 private:
  KovMathPoint _start;
  KovMathPoint _end;
};

class KOVHOST_API Edge : public LineSegment, public Host<KovIAnnWeldAnnotable> {
  KOV_DECLARE_CLASS(Edge)
 public:
  Edge(const std::string& name, const KovMathPoint& start, const KovMathPoint& end)
      : LineSegment("edge", name, start, end) {}
};

// An axis line (the axis of a hole): origin and unit direction.
class KOVHOST_API Axis : public ModelObject, public Host<KovICharacteristicAxis> {
  KOV_DECLARE_CLASS(Axis)
 public:
  Axis(const std::string& name, const KovMathLine& line) : ModelObject("axis", name), _line(line) {}
  const KovMathLine& GetLine() const { return _line; }
  std::string DumpDetails() const override;

 private:
  KovMathLine _line;
};

// A cosmetic thread of a hole: nominal diameter, pitch and depth, in millimetres.
class KOVHOST_API Thread : public ModelObject {
  KOV_DECLARE_CLASS(Thread)
 public:
  Thread(const std::string& name, double diameter, double pitch, double depth)
      : ModelObject("thread", name), _diameter(diameter), _pitch(pitch), _depth(depth) {}
  double GetDiameter() const { return _diameter; }
  double GetPitch() const { return _pitch; }
  double GetDepth() const { return _depth; }
  std::string DumpDetails() const override;

 private:
  double _diameter;
  double _pitch;
  double _depth;
};

}  // namespace kovhost
