// The factories of toleranced surfaces and of reference geometric elements that the editor's
// context services hand out (KovITPSContextServices::GetTTRSFactory) with the product they work
// in: what they make joins the product's annotation set, and every change they make is a recorded
// one. CreateTTRS answers a new TTRS of the given name and geometry type, without components;
// SetComponents gives a TTRS its components in order (TTRS or RGE). CreateRGE answers a new RGE
// on the geometry; SetGeometry points an RGE to other geometry. CreateTTRSFromList answers a new
// TTRS ("TTRS.N") whose components are the listed TTRS, in order (E_FAIL for an empty list or an
// entry that is no TTRS); it is a feature (KovISpecObject).
#pragma once

#include "KovHostInterface.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovUnicodeString.h"

class KovITTRS;
class KovIRGE;

#define KovITTRSFactory_OPS(X)                                                \
  X(HRESULT, CreateTTRS, (const KovUnicodeString&, int, KovITTRS**))          \
  X(HRESULT, SetComponents, (KovITTRS*, const KovListValKovBaseUnknown_var&)) \
  X(HRESULT, CreateTTRSFromList, (const KovListValKovBaseUnknown_var&, KovITTRS**, int), E_FAIL)
KOV_HOST_INTERFACE(KovITTRSFactory, KovBaseUnknown)

#define KovIRGEFactory_OPS(X)                         \
  X(HRESULT, CreateRGE, (KovBaseUnknown*, KovIRGE**)) \
  X(HRESULT, SetGeometry, (KovIRGE*, KovBaseUnknown*))
KOV_HOST_INTERFACE(KovIRGEFactory, KovBaseUnknown)
