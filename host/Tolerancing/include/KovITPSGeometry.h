// A tolerancing geometry of an annotation set (a construction element the annotations may refer
// to, which captures may show); it answers this marker interface.
#pragma once

#include <string>

#include "KovBuildPathByOwner.h"
#include "KovHostInterface.h"
#include "KovModelObject.h"

#define KovITPSGeometry_OPS(X)
KOV_HOST_INTERFACE(KovITPSGeometry, KovBaseUnknown)

namespace kovhost {
class AnnotationSet;

class KOVHOST_API TolerancingGeometry : public ModelObject,
                                        public Host<KovITPSGeometry>,
                                        public BuildPathByOwner {
  KOV_DECLARE_CLASS(TolerancingGeometry)
 public:
  explicit TolerancingGeometry(const std::string& name)
      : ModelObject("geometry", name, "KovTPSGeometry") {}
};

// For tests: a tolerancing geometry added to the set (a recorded change).
KOVHOST_API TolerancingGeometry* AddTolerancingGeometry(AnnotationSet* set,
                                                        const std::string& name);
}  // namespace kovhost
