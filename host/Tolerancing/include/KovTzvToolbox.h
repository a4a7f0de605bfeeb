// The tolerancing toolbox of the editing context. IsPyxContextValid answers whether the object
// may be changed in the editor's current context: always, unless a script says otherwise.
// GetFirstViewUnderExtractionView answers the first view an extraction view refers to (one
// reference), E_FAIL when it has none.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

class KovFrmEditor;
class KovITPSExtractionView;
class KovITPSView;

#define KovTzvToolbox_STATICS(X, C)                                           \
  X(C, unsigned char, IsPyxContextValid, (KovFrmEditor*, KovBaseUnknown*), 1) \
  X(C, HRESULT, GetFirstViewUnderExtractionView, (KovITPSExtractionView*, KovITPSView**))

class KOVHOST_API KovTzvToolbox {
 public:
  KOV_HOST_STATICS(KovTzvToolbox)
};
