// The library's TTRS factory as other libraries see it: the component "KovTPSFactoryTTRS",
// created by name from the class dictionary, turns a selection of geometry into a toleranced
// surface without running a command, and hands an argument to the host's TTRS factory services.
#pragma once

#include "KovHostInterface.h"

class KovITTRS;
class KovSO;

// CallTTRSFactoryServices(argument): the services' answer, E_UNEXPECTED without them.
// CreateTTRS(selection, &ttrs, creation mode, agent argument, silent): S_OK with a TTRS the
// caller owns; E_FAIL without a selection or when no TTRS could be made (with the host error
// "KovTPSUI.TPSInvalidGeometric" unless silent), E_INVALIDARG without an output, E_UNEXPECTED
// without the host's factory.
#define KovITPSFactoryTTRS_OPS(X)              \
  X(HRESULT, CallTTRSFactoryServices, (void*)) \
  X(HRESULT, CreateTTRS, (KovSO*, KovITTRS**, int, void*, unsigned char))
KOV_INTERFACE_CLASS(KovITPSFactoryTTRS, KovBaseUnknown,
                    KOV_IID(0x1CCAB050, 0x25EA, 0x11D6, 0xBE, 0x25, 0x00, 0x03, 0x47, 0x9B, 0x3D,
                            0xF7))
