// What the 2D box manipulators move: a drafting object seen as a box in its plane, with the
// transformation from the root of the viewer to that plane (set by the agent that builds the
// proxy). The box is the object's corners in its own frame, bottom-left, bottom-right, top-left,
// top-right. A proxy class of its own late type answers its class name as late type, so that
// visualisation extensions can be declared on it.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovMathPoint2D.h"
#include "KovMathTransformation.h"
#include "KovMathVector2D.h"
#include "KovTypes.h"

class KOVHOST_API KovDbc2DBoxManipulatableProxy : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDbc2DBoxManipulatableProxy)
 public:
  KovDbc2DBoxManipulatableProxy();
  ~KovDbc2DBoxManipulatableProxy() override;

  void SetRootToManipulatedObjectPlaneTransformation(const KovMathTransformation& transformation);
  const KovMathTransformation& GetRootToManipulatedObjectPlaneTransformation() const { return _rootToPlane; }

  // The four corners; the base answers the unit square.
  virtual HRESULT GetCorners(KovMathPoint2D corners[4]);
  virtual HRESULT Translate(const KovMathVector2D& vector);
  virtual HRESULT Rotate(double degrees);
  virtual HRESULT BeginManipulation();
  virtual HRESULT EndManipulation();
  // True while a manipulation draws a phantom of the box instead of moving the object.
  virtual int UsePhantom() { return 0; }
  int IsManipulating() const { return _manipulating; }

  const char* GetLateType() const override;

 private:
  KovMathTransformation _rootToPlane;
  int _manipulating = 0;
};
