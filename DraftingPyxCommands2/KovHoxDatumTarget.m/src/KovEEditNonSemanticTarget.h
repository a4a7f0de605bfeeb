// The edition of a datum target: the target command in its edit form, once the target may be
// modified (else the not-editable notice).
#pragma once

#include "KovExtIEdit.h"

class KovEEditNonSemanticTarget : public KovExtIEdit {
  KOV_DECLARE_CLASS(KovEEditNonSemanticTarget)
 public:
  KovEEditNonSemanticTarget();
  ~KovEEditNonSemanticTarget() override;
  // The edit form of the kind's command on the extended annotation, or null.
  KovCommand* Activate(KovPathElement* path) override;
};
