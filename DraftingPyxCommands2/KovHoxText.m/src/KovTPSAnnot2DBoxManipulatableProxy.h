// The 2D box proxy that the annotation manipulation agent hands to the 2D box manipulators: the
// drafting base's annotation proxy, whose annotation path comes from the annotation itself.
#pragma once

#include "KovDbcAnnot2DBoxManipulatableProxy.h"

class KovTPSAnnot2DBoxManipulatableProxy : public KovDbcAnnot2DBoxManipulatableProxy {
  KOV_DECLARE_CLASS(KovTPSAnnot2DBoxManipulatableProxy)
 public:
  KovTPSAnnot2DBoxManipulatableProxy(KovPathElement* path,
                                     KovIDrwAnnotationComponent_var* annotation,
                                     unsigned char flag);
  ~KovTPSAnnot2DBoxManipulatableProxy() override;

  // The path the annotation builds below the father path (a new path for the caller), or null.
  KovPathElement* BuildAnnotationPath(KovPathElement* fatherPath) override;
};
