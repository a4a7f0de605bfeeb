// The edition of a datum feature: the datum command in its edit form, once the datum may be
// modified (else the not-editable notice).
#pragma once

#include "KovExtIEdit.h"

class KovEEditNonSemanticDatum : public KovExtIEdit {
  KOV_DECLARE_CLASS(KovEEditNonSemanticDatum)
 public:
  KovEEditNonSemanticDatum();
  ~KovEEditNonSemanticDatum() override;
  // The edit form of the kind's command on the extended annotation, or null.
  KovCommand* Activate(KovPathElement* path) override;
};
