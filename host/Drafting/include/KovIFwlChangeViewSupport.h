// What the change-view-support command asks of a view: whether it may be changed, the types it
// rests on and follows, its reference, support, origin, normal, angle about its normal (degrees),
// name prefix, scale and kind (front 0, section 1, section cut 2, axonometric 3), in the order the
// command's protocol fixes. A view answers it through an extension that derives from
// KovFwlChangeViewSupportAdapter, which keeps the observers (KovINuqChangeViewSupportObservable)
// that each change is announced to. Operations 14 and 24 are reserved places of the protocol.
#pragma once

#include "KovHostInterface.h"
#include "KovListValKovString.h"
#include "KovMathPoint.h"
#include "KovMathTransformation.h"
#include "KovPathElement.h"
#include "KovUnicodeString.h"
#include "KovVar.h"

#define KovIFwlChangeViewSupport_OPS(X)                                             \
  X(HRESULT, IsModifiable, (unsigned char*))                                        \
  X(HRESULT, GetListOfTypesForSupport, (KovListValKovString&))                      \
  X(HRESULT, GetListOfTypesForReference, (KovListValKovString&))                    \
  X(HRESULT, HasReference, (unsigned char*))                                        \
  X(HRESULT, CheckReferencePath, (KovPathElement*))                                 \
  X(HRESULT, CheckReferenceElement, (const KovBaseUnknown_var&))                    \
  X(HRESULT, GetReferenceTTRS, (KovBaseUnknown_var&))                               \
  X(HRESULT, SetReference, (KovPathElement*, int))                                  \
  X(HRESULT, SetSupport, (const KovBaseUnknown_var&, const KovMathTransformation&)) \
  X(HRESULT, SetOrigin, (const KovMathPoint&, const KovMathTransformation&))        \
  X(HRESULT, GetNormalInversion, (unsigned char*))                                  \
  X(HRESULT, SetNormal, (unsigned char*))                                           \
  X(HRESULT, GetListOfIIDForOrientation, (KovListValKovString&))                    \
  X(HRESULT, Reserved14, ())                                                        \
  X(HRESULT, GetAngle, (double*))                                                   \
  X(HRESULT, SetAngle, (double))                                                    \
  X(HRESULT, IsObjectTypeValidForOrientationReference,                              \
    (const KovBaseUnknown_var&, unsigned char*))                                    \
  X(HRESULT, GetPrefix, (KovUnicodeString&))                                        \
  X(HRESULT, SetPrefix, (KovPathElement*, KovUnicodeString&))                       \
  X(HRESULT, GetScale, (double*))                                                   \
  X(HRESULT, SetScale, (double))                                                    \
  X(HRESULT, GetViewKind, (int*))                                                   \
  X(HRESULT, GetFixedZero, (unsigned int*))                                         \
  X(HRESULT, Unsupported24, ())
KOV_HOST_INTERFACE(KovIFwlChangeViewSupport, KovBaseUnknown)

// What the adapter announces to its observers: which side of the view changed.
enum KovFwlChangeViewSupportEvent : int {
  KovFwlReferenceModified = 1,
  KovFwlSupportModified = 2,
  KovFwlOriginModified = 3,
  KovFwlNormalModified = 4,
  KovFwlAngleModified = 5,
  KovFwlPrefixModified = 6,
  KovFwlScaleOrRatioModified = 7
};

// An observer of a view's changes (the change-view-support command is one).
#define KovINuqChangeViewSupportObserver_OPS(X) X(HRESULT, OnViewSupportModified, (int))
KOV_HOST_INTERFACE_BASE(KovINuqChangeViewSupportObserver, KovBaseUnknown)

// Observers are not held: an observer that goes away is forgotten.
#define KovINuqChangeViewSupportObservable_OPS(X)              \
  X(HRESULT, AddObserver, (KovINuqChangeViewSupportObserver*)) \
  X(HRESULT, RemoveObserver, (KovINuqChangeViewSupportObserver*))
KOV_HOST_INTERFACE(KovINuqChangeViewSupportObservable, KovBaseUnknown)
