// Regenerates an annotation from its definition.
#pragma once

#include "KovHostInterface.h"

#define KovITPSAnnotationGenerator_OPS(X) X(HRESULT, Generate, ())
// The identifier is given outright, not left to the macro; code built with different values would
// not match this interface.
KOV_HOST_INTERFACE_IID(KovITPSAnnotationGenerator, KovBaseUnknown,
                       KOV_IID(0x89C449A4, 0x2CBD, 0x11D5, 0x95, 0x17, 0x00, 0x10, 0x83, 0x79, 0x31,
                               0x21))
