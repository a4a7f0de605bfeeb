// 3D and 2D bags: the representations that show children.
#include "Kov3DBagRep.h"

#include "Kov2DBagRep.h"
#include "KovHostInterface.h"

KOV_IMPLEMENT_CLASS(Kov3DBagRep, Kov3DRep)
KOV_IMPLEMENT_CLASS(Kov2DBagRep, Kov2DRep)

Kov3DBagRep::Kov3DBagRep() : Kov3DRep(true) {}

HRESULT Kov3DBagRep::AddChild(KovBaseUnknown* child) {
  kovhost::HostCall call(this, "Kov3DBagRep", "AddChild", child);
  return AttachChild(child);
}

HRESULT Kov3DBagRep::RemoveChild(KovBaseUnknown* child) {
  kovhost::HostCall call(this, "Kov3DBagRep", "RemoveChild", child);
  return DetachChild(child);
}

void Kov3DBagRep::SetMatrix(const Kov4x4Matrix& matrix) {
  kovhost::HostCall call(this, "Kov3DBagRep", "SetMatrix", matrix);
  _matrix = matrix;
  _hasMatrix = true;
}

Kov2DBagRep::Kov2DBagRep() : Kov2DRep(true) {}

HRESULT Kov2DBagRep::AddChild(KovBaseUnknown* child) {
  kovhost::HostCall call(this, "Kov2DBagRep", "AddChild", child);
  return AttachChild(child);
}

HRESULT Kov2DBagRep::RemoveChild(KovBaseUnknown* child) {
  kovhost::HostCall call(this, "Kov2DBagRep", "RemoveChild", child);
  return DetachChild(child);
}
