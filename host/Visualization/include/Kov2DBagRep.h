// A 2D bag: a representation of a 2D viewer that shows its children.
#pragma once

#include "KovRep.h"

class KOVHOST_API Kov2DBagRep : public Kov2DRep {
  KOV_DECLARE_CLASS(Kov2DBagRep)
 public:
  Kov2DBagRep();

  // As Kov3DBagRep::AddChild and RemoveChild.
  HRESULT AddChild(KovBaseUnknown* child);
  HRESULT RemoveChild(KovBaseUnknown* child);
};
