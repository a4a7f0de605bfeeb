// A toleranced surface: a tree of component surfaces ending in reference geometric elements.
#pragma once

#include "KovHostInterface.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovMathVector.h"

// GetReferenceGeometry answers a new object (KovITTRSReferenceGeometry) for the caller to release:
// the origin and normal of a plane (type 2), the origin and direction of a line (type 1). Its
// plane query fills a plane for a planar face (its plane), for a sketch line (the plane through
// the line across its sketch) and for an axis system (its first two directions), and answers
// E_FAIL for any other geometry. GetParentTTRS answers the TTRS it is a component of (the first
// one that took it), E_FAIL when none. GetRGEList answers a new list for the caller holding its
// components in order: the component TTRS of a composite TTRS, the reference geometric elements
// (KovIRGE) of an elementary one. IsMultiple answers 1 for a TTRS that stands for several alike
// surfaces (a pattern, "multiple"), else 0. AddTTRS makes the given TTRS one more component of
// this one (a recorded change): the TTRS of a curve takes each TTRS the curve was extended by.
class KovIUnknownList;
#define KovITTRS_OPS(X)                                \
  X(HRESULT, GetParentTTRS, (KovITTRS**))              \
  X(HRESULT, GetGeometryType, (int&), S_OK)            \
  X(HRESULT, GetReferenceGeometry, (KovBaseUnknown**)) \
  X(HRESULT, GetRGEList, (KovIUnknownList**), E_FAIL)  \
  X(int, IsMultiple, ())                               \
  X(HRESULT, AddTTRS, (KovITTRS*), E_FAIL)
KOV_HOST_INTERFACE(KovITTRS, KovBaseUnknown)

#define KovITTRSReferenceGeometry_OPS(X)                             \
  X(HRESULT, GetOriginAndDirection, (KovMathPoint&, KovMathVector&)) \
  X(HRESULT, GetPlane, (KovMathPlane&), E_FAIL)
KOV_HOST_INTERFACE(KovITTRSReferenceGeometry, KovBaseUnknown)
