// A 2D representation shown in 3D: the 2D representation is its one child, drawn in the plane
// through an origin spanned by two axes. Its two display switches (drawn above the scene, kept
// at a constant size on screen) start at 0.
#pragma once

#include "KovMathDirectionf.h"
#include "KovMathPointf.h"
#include "KovRep.h"

class KOVHOST_API Kov2DTo3DRep : public Kov3DRep {
  KOV_DECLARE_CLASS(Kov2DTo3DRep)
 public:
  // An empty one: no 2D representation, placed at the origin in the XY plane.
  static Kov2DTo3DRep* CreateRep();
  // The 2D representation (none allowed) becomes the child. Null when the host cannot make it.
  static Kov2DTo3DRep* CreateRep(Kov2DRep* rep, const KovMathPointf& origin, const KovMathDirectionf& first,
                                 const KovMathDirectionf& second, int flag);

  Kov2DRep* Get2DRep() const;
  const KovMathPointf& GetOrigin() const { return _origin; }
  const KovMathDirectionf& GetFirstAxis() const { return _first; }
  const KovMathDirectionf& GetSecondAxis() const { return _second; }
  int GetFlag() const { return _flag; }

  void SetAlwaysOnTop(int on);
  int GetAlwaysOnTop() const { return _onTop; }
  void SetConstantSize(int on);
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
