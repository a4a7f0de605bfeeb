// The edition of a note with attributes: the NOA command in its edit form, once the note may be
// modified (else the not-editable notice).
#pragma once

#include "KovExtIEdit.h"

class KovEEditNoa : public KovExtIEdit {
  KOV_DECLARE_CLASS(KovEEditNoa)
 public:
  KovEEditNoa();
  ~KovEEditNoa() override;
  // The edit form of the kind's command on the extended annotation, or null.
  KovCommand* Activate(KovPathElement* path) override;
};
