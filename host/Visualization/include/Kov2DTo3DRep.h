// A 2D representation shown in 3D: the 2D representation is its one child, drawn in the plane
// through an origin spanned by two axes. Its two display switches (drawn above the scene, kept
// at a constant size on screen) start at 0.
#pragma once

#include "KovHostInterface.h"
#include "KovMathDirectionf.h"
#include "KovMathPointf.h"
#include "KovRep.h"

// CreateRep() makes an empty one: no 2D representation, placed at the origin in the XY plane.
// CreateRep(rep, origin, first, second, flag): the 2D representation (none allowed) becomes the
// child; null when the host cannot make it. The display switches are SetAlwaysOnTop and
// SetConstantSize.
#define Kov2DTo3DRep_STATICS(X, C)   \
  X(C, Kov2DTo3DRep*, CreateRep, ()) \
  X(C, Kov2DTo3DRep*, CreateRep,     \
    (Kov2DRep*, const KovMathPointf&, const KovMathDirectionf&, const KovMathDirectionf&, int))
#define Kov2DTo3DRep_METHODS(X, C)         \
  X(C, PLAIN, void, SetAlwaysOnTop, (int)) \
  X(C, PLAIN, void, SetConstantSize, (int))

class KOVHOST_API Kov2DTo3DRep : public Kov3DRep {
  KOV_DECLARE_CLASS(Kov2DTo3DRep)
 public:
  KOV_HOST_STATICS(Kov2DTo3DRep)
  KOV_HOST_METHODS(Kov2DTo3DRep)

  Kov2DRep* Get2DRep() const;
  const KovMathPointf& GetOrigin() const { return _origin; }
  const KovMathDirectionf& GetFirstAxis() const { return _first; }
  const KovMathDirectionf& GetSecondAxis() const { return _second; }
  int GetFlag() const { return _flag; }

  int GetAlwaysOnTop() const { return _onTop; }
  int GetConstantSize() const { return _constantSize; }

 private:
  Kov2DTo3DRep();
  KovMathPointf _origin;
  KovMathDirectionf _first{1.0f, 0.0f, 0.0f};
  KovMathDirectionf _second{0.0f, 1.0f, 0.0f};
  int _flag = 0;
  int _onTop = 0;
  int _constantSize = 0;
};
