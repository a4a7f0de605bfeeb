// Sketches and their lines, as the dump prints them.
#include "KovSketch.h"

#include "KovDescribeMath.h"
#include "KovModelKeys.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(Sketch, ModelObject)
KOV_IMPLEMENT_CLASS(SketchLine, ModelObject)

int Sketch::Host_GetState() {
  return Bool(keys::SketchBroken) ? 1 : 0;
}

std::string Sketch::DumpDetails() const {
  return " origin=" + KovDescribeValue(_plane.GetOrigin()) +
         " normal=" + KovDescribeValue(static_cast<const KovMathVector&>(_plane.GetNormal())) +
         ModelObject::DumpDetails();
}

}  // namespace kovhost
