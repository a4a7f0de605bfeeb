// The annotation factory of an annotation set: each operation creates an annotation of its kind in
// the set's active view (without its 2D representation) and answers it with one reference.
// CreateNoa's mode 1 makes a reference (its "NoaReference" attribute true), 0 an instance.
#pragma once

#include "KovHostInterface.h"
class KovITPS;

#define KovITPSFactory_OPS(X)                      \
  X(HRESULT, CreateText, (KovITPS**))              \
  X(HRESULT, CreateFlagNote, (KovITPS**))          \
  X(HRESULT, CreateRoughness, (KovITPS**))         \
  X(HRESULT, CreateNonSemanticDatum, (KovITPS**))  \
  X(HRESULT, CreateNonSemanticTarget, (KovITPS**)) \
  X(HRESULT, CreateNonSemanticGDT, (KovITPS**))    \
  X(HRESULT, CreateWeld, (KovITPS**))              \
  X(HRESULT, CreateNoa, (KovITPS**, int))
KOV_HOST_INTERFACE(KovITPSFactory, KovBaseUnknown)
