// The multi-context services: GetMCXElement answers the element that stands for a piece of
// geometry in the context it is shown in (one reference). The stand-in's geometry is shown in
// its own part only: it answers E_FAIL and no element, unless a script says otherwise.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

#define KovIPyxMCXServices_OPS(X) \
  X(HRESULT, GetMCXElement, (KovBaseUnknown*, KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIPyxMCXServices, KovBaseUnknown)

// A new instance of the services (one reference), E_FAIL when it cannot be made.
KOVHOST_API HRESULT CreateKovIPyxMCXServices(KovIPyxMCXServices** services);
