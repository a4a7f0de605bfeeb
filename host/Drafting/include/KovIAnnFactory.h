// The drafting factories of a drafting view. The annotation-plane operator hands out the view's
// drafting factory (KovIDrwAnnotationFactory); queried for KovIAnnFactory or KovIAnnBaseFactory it
// creates 2D annotations at a point of the view's plane. Each new object has one reference for the
// caller and belongs to no annotation until it is attached (KovIPyxDrawable::SetDftAnnotation).
// A datum feature and a datum target are made at their position (the second point) with their
// leader ending at the anchor (the first point).
// CreateRoughness makes a roughness symbol at a point. CreateGDT makes a geometrical tolerance:
// in mode -1 at the second point with a leader ending at the first, the leader answered as its
// first object; in mode -2 at the second point without leader (no first object). CreateWeld
// makes a weld symbol at a point, on a drafting linkable element (or none), with one leader from
// its position (the last argument is the weld's variant, 0).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovUnicodeString.h"

#define KovIDrwAnnotationFactory_OPS(X)
KOV_HOST_INTERFACE(KovIDrwAnnotationFactory, KovBaseUnknown)

#define KovIAnnBaseFactory_OPS(X) \
  X(HRESULT, CreateText, (KovBaseUnknown**, double, double, const KovUnicodeString&))
KOV_HOST_INTERFACE(KovIAnnBaseFactory, KovBaseUnknown)

#define KovIAnnFactory_OPS(X)                                                                      \
  X(HRESULT, CreateDatumFeature, (const KovMathPoint2D&, const KovMathPoint2D&, KovBaseUnknown**)) \
  X(HRESULT, CreateDatumTarget, (const KovMathPoint2D&, const KovMathPoint2D&, KovBaseUnknown**))  \
  X(HRESULT, CreateRoughness, (const KovMathPoint2D&, KovBaseUnknown**))                           \
  X(HRESULT, CreateGDT,                                                                            \
    (int, const KovMathPoint2D&, const KovMathPoint2D&, KovBaseUnknown**, KovBaseUnknown**))       \
  X(HRESULT, CreateWeld, (const KovMathPoint2D&, KovBaseUnknown**, KovBaseUnknown*, int))
KOV_HOST_INTERFACE(KovIAnnFactory, KovBaseUnknown)

// The leader a tolerance is made with (CreateGDT's first object): SetDimensionMode with 5 makes
// it leave the tolerance along the extension line of the dimension the tolerance stands on.
#define KovIAnnGDTLeader_OPS(X) X(HRESULT, SetDimensionMode, (int))
KOV_HOST_INTERFACE(KovIAnnGDTLeader, KovBaseUnknown)
