// 3D and 2D bags: the representations that show children.
#include "Kov3DBagRep.h"

#include "Kov2DBagRep.h"
#include "KovHostInterface.h"

// Gives a 3D and a 2D bag their child list by passing true to the base constructor, and opens the
// protected AttachChild and DetachChild to callers. Results and ownership are therefore those of
// KovRep.
KOV_IMPLEMENT_CLASS(Kov3DBagRep, Kov3DRep)
KOV_IMPLEMENT_CLASS(Kov2DBagRep, Kov2DRep)
KOV_HOST_METHODS_DEFINE(Kov3DBagRep)
KOV_HOST_METHODS_DEFINE(Kov2DBagRep)

Kov3DBagRep::Kov3DBagRep() : Kov3DRep(true) {}

HRESULT Kov3DBagRep::Host_AddChild(KovBaseUnknown* child) {
  return AttachChild(child);
}

HRESULT Kov3DBagRep::Host_RemoveChild(KovBaseUnknown* child) {
  return DetachChild(child);
}

void Kov3DBagRep::Host_SetMatrix(const Kov4x4Matrix& matrix) {
  _matrix = matrix;
  // Records that a matrix was given, which the value alone could not tell for an identity.
  _hasMatrix = true;
}

Kov2DBagRep::Kov2DBagRep() : Kov2DRep(true) {}

HRESULT Kov2DBagRep::Host_AddChild(KovBaseUnknown* child) {
  return AttachChild(child);
}

HRESULT Kov2DBagRep::Host_RemoveChild(KovBaseUnknown* child) {
  return DetachChild(child);
}
