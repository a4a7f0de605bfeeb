// Context of the edited product: transformation, highlight, working mode (numbered component 26).
// ManageWorkingMode accepts (S_OK) unless scripted otherwise. HighlightTTRS and HighlightObject
// put the object into the editor's highlighted set (HSO), UnhighlightTTRS and UnhighlightObject
// take it out.
// GetDimensionElements (TTRS, elements out, editor, feature out) answers what a dimension of the
// TTRS would measure: the geometry of its reference elements, and the TTRS as the feature (one
// reference each for the caller). HighlightTTRSGeometry puts the geometry that a TTRS's RGEs reach
// into the editor's highlight, HighlightRGEGeometry the one geometry of an RGE (S_FALSE when its
// link is broken). GetElementPath answers the path of an element of the model from its root (a new
// path for the caller). GetTTRSFactory answers the TTRS and RGE factories and the product they work
// in (the part the editor works in), each with a reference for the caller; the flag is left as the
// caller set it. AttachCurveTTRS (curve geometry, its TTRS, the TTRS it was built from) puts
// the curve's TTRS below the curve in the model and gives the curve the TTRS it runs through.
#pragma once

#include "KovHostInterface.h"
#include "KovMathTransformation.h"
class KovITTRS;
class KovITPS;
class KovIRGE;
class KovITTRSFactory;
class KovIRGEFactory;
class KovIUnknownList;
#include "KovFrmEditor.h"
#include "KovPathElement.h"

#define KovITPSContextServices_OPS(X)                                                      \
  X(HRESULT, GetTransformation, (KovMathTransformation&))                                  \
  X(HRESULT, HighlightTTRS, (KovITTRS*, KovFrmEditor*))                                    \
  X(HRESULT, UnhighlightTTRS, (KovITTRS*, KovFrmEditor*))                                  \
  X(HRESULT, HighlightObject, (IUnknown*, int))                                            \
  X(HRESULT, UnhighlightObject, (IUnknown*, int))                                          \
  X(HRESULT, AnnotationCreated, (KovITPS*))                                                \
  X(HRESULT, CheckUIActiveObject, (KovPathElement*))                                       \
  X(HRESULT, ManageWorkingMode, (KovBaseUnknown*, int))                                    \
  X(HRESULT, HighlightElement, (KovBaseUnknown*, KovFrmEditor*))                           \
  X(HRESULT, UnhighlightElement, (KovBaseUnknown*, KovFrmEditor*))                         \
  X(HRESULT, BuildElementPath, (KovBaseUnknown*, KovFrmEditor*, KovPathElement**), E_FAIL) \
  X(HRESULT, HighlightTTRSGeometry, (KovITTRS*, KovFrmEditor*))                            \
  X(HRESULT, HighlightRGEGeometry, (KovIRGE*, KovFrmEditor*))                              \
  X(HRESULT, GetElementPath, (KovBaseUnknown*, KovPathElement**), E_FAIL)                  \
  X(HRESULT, GetTTRSFactory,                                                               \
    (KovFrmEditor*, int, KovITTRSFactory**, KovIRGEFactory**, KovBaseUnknown**, int&))     \
  X(HRESULT, GetDimensionElements,                                                         \
    (KovITTRS*, KovIUnknownList**, KovFrmEditor*, KovBaseUnknown**), E_FAIL)               \
  X(HRESULT, AttachCurveTTRS, (KovBaseUnknown*, KovITTRS*, KovITTRS*), E_FAIL)
KOV_HOST_INTERFACE(KovITPSContextServices, KovBaseUnknown)
