// Context of the edited product: transformation, highlight, working mode (numbered component 26).
// ManageWorkingMode accepts (S_OK) unless scripted otherwise. HighlightTTRS and HighlightObject
// put the object into the editor's highlighted set (HSO), UnhighlightTTRS takes it out.
#pragma once

#include "KovHostInterface.h"
#include "KovMathTransformation.h"
class KovITTRS;
class KovITPS;
#include "KovFrmEditor.h"
#include "KovPathElement.h"

#define KovITPSContextServices_OPS(X)                              \
  X(HRESULT, GetTransformation, (KovMathTransformation&))          \
  X(HRESULT, HighlightTTRS, (KovITTRS*, KovFrmEditor*))            \
  X(HRESULT, UnhighlightTTRS, (KovITTRS*, KovFrmEditor*))          \
  X(HRESULT, HighlightObject, (IUnknown*, int))                    \
  X(HRESULT, AnnotationCreated, (KovITPS*))                        \
  X(HRESULT, CheckUIActiveObject, (KovPathElement*))               \
  X(HRESULT, ManageWorkingMode, (KovBaseUnknown*, int))            \
  X(HRESULT, HighlightElement, (KovBaseUnknown*, KovFrmEditor*))   \
  X(HRESULT, UnhighlightElement, (KovBaseUnknown*, KovFrmEditor*)) \
  X(HRESULT, BuildElementPath, (KovBaseUnknown*, KovFrmEditor*, KovPathElement**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSContextServices, KovBaseUnknown)
