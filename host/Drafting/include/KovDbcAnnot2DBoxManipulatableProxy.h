// The 2D box proxy of an annotation: it keeps the annotation's path, the annotation and the
// manipulation flag given to it, and answers the box of the annotation
// (KovIDrwAnnotationComponent::GetBoxCorners); moves and turns go to the annotation.
#pragma once

#include "KovDbc2DBoxManipulatableProxy.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovPathElement.h"

class KOVHOST_API KovDbcAnnot2DBoxManipulatableProxy : public KovDbc2DBoxManipulatableProxy {
  KOV_DECLARE_CLASS(KovDbcAnnot2DBoxManipulatableProxy)
 public:
  // Both pointers may be null.
  KovDbcAnnot2DBoxManipulatableProxy(KovPathElement* path,
                                     KovIDrwAnnotationComponent_var* annotation,
                                     unsigned char flag);
  ~KovDbcAnnot2DBoxManipulatableProxy() override;

  // The annotation's path below a father path (a new path for the caller), or null. The base
  // appends the annotation to a copy of the father path.
  virtual KovPathElement* BuildAnnotationPath(KovPathElement* fatherPath);

  KovPathElement* GetPath() const { return _path; }
  const KovIDrwAnnotationComponent_var& GetAnnotation() const { return _annotation; }
  unsigned char GetFlag() const { return _flag; }

 protected:
  // The box of the annotation (the base's without one); moves and turns go to the annotation.
  HRESULT Host_GetCorners(KovMathPoint2D* corners) override;
  HRESULT Host_Translate(const KovMathVector2D& vector) override;
  HRESULT Host_Rotate(double degrees) override;

 private:
  KovPathElement_var _path;
  KovIDrwAnnotationComponent_var _annotation;
  unsigned char _flag;
};
