// Leaders of annotations (numbered component 27). RemoveLeaderLink unties a leader's end from
// what it was linked to. AddLeader draws a new leader from a 2D annotation to an anchor of its
// view's plane, with an end symbol.
#pragma once

#include "KovHostInterface.h"
class KovIPyxDrawable;
class KovIDftAnnotation;
class KovMathPoint2D;

#define KovITPSLeaderBuilder_OPS(X) \
  X(HRESULT, UpdateAfterChange, (KovIPyxDrawable*, int)) \
  X(HRESULT, DetachAnnotation, (KovIPyxDrawable*)) \
  X(HRESULT, RemoveLeaderLink, (KovBaseUnknown*)) \
  X(HRESULT, AddLeader, (KovIDftAnnotation*, const KovMathPoint2D&, int))
KOV_HOST_INTERFACE(KovITPSLeaderBuilder, KovBaseUnknown)
