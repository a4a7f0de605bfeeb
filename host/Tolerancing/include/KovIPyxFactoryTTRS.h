// The tolerancing product's TTRS factory (Pyx component 76): one toleranced surface over the
// elements of a selection (paths, or the objects themselves). CreateTTRS(selection, &ttrs, type,
// agent argument, creation mode, silent, 0, 0) answers S_OK with a new TTRS the caller owns, or
// E_FAIL with none when the selection is empty or one of its elements is no geometry that can
// carry a TTRS. The type is recorded, never read.
#pragma once

#include "KovHostInterface.h"

class KovITTRS;
class KovSO;

#define KovIPyxFactoryTTRS_OPS(X) \
  X(HRESULT, CreateTTRS, (KovSO*, KovITTRS**, int, void*, int, unsigned char, int, int), E_FAIL)
KOV_HOST_INTERFACE(KovIPyxFactoryTTRS, KovBaseUnknown)
