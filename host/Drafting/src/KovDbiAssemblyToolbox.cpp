// Assembly placement of drafting objects.
#include "KovDbiAssemblyToolbox.h"

#include <any>

#include "KovHostInterface.h"

HRESULT KovDbiAssemblyToolbox::GetMechPartToContextTransfo(KovPathElement* path,
                                                          KovMathTransformation& transformation) {
  kovhost::HostCall call(nullptr, "KovDbiAssemblyToolbox", "GetMechPartToContextTransfo", path);
  if (const kovhost::ScriptedAnswer* answer = call.Answer()) {
    if (!answer->outputs.empty())
      if (auto* scripted = std::any_cast<KovMathTransformation>(&answer->outputs[0])) transformation = *scripted;
    return call.Return<HRESULT>();
  }
  if (!path) return E_INVALIDARG;
  transformation = KovMathTransformation();
  return S_OK;
}
