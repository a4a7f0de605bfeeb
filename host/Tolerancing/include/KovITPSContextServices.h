// Context of the edited product: transformation, highlight, working mode (numbered component 26).
// ManageWorkingMode accepts (S_OK) unless scripted otherwise. HighlightTTRS and HighlightObject
// put the object into the editor's highlighted set (HSO), UnhighlightTTRS takes it out.
// GetDimensionElements (TTRS, elements
// out, editor, feature out) answers what a dimension of the TTRS would measure: the geometry of
// its reference elements, and the TTRS as the feature (one reference each for the caller).
#pragma once

#include "KovHostInterface.h"
#include "KovMathTransformation.h"
class KovITTRS;
class KovITPS;
class KovIUnknownList;
#include "KovFrmEditor.h"
#include "KovPathElement.h"

#define KovITPSContextServices_OPS(X)                                                      \
  X(HRESULT, GetTransformation, (KovMathTransformation&))                                  \
  X(HRESULT, HighlightTTRS, (KovITTRS*, KovFrmEditor*))                                    \
  X(HRESULT, UnhighlightTTRS, (KovITTRS*, KovFrmEditor*))                                  \
  X(HRESULT, HighlightObject, (IUnknown*, int))                                            \
  X(HRESULT, AnnotationCreated, (KovITPS*))                                                \
  X(HRESULT, CheckUIActiveObject, (KovPathElement*))                                       \
  X(HRESULT, ManageWorkingMode, (KovBaseUnknown*, int))                                    \
  X(HRESULT, HighlightElement, (KovBaseUnknown*, KovFrmEditor*))                           \
  X(HRESULT, UnhighlightElement, (KovBaseUnknown*, KovFrmEditor*))                         \
  X(HRESULT, BuildElementPath, (KovBaseUnknown*, KovFrmEditor*, KovPathElement**), E_FAIL) \
  X(HRESULT, GetDimensionElements,                                                         \
    (KovITTRS*, KovIUnknownList**, KovFrmEditor*, KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSContextServices, KovBaseUnknown)
