// Drafting tolerances of an annotation, asked by kind: 1 distance, 2 relative, 3 squared length,
// 4 angle (see kovhost::ToleranceKind). The stand-in answers the host-wide values of
// KovGetDefaultTolerance() whatever the annotation it is built on.
#pragma once

#include "KovHostExport.h"

class KOVHOST_API KovDibTolerances {
 public:
  KovDibTolerances() = default;
  // Built on an annotation (any pointer or handle); the element does not change the answers.
  template <class Element>
  explicit KovDibTolerances(const Element&) {}

  // 0.0 for a kind the host does not know.
  static double GetTolerance(int kind);
};
