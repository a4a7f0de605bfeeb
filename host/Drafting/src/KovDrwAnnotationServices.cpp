// Annotation locks (none is locked unless a script answers otherwise) and the layout of a text on
// the datum target it points at.
#include "KovDrwAnnotationServices.h"

#include "KovIAnnLockAccess.h"
#include "KovIDftDatumTarget.h"
#include "KovIDrwText.h"
#include "KovMathPoint2D.h"

KOV_HOST_STATICS_DEFINE(KovDrwAnnotationServices)

HRESULT KovDrwAnnotationServices::Host_InitializeTextOnDatumTarget(KovIDrwText* text,
                                                                   KovIDftDatumTarget* target,
                                                                   const KovMathPoint2D&) {
  if (!text || !target) return E_INVALIDARG;
  KovUnicodeString label;
  if (FAILED(target->GetText(label))) return E_FAIL;
  return text->SetString(label);
}
