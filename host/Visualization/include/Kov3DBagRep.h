// A 3D bag: a representation that shows its children, optionally placed by a matrix.
#pragma once

#include "Kov4x4Matrix.h"
#include "KovRep.h"

// AddChild: see KovRep, the first father takes a representation over; other nodes are
// referenced. RemoveChild: a representation removed from its last father goes back to the
// caller, who attaches it elsewhere or destroys it; another node is released.
#define Kov3DBagRep_METHODS(X, C)                      \
  X(C, PLAIN, HRESULT, AddChild, (KovBaseUnknown*))    \
  X(C, PLAIN, HRESULT, RemoveChild, (KovBaseUnknown*)) \
  X(C, PLAIN, void, SetMatrix, (const Kov4x4Matrix&))

class KOVHOST_API Kov3DBagRep : public Kov3DRep {
  KOV_DECLARE_CLASS(Kov3DBagRep)
 public:
  KOV_HOST_METHODS(Kov3DBagRep)
  Kov3DBagRep();

  bool HasMatrix() const { return _hasMatrix; }
  // The viewer's display switch of the bag (0 until set).
  void SetDisplayFlag(int flag) { _displayFlag = flag; }
  int GetDisplayFlag() const { return _displayFlag; }
  // The identity while no matrix was set.
  const Kov4x4Matrix& GetMatrix() const { return _matrix; }

 private:
  int _displayFlag = 0;
  Kov4x4Matrix _matrix;
  bool _hasMatrix = false;
};
