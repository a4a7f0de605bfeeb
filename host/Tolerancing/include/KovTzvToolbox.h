// The tolerancing toolbox of the editing context. IsPyxContextValid answers whether the object
// may be changed in the editor's current context: always, unless a script says otherwise.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

class KovFrmEditor;

#define KovTzvToolbox_STATICS(X, C) \
  X(C, unsigned char, IsPyxContextValid, (KovFrmEditor*, KovBaseUnknown*), 1)

class KOVHOST_API KovTzvToolbox {
 public:
  KOV_HOST_STATICS(KovTzvToolbox)
};
