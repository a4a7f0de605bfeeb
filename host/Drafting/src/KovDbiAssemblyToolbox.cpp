// Assembly placement of drafting objects.
#include "KovDbiAssemblyToolbox.h"

KOV_HOST_STATICS_DEFINE(KovDbiAssemblyToolbox)

HRESULT KovDbiAssemblyToolbox::Host_GetMechPartToContextTransfo(
    KovPathElement* path, KovMathTransformation& transformation) {
  if (!path) return E_INVALIDARG;
  transformation = KovMathTransformation();
  return S_OK;
}
