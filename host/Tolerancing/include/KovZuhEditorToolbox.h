// The editor's annotation set: the set of the editor's context (its UI-active part, else the
// model's root), created empty when missing.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovIPyxSet.h"
#include "KovTypes.h"

class KovFrmEditor;

// `created` (when given) tells whether the set was made now; the creation is a model change.
#define KovZuhEditorToolbox_STATICS(X, C) \
  X(C, HRESULT, RetrieveOrCreateSet, (KovFrmEditor*, KovIPyxSet_var&, unsigned char*))

class KOVHOST_API KovZuhEditorToolbox {
 public:
  KOV_HOST_STATICS(KovZuhEditorToolbox)
};
