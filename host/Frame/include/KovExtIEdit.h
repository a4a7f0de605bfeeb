// The base of edit extensions: a data extension of a late type answering KovIEdit. The default
// edition starts nothing, offers no panel editor, and is never active.
#pragma once

#include "KovHostExport.h"
#include "KovIEdit.h"

class KOVHOST_API KovExtIEdit : public KovIEdit {
  KOV_DECLARE_CLASS(KovExtIEdit)
 public:
  KovExtIEdit();
  ~KovExtIEdit() override;

  KovCommand* Activate(KovPathElement* path) override;
  KovBaseUnknown* GetInPanelEditor(KovPathElement* path) override;
  KovBaseUnknown* GetPanelItem(KovPathElement* path) override;
  HRESULT Deactivate(KovPathElement* path) override;
  int IsActive(KovPathElement* path) override;
  // The object this extension edits (null outside the runtime's extension mechanism).
  KovBaseUnknown* GetExtendedObject() const { return ExtendedObject(); }
};
