// Leaders of annotations (numbered component 27). RemoveLeaderLink unties a leader's end from
// what it was linked to. AddLeader draws a new leader from a 2D annotation to an anchor of its
// view's plane, with an end symbol. BuildBaseSurfaceSymbol makes the representation of an
// annotation's base-surface symbol (the caller destroys it). GetViewName names a view after the
// element a reference geometric element points to (the context is the caller's: the stand-in
// does not read it). OffsetFromDimension (dimension, 2D
// point, two values out) offsets an annotation from a picked dimension. CreateDimensionVisu
// (annotation, feature, elements, visualisation out, leader or null) shows an annotation as a
// dimension of the elements: the visualisation (one reference for the caller) is a 2D dimension
// that follows what it is given to follow. CanCreateDimensionVisu (picked path, annotation, flag,
// object out) answers whether the geometry a path ends on can carry such a visualisation: S_OK
// with the toleranced surface standing for it (the 3D reference of a link; one reference for the
// caller), E_FAIL without an annotation, when the path holds no geometry or for anything else.
// DetachAnnotation (drawable) detaches an annotation from its master: its position and
// orientation links that follow another annotation are cut (recorded), those to a toleranced
// surface stay. AddLeaderAtLeaderPoint (2D annotation, leader, point index, anchor, new leader
// out) branches a new leader of the leader's annotation, with its end symbol, ending at the anchor
// (one reference for the caller); E_INVALIDARG for a leader of no annotation. ResetAnnotation and
// ResetLeaderLink are recorded: ResetLeaderLink (leader) and ResetAnnotation (drawable) bring a
// leader's link or an annotation detached from its master back to their unlinked state before
// RemoveLeaderLink or after DetachAnnotation.
// EndCreation closes an annotation's creation. IsZOffsetNeeded (annotation, TTRS, view normal,
// drafting type, flag out) answers whether a new dimension takes its offset from the annotation
// plane: the flag is set (a script may answer otherwise).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"
class KovIPyxDrawable;
class KovIDftAnnotation;
class KovIDrwDimDimension;
class KovIDftLeader;
class KovPathElement;
class KovIUnknownList;
class KovMathPoint2D;
class KovITPS;
class KovRep;
class KovIRGE;
class KovPathElement;
class KovITPSNoaTemplate;
class KovITTRS;
class KovMathVector;

#define KovITPSLeaderBuilder_OPS(X)                                                          \
  X(HRESULT, UpdateAfterChange, (KovIPyxDrawable*, int))                                     \
  X(HRESULT, DetachAnnotation, (KovIPyxDrawable*))                                           \
  X(HRESULT, RemoveLeaderLink, (KovBaseUnknown*))                                            \
  X(HRESULT, AddLeader, (KovIDftAnnotation*, const KovMathPoint2D&, int))                    \
  X(HRESULT, BuildBaseSurfaceSymbol, (KovITPS*, KovRep**, int))                              \
  X(HRESULT, GetViewName, (KovBaseUnknown*, KovIRGE*, KovUnicodeString&))                    \
  X(HRESULT, OffsetFromDimension, (KovIDrwDimDimension*, KovMathPoint2D&, double*, double*)) \
  X(HRESULT, CreateDimensionVisu,                                                            \
    (KovITPS*, KovBaseUnknown*, KovIUnknownList*, KovBaseUnknown**, KovIDftLeader*))         \
  X(HRESULT, CanCreateDimensionVisu, (KovPathElement*, KovITPS*, int, KovBaseUnknown**))     \
  X(HRESULT, AddLeaderAtLeaderPoint,                                                         \
    (KovIDftAnnotation*, KovBaseUnknown*, int, const KovMathPoint2D&, KovBaseUnknown**))     \
  X(HRESULT, ResetAnnotation, (KovIPyxDrawable*))                                            \
  X(HRESULT, ResetLeaderLink, (KovBaseUnknown*))                                             \
  X(HRESULT, EndCreation, (KovITPS*))                                                        \
  X(HRESULT, InstantiateNoa, (KovITPSNoaTemplate*, KovITPSNoaTemplate*))                     \
  X(HRESULT, IsZOffsetNeeded, (KovITPS*, KovITTRS*, const KovMathVector&, int, unsigned char&))
KOV_HOST_INTERFACE(KovITPSLeaderBuilder, KovBaseUnknown)
