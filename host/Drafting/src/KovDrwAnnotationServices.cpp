// Annotation locks (none is locked unless a script answers otherwise), the layout of a text on
// the datum target it points at, and the projecting mode of a pick on a dimension.
#include "KovDrwAnnotationServices.h"

#include "KovDbcAssocInfosDim.h"
#include "KovGraphicElementIntersection.h"
#include "KovIAnnLockAccess.h"
#include "KovIDftDatumTarget.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwText.h"
#include "KovMathPoint2D.h"
#include "KovPathElement.h"
#include "KovPathElementAgent.h"

KOV_HOST_STATICS_DEFINE(KovDrwAnnotationServices)

HRESULT KovDrwAnnotationServices::Host_InitializeTextOnDatumTarget(KovIDrwText* text,
                                                                   KovIDftDatumTarget* target,
                                                                   const KovMathPoint2D&) {
  if (!text || !target) return E_INVALIDARG;
  KovUnicodeString label;
  if (FAILED(target->GetText(label))) return E_FAIL;
  return text->SetString(label);
}

HRESULT KovDrwAnnotationServices::Host_GetProjectingModeOnDimensionFromPath(KovPathElement* path,
                                                                            int& mode) {
  if (!path || path->GetSize() == 0) return E_FAIL;
  // The point of a pick closes the path; the picked object is the element before it.
  int at = path->GetSize() - 1;
  if (at > 0 && dynamic_cast<KovGraphicElementIntersection*>((*path)[at])) --at;
  KovIDrwDimDimension_var dimension((*path)[at]);
  if (!dimension) return E_FAIL;
  mode = 0;
  const kovhost::PickDetails& pick = kovhost::LatestPickDetails();
  if (auto* infos = dynamic_cast<KovDbcAssocInfosDim*>(pick.associativity.Get()))
    mode = infos->GetAssProjectingMode();
  return S_OK;
}
