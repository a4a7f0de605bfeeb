// A 2D bag: a representation of a 2D viewer that shows its children, placed by its matrix.
#pragma once

#include "Kov3x3Matrix.h"
#include "KovRep.h"

// As Kov3DBagRep::AddChild and RemoveChild.
#define Kov2DBagRep_METHODS(X, C)                   \
  X(C, PLAIN, HRESULT, AddChild, (KovBaseUnknown*)) \
  X(C, PLAIN, HRESULT, RemoveChild, (KovBaseUnknown*))

class KOVHOST_API Kov2DBagRep : public Kov2DRep {
  KOV_DECLARE_CLASS(Kov2DBagRep)
 public:
  KOV_HOST_METHODS(Kov2DBagRep)
  Kov2DBagRep();
  // Its placement in its father (the identity unless set).
  const Kov3x3Matrix& GetMatrix() const { return _matrix; }
  void SetMatrix(const Kov3x3Matrix& matrix) { _matrix = matrix; }

 private:
  Kov3x3Matrix _matrix;
};
