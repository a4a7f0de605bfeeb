// The editor's annotation set: the set of the editor's context (its UI-active part, else the
// model's root), created empty when missing.
#pragma once

#include "KovHostExport.h"
#include "KovIPyxSet.h"
#include "KovTypes.h"

class KovFrmEditor;

class KOVHOST_API KovZuhEditorToolbox {
 public:
  // `created` (when given) tells whether the set was made now; the creation is a model change.
  static HRESULT RetrieveOrCreateSet(KovFrmEditor* editor, KovIPyxSet_var& set, unsigned char* created);
};
