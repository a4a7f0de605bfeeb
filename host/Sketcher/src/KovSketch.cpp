// Sketches and their lines, as the dump prints them.
#include "KovSketch.h"

#include "KovDescribeMath.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(Sketch, ModelObject)
KOV_IMPLEMENT_CLASS(SketchLine, ModelObject)

std::string Sketch::DumpDetails() const {
  return " origin=" + KovDescribeValue(_plane.GetOrigin()) +
         " normal=" + KovDescribeValue(static_cast<const KovMathVector&>(_plane.GetNormal())) +
         ModelObject::DumpDetails();
}

std::string SketchLine::DumpDetails() const {
  return " from=" + KovDescribeValue(_start) + " to=" + KovDescribeValue(_end) + ModelObject::DumpDetails();
}

}  // namespace kovhost

namespace kovhost {

HRESULT SketchLine::Host_GetLine(KovMathLine& line) {
  line = GetLine();
  return S_OK;
}

unsigned char SketchLine::Host_TestKind(int kind) { return kind == 5 ? 1 : 0; }

HRESULT SketchLine::Host_GetSupportFeature(KovBaseUnknown** feature) {
  if (!feature) return E_INVALIDARG;
  *feature = Owner();
  if (!*feature) return E_FAIL;
  (*feature)->AddRef();
  return S_OK;
}

}  // namespace kovhost
