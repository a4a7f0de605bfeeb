// The edition of a geometrical tolerance: the tolerance command in its edit form, once the
// tolerance may be modified (else the not-editable notice).
#pragma once

#include "KovExtIEdit.h"

class KovEEditNonSemanticGDT : public KovExtIEdit {
  KOV_DECLARE_CLASS(KovEEditNonSemanticGDT)
 public:
  KovEEditNonSemanticGDT();
  ~KovEEditNonSemanticGDT() override;
  // The edit form of the kind's command on the extended annotation, or null.
  KovCommand* Activate(KovPathElement* path) override;
};
