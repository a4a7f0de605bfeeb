// The edition of a flag note: the flag-note command in its edit form, once the note may be
// modified (else the not-editable notice).
#pragma once

#include "KovExtIEdit.h"

class KovEEditFlagNote : public KovExtIEdit {
  KOV_DECLARE_CLASS(KovEEditFlagNote)
 public:
  KovEEditFlagNote();
  ~KovEEditFlagNote() override;
  // The edit form of the kind's command on the extended annotation, or null.
  KovCommand* Activate(KovPathElement* path) override;
};
