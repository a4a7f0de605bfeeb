// The edition of an annotation view (and of an extraction view): it starts the activate-view
// command, which works from the current selection.
#pragma once

#include "KovExtIEdit.h"

class KovEEditView : public KovExtIEdit {
  KOV_DECLARE_CLASS(KovEEditView)
 public:
  KovEEditView();
  ~KovEEditView() override;
  // A new activate-view command; the edited view's path is not handed on.
  KovCommand* Activate(KovPathElement* path) override;
};
