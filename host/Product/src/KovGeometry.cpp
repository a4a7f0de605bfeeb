// Geometric elements of a part and how the dump prints them.
#include "KovGeometry.h"

#include "KovDescribe.h"
#include "KovDescribeMath.h"

namespace kovhost {

// Describes the geometric elements of a part for the dump and answers plane and line requests on
// them. Each DumpDetails writes its own values and then appends what ModelObject adds. A face
// holds one Surface, whose type tells which of its fields count, and the plane-related answers of
// Face all depend on IsPlanar. They must stay in agreement, or a cylindrical face would be offered
// as a plane in one call and refused in another.
KOV_IMPLEMENT_CLASS(Face, ModelObject)
KOV_IMPLEMENT_CLASS(Edge, ModelObject)
KOV_IMPLEMENT_CLASS(Axis, ModelObject)
KOV_IMPLEMENT_CLASS(Thread, ModelObject)

Surface Surface::MakePlane(const KovMathPlane& plane) {
  Surface s;
  s.type = Type::Plane;
  s.plane = plane;
  return s;
}

// Sets the type, axis and radius and leaves the plane at its default, so readers must check the
// type first.
Surface Surface::MakeCylinder(const KovMathLine& axis, double radius) {
  Surface s;
  s.type = Type::Cylinder;
  s.axis = KovMathLine(axis.GetOrigin(), KovMathDirection(axis.GetDirection()));
  s.radius = radius;
  return s;
}

std::string Surface::Describe() const {
  // Whatever is not a plane is printed as a cylinder, so a new surface type needs its own branch
  // here.
  if (type == Type::Plane)
    return "plane origin=" + KovDescribeValue(plane.GetOrigin()) +
           " normal=" + KovDescribeValue(static_cast<const KovMathVector&>(plane.GetNormal()));
  return "cylinder origin=" + KovDescribeValue(axis.GetOrigin()) +
         " direction=" + KovDescribeValue(axis.GetDirection()) + " radius=" + Num(radius);
}

std::string Face::DumpDetails() const {
  return " " + _surface.Describe() + ModelObject::DumpDetails();
}

std::string LineSegment::DumpDetails() const {
  return " from=" + KovDescribeValue(_start) + " to=" + KovDescribeValue(_end) +
         ModelObject::DumpDetails();
}

std::string Axis::DumpDetails() const {
  return " origin=" + KovDescribeValue(_line.GetOrigin()) +
         " direction=" + KovDescribeValue(_line.GetDirection()) + ModelObject::DumpDetails();
}

std::string Thread::DumpDetails() const {
  // Each value starts with a space, which lets the pieces be joined without separators.
  return " diameter=" + Num(_diameter) + " pitch=" + Num(_pitch) + " depth=" + Num(_depth) +
         ModelObject::DumpDetails();
}

}  // namespace kovhost

namespace kovhost {

HRESULT Face::QueryInterface(const IID& iid, void** out) {
  // A curved face must refuse before the base class is asked, since the answer depends on this
  // object's surface and not on its class.
  if (iid == IID_KovPlane && !IsPlanar()) {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  return ModelObject::QueryInterface(iid, out);
}

unsigned char Face::Host_IsATypeOf(int typeId) {
  return typeId == KovPlaneTypeId && IsPlanar() ? 1 : 0;
}

HRESULT Face::Host_GetPlane(KovMathPlane& plane) {
  // On a curved face the caller's plane is left untouched.
  if (!IsPlanar()) return E_FAIL;
  plane = _surface.plane;
  return S_OK;
}

HRESULT LineSegment::Host_GetLine(KovMathLine& line) {
  line = GetLine();
  return S_OK;
}

unsigned char LineSegment::Host_TestKind(int kind) {
  return kind == 5 ? 1 : 0;
}

HRESULT LineSegment::Host_GetSupportFeature(KovBaseUnknown** feature) {
  // The owner is returned with a reference added for the caller. A segment without an owner gives
  // E_FAIL and a null feature.
  if (!feature) return E_INVALIDARG;
  *feature = Owner();
  if (!*feature) return E_FAIL;
  (*feature)->AddRef();
  return S_OK;
}

}  // namespace kovhost
