// The base that edit extensions of annotations build on, in this library and in others: it
// offers the modification check, the edit-in-place test and the notice of an annotation that may
// not be edited. An heir answers the command of its edition in Activate.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "KovExtIEdit.h"

class ExportedByDraftingPyxCommands2 KovETPSEditAdapter : public KovExtIEdit {
  KOV_DECLARE_CLASS(KovETPSEditAdapter)
 public:
  KovETPSEditAdapter();
  ~KovETPSEditAdapter() override;
  KovETPSEditAdapter(const KovETPSEditAdapter&) = delete;
  KovETPSEditAdapter& operator=(const KovETPSEditAdapter&) = delete;

  // The command that edits the extended annotation, or null (the host owns it).
  KovCommand* Activate(KovPathElement* path) override = 0;

 protected:
  // The extended annotation's modification access allows it; false without one.
  unsigned char CheckIfModificationAllowed();
  // The path goes on below the extended annotation (the edition is then made in place); false
  // without a path or when the leaf has no father.
  unsigned char CheckIfEditInPlaceIsExpected(KovPathElement* path);
  // The blocking notice "AnnotationNonEditable", with an empty title.
  static void PromptEditionNotAllowed();
};
