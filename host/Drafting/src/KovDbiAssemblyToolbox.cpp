// Assembly placement of drafting objects.
#include "KovDbiAssemblyToolbox.h"

KOV_HOST_STATICS_DEFINE(KovDbiAssemblyToolbox)

HRESULT KovDbiAssemblyToolbox::Host_GetMechPartToContextTransfo(
    KovPathElement* path, KovMathTransformation& transformation) {
  if (!path) return E_INVALIDARG;
  transformation = KovMathTransformation();
  return S_OK;
}

HRESULT KovDbiAssemblyToolbox::Host_GetPartToPartContextTransfo(
    KovPathElement* first, KovPathElement* second, KovMathTransformation& transformation) {
  if (!first || !second) return E_INVALIDARG;
  // Instances of the stand-in's products place their parts where they are: every part's context
  // is the same, unless a script answers otherwise.
  transformation = KovMathTransformation();
  return S_OK;
}
