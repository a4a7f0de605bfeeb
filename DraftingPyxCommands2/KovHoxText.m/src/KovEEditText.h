// The edition of a text: never of a view's text; otherwise once the text may be modified and
// each of its owners, asked in turn, allows it. A refusing owner's message titles the notice.
#pragma once

#include "KovExtIEdit.h"

class KovEEditText : public KovExtIEdit {
  KOV_DECLARE_CLASS(KovEEditText)
 public:
  KovEEditText();
  ~KovEEditText() override;
  // The edit form of the kind's command on the extended annotation, or null.
  KovCommand* Activate(KovPathElement* path) override;
};
