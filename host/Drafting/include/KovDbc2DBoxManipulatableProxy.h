// What the 2D box manipulators move: a drafting object seen as a box in its plane, with the
// transformation from the root of the viewer to that plane (set by the agent that builds the
// proxy). The box is the object's corners in its own frame, bottom-left, bottom-right, top-left,
// top-right. A proxy class of its own late type answers its class name as late type, so that
// visualisation extensions can be declared on it.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovMathTransformation.h"
#include "KovMathVector2D.h"
#include "KovTypes.h"

// GetCorners answers the four corners; the base answers the unit square. Translate and Rotate
// move nothing in the base: heirs move their object (they give their own Host_ bodies).
#define KovDbc2DBoxManipulatableProxy_METHODS(X, C)                                                \
  X(C, PLAIN, void, SetRootToManipulatedObjectPlaneTransformation, (const KovMathTransformation&)) \
  X(C, VIRTUAL_OPEN, HRESULT, GetCorners, (KovMathPoint2D*))                                       \
  X(C, VIRTUAL_OPEN, HRESULT, Translate, (const KovMathVector2D&), S_OK)                           \
  X(C, VIRTUAL_OPEN, HRESULT, Rotate, (double), S_OK)                                              \
  X(C, VIRTUAL, HRESULT, BeginManipulation, ())                                                    \
  X(C, VIRTUAL, HRESULT, EndManipulation, ())

class KOVHOST_API KovDbc2DBoxManipulatableProxy : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDbc2DBoxManipulatableProxy)
 public:
  KOV_HOST_METHODS(KovDbc2DBoxManipulatableProxy)
  KovDbc2DBoxManipulatableProxy();
  ~KovDbc2DBoxManipulatableProxy() override;

  const KovMathTransformation& GetRootToManipulatedObjectPlaneTransformation() const {
    return _rootToPlane;
  }
  // True while a manipulation draws a phantom of the box instead of moving the object.
  virtual int UsePhantom() { return 0; }
  int IsManipulating() const { return _manipulating; }

  const char* GetLateType() const override;

 private:
  KovMathTransformation _rootToPlane;
  int _manipulating = 0;
};
