// 2D representations placed in 3D.
#include "Kov2DTo3DRep.h"

#include "KovHostInterface.h"
#include "KovMathPoint.h"
#include "KovMathVector.h"

// Wraps a 2D representation as the child of a 3D one, together with an origin, two directions and
// a flag. The base is built to hold children, so the tree rules of KovRep govern the wrapped one,
// and Get2DRep finds it again through the child list.
KOV_IMPLEMENT_CLASS(Kov2DTo3DRep, Kov3DRep)
KOV_HOST_STATICS_DEFINE(Kov2DTo3DRep)
KOV_HOST_METHODS_DEFINE(Kov2DTo3DRep)

Kov2DTo3DRep::Kov2DTo3DRep() : Kov3DRep(true) {}

Kov2DTo3DRep* Kov2DTo3DRep::Host_CreateRep() {
  return new Kov2DTo3DRep();
}

Kov2DTo3DRep* Kov2DTo3DRep::Host_CreateRep(Kov2DRep* rep, const KovMathPointf& origin,
                                           const KovMathDirectionf& first,
                                           const KovMathDirectionf& second, int flag) {
  auto* made = new Kov2DTo3DRep();
  if (!made) return nullptr;
  made->_origin = origin;
  made->_first = first;
  made->_second = second;
  made->_flag = flag;
  // A null rep is allowed and leaves the wrapper empty. When the child is refused, Destroy gives
  // back the new wrapper's owning reference.
  if (rep && FAILED(made->AttachChild(rep))) {
    made->Destroy();
    return nullptr;
  }
  return made;
}

Kov2DRep* Kov2DTo3DRep::Get2DRep() const {
  const KovListPtrKovBaseUnknown* children = GetChildren();
  // Positions in the list start at 1.
  return children && children->Size() ? dynamic_cast<Kov2DRep*>((*children)[1]) : nullptr;
}

void Kov2DTo3DRep::Host_SetAlwaysOnTop(int on) {
  _onTop = on;
}

void Kov2DTo3DRep::Host_SetConstantSize(int on) {
  _constantSize = on;
}
