// A part's containers of geometry besides the part itself: its body ("PartBody"), which stands
// for the part's solid and so holds the part's faces, and its geometrical sets, which hold
// wireframe elements such as reference planes. FindGeometry is how a logical import looks for an
// element of a given name under a container.
#pragma once

#include <string>

#include "KovBody.h"
#include "KovIGSMPlane.h"
#include "KovIGSMTool.h"
#include "KovIMeasurable.h"
#include "KovIMechanicalTool.h"
#include "KovMathPlane.h"
#include "KovModelObject.h"
#include "KovSurface.h"

namespace kovhost {

// A body is what the records of picks keep as the body of the picked geometry.
class KOVHOST_API Body : public ModelObject, public Host<KovIMechanicalTool>, public KovBody {
  KOV_DECLARE_CLASS(Body)
 public:
  explicit Body(const std::string& name) : ModelObject("body", name) {}
};

class KOVHOST_API GeometricalSet : public ModelObject, public Host<KovIGSMTool> {
  KOV_DECLARE_CLASS(GeometricalSet)
 public:
  explicit GeometricalSet(const std::string& name) : ModelObject("geometrical-set", name) {}
};

// A reference plane of a geometrical set.
class KOVHOST_API ReferencePlane : public ModelObject,
                                   public Host<KovIGSMPlane>,
                                   public Host<KovIMeasurablePlane>,
                                   public Host<KovIMeasurable>,
                                   public Host<KovPlane> {
  KOV_DECLARE_CLASS(ReferencePlane)
 public:
  ReferencePlane(const std::string& name, const KovMathPlane& plane)
      : ModelObject("plane", name), _plane(plane) {}
  const KovMathPlane& GetPlane() const { return _plane; }
  HRESULT Host_GetPlane(KovMathPlane& plane) override;
  std::string DumpDetails() const override;

 private:
  KovMathPlane _plane;
};

// The element of that name a container holds: a body holds its part's geometry (the part's
// children that are geometry, and theirs), any other container its own descendants. Null when
// there is none.
KOVHOST_API ModelObject* FindGeometry(ModelObject* container, const std::string& name);

}  // namespace kovhost
