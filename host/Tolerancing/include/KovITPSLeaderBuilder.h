// Leaders of annotations (numbered component 27). RemoveLeaderLink unties a leader's end from
// what it was linked to. AddLeader draws a new leader from a 2D annotation to an anchor of its
// view's plane, with an end symbol. BuildBaseSurfaceSymbol makes the representation of an
// annotation's base-surface symbol (the caller destroys it). GetViewName names a view after the
// element a reference geometric element points to (the context is the caller's: the stand-in
// does not read it). OffsetFromDimension (dimension, 2D
// point, two values out) offsets an annotation from a picked dimension. CreateDimensionVisu
// (annotation, feature, elements, visualisation out, 0) shows an annotation as a dimension of the
// elements: the visualisation (one reference for the caller) is a 2D dimension that follows what
// it is given to follow.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"
class KovIPyxDrawable;
class KovIDftAnnotation;
class KovIDrwDimDimension;
class KovIUnknownList;
class KovMathPoint2D;
class KovITPS;
class KovRep;
class KovIRGE;

#define KovITPSLeaderBuilder_OPS(X)                                                          \
  X(HRESULT, UpdateAfterChange, (KovIPyxDrawable*, int))                                     \
  X(HRESULT, DetachAnnotation, (KovIPyxDrawable*))                                           \
  X(HRESULT, RemoveLeaderLink, (KovBaseUnknown*))                                            \
  X(HRESULT, AddLeader, (KovIDftAnnotation*, const KovMathPoint2D&, int))                    \
  X(HRESULT, BuildBaseSurfaceSymbol, (KovITPS*, KovRep**, int))                              \
  X(HRESULT, GetViewName, (KovBaseUnknown*, KovIRGE*, KovUnicodeString&))                    \
  X(HRESULT, OffsetFromDimension, (KovIDrwDimDimension*, KovMathPoint2D&, double*, double*)) \
  X(HRESULT, CreateDimensionVisu,                                                            \
    (KovITPS*, KovBaseUnknown*, KovIUnknownList*, KovBaseUnknown**, int))                    \
  X(HRESULT, EndCreation, (KovITPS*))
KOV_HOST_INTERFACE(KovITPSLeaderBuilder, KovBaseUnknown)
