// The model's tolerancing geometries: children of an annotation set, shown by captures.
#pragma once

#include <string>

#include "KovBuildPathByOwner.h"
#include "KovITPSGeometry.h"
#include "KovModelObject.h"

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
