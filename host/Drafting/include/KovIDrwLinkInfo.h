// The link of a leader end or of an annotation's position to an element: the element (a drafting
// element or a 3D reference), the object that element stands for, the linked 3D object, and the
// point of the link in the annotation plane. A link on a leader end is also that end's extremity
// information. CheckLink answers S_OK while the element is there.
#pragma once

#include "KovHostInterface.h"
#include "KovIDrwLeader.h"
#include "KovMathPoint2D.h"

#define KovIDrwLinkInfo_OPS(X)                                      \
  X(HRESULT, GetElement, (KovBaseUnknown**))                        \
  X(HRESULT, GetElementObject, (KovBaseUnknown*, KovBaseUnknown**)) \
  X(HRESULT, GetLinkedObject, (KovBaseUnknown**))                   \
  X(HRESULT, SetElement, (KovBaseUnknown*, int, int))               \
  X(HRESULT, SetPoint, (const KovMathPoint2D&, int))                \
  X(HRESULT, GetPoint, (KovMathPoint2D&))                           \
  X(HRESULT, CheckLink, ())
KOV_HOST_INTERFACE(KovIDrwLinkInfo, KovBaseUnknown)

// The kinds of associative link a leader's associativity manager makes
// (KovIAnnAssociativityManager).
#define KovIDrwAssociativePosition_OPS(X) X(HRESULT, GetPoint, (KovMathPoint2D&), E_FAIL)
KOV_HOST_INTERFACE(KovIDrwAssociativePosition, KovBaseUnknown)
#define KovIDrwAssociativeOrientation_OPS(X)
KOV_HOST_INTERFACE(KovIDrwAssociativeOrientation, KovBaseUnknown)
