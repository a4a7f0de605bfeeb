// The attachment points of an annotation (numbered component 5): given an annotation (and
// optionally a geometry it is attached to), Compute finds the points other elements may attach
// to; GetPoints hands out a new point set the caller deletes, GetPointsRep a new representation of
// them the caller destroys.
#pragma once

#include "KovHostInterface.h"
#include "KovMathSetOfPoints.h"
class KovITPS;
class KovRep;

class KovMathPlane;

#define KovITPSAttachmentPointsBuilder_OPS(X)           \
  X(HRESULT, SetTPS, (KovITPS*))                        \
  X(HRESULT, SetRGE, (KovBaseUnknown*))                 \
  X(HRESULT, SetReference, (KovMathPlane*))             \
  X(HRESULT, Compute, (), E_FAIL)                       \
  X(HRESULT, GetPoints, (KovMathSetOfPoints**), E_FAIL) \
  X(HRESULT, GetPointsRep, (KovRep**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSAttachmentPointsBuilder, KovBaseUnknown)
