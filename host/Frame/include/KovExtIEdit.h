// The base of edit extensions: a data extension of a late type answering KovIEdit. The default
// edition starts nothing, offers no panel editor, and is never active.
#pragma once

#include "KovHostExport.h"
#include "KovIEdit.h"

// KovIEdit's operations, journaled as this class's; an extension overrides the ones it does.
#define KovExtIEdit_METHODS(X, C)                                              \
  X(C, VIRTUAL, KovCommand*, Activate, (KovPathElement*), nullptr)             \
  X(C, VIRTUAL, KovBaseUnknown*, GetInPanelEditor, (KovPathElement*), nullptr) \
  X(C, VIRTUAL, KovBaseUnknown*, GetPanelItem, (KovPathElement*), nullptr)     \
  X(C, VIRTUAL, HRESULT, Deactivate, (KovPathElement*), S_OK)                  \
  X(C, VIRTUAL, int, IsActive, (KovPathElement*), 0)

class KOVHOST_API KovExtIEdit : public KovIEdit {
  KOV_DECLARE_CLASS(KovExtIEdit)
 public:
  KOV_HOST_METHODS(KovExtIEdit)
  KovExtIEdit();
  ~KovExtIEdit() override;

  // The object this extension edits (null outside the runtime's extension mechanism).
  KovBaseUnknown* GetExtendedObject() const { return ExtendedObject(); }
};
