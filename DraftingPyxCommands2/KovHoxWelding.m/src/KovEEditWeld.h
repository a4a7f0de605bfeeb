// The edition of a weld symbol: always offered (the weld command's edit form keeps its own lock
// check), with no modification check.
#pragma once

#include "KovExtIEdit.h"

class KovEEditWeld : public KovExtIEdit {
  KOV_DECLARE_CLASS(KovEEditWeld)
 public:
  KovEEditWeld();
  ~KovEEditWeld() override;
  // The edit form of the kind's command on the extended annotation, or null.
  KovCommand* Activate(KovPathElement* path) override;
};
