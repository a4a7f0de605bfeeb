// The edition of a model object: the host asks an object's KovIEdit when the designer edits it
// (a double click, or an edit request), and runs the command Activate answers (the host owns it).
// GetInPanelEditor and GetPanelItem answer an editor shown in a panel instead (null for none);
// Deactivate and IsActive follow an edition in progress.
#pragma once

#include "KovHostInterface.h"

class KovCommand;
class KovPathElement;

#define KovIEdit_OPS(X)                                   \
  X(KovCommand*, Activate, (KovPathElement*))             \
  X(KovBaseUnknown*, GetInPanelEditor, (KovPathElement*)) \
  X(KovBaseUnknown*, GetPanelItem, (KovPathElement*))     \
  X(HRESULT, Deactivate, (KovPathElement*))               \
  X(int, IsActive, (KovPathElement*))
KOV_HOST_INTERFACE(KovIEdit, KovBaseUnknown)
