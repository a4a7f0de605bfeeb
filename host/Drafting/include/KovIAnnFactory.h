// The drafting factories of a drafting view. The annotation-plane operator hands out the view's
// drafting factory (KovIDrwAnnotationFactory); queried for KovIAnnFactory or KovIAnnBaseFactory it
// creates 2D annotations at a point of the view's plane. Each new object has one reference for the
// caller and belongs to no annotation until it is attached (KovIPyxDrawable::SetDftAnnotation).
// A datum feature and a datum target are made at their position (the second point) with their
// leader ending at the anchor (the first point).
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
  X(HRESULT, CreateRoughness, (KovBaseUnknown**, double, double))                                  \
  X(HRESULT, CreateGDT, (KovBaseUnknown**, double, double))                                        \
  X(HRESULT, CreateWeld, (KovBaseUnknown**, double, double))
KOV_HOST_INTERFACE(KovIAnnFactory, KovBaseUnknown)
