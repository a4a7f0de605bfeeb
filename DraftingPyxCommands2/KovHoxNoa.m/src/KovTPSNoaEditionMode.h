// The edition mode of a note with attributes (NOA): whether it is a reference (a template that
// can be catalogued) or an instance, whether template creation is allowed, and whether an
// instance's comments may be edited. The NOA window and the hyperlink code follow it.
#pragma once

#include "KovBaseUnknown.h"
#include "KovVar.h"

class KovTPSNoaEditionMode {
 public:
  enum Mode {
    Error = -1,
    ReferenceWithTemplates = 0,     // a reference; template creation allowed
    ReferenceWithoutTemplates = 1,  // a reference; template creation disabled
    EditableInstance = 2,           // an instance whose comments may be edited
    ReadOnlyInstance = 3            // an instance whose comments may not be edited
  };

  // The mode of the NOA. The template-creation flag is always written once the settings are
  // found; the reference and comments-editable flags only when the NOA's attribute has a value,
  // so callers preset them. -1 (no flag written beyond the template one) without the editor's
  // settings or the NOA's attribute access.
  static int GetEditionMode(KovBaseUnknown_var noa, bool* isReference, bool* commentsEditable,
                            bool* templateCreationAllowed);

  // Modes 1 and 3 forbid any edit of the comment.
  static bool ForbidsCommentEdition(int mode) {
    return mode == ReferenceWithoutTemplates || mode == ReadOnlyInstance;
  }

  KovTPSNoaEditionMode() = delete;
};
