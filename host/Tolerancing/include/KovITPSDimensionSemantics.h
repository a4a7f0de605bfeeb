// The dimension services of the tolerancing product (numbered component 42). CreateDimension
// (view, selections, TTRS, semantic, dimension type, linear sub-type, definition, drafting type,
// annotation out, semantic, flag, orientation TTRS) makes a non-semantic 3D dimension
// "Dimension.N" (late type "KovTPSNonSemanticDimension") in the view, on the TTRS, measured from
// its geometry, its 2D dimension at the definition's location (its drafting type the given one)
// and its drafting view; the annotation has one reference for the caller (E_FAIL without view or
// TTRS). CreateSelectionRecord (element, index, 2D point, view, plane, info, record out, option)
// answers a new record of the pick (the caller deletes it) holding the element (the pick's TTRS)
// as its selected element; E_FAIL for a null element. GetWorkingView answers the active view of
// the current set (one reference), E_FAIL without one. RegisterDimension marks the dimension
// ("registered" in the dump), RemoveDimension deletes it from its view (a recorded change).
// GetUpgradeCandidate (dimension, candidate out) adds beside a dimension its semantic
// counterpart: "Dimension.N" of late type "KovTPSDimension" ("semantic" in the dump), same TTRS,
// attributes, value and view, its 2D dimension a copy (one reference; E_FAIL for no dimension).
// KovIPyxDimControlZ: a dimension's Z control flag ("control-z"). KovITPSDimensionTTRSAccess
// answers a dimension's TTRS (one reference).
#pragma once

#include <string>
#include <vector>

#include "KovAnn3D2DSelection.h"
#include "KovHostInterface.h"
#include "KovMathPlane.h"

class KovIView;
class KovITTRS;
class KovITPS;
class KovDimensionDefinition;

// The records a dimension is made on, first pick first.
typedef std::vector<KovAnn3D2DSelection*> KovAnnSelectionList;
KOVHOST_API std::string KovDescribeValue(const KovAnnSelectionList& list);

#define KovITPSDimensionSemantics_OPS(X)                                                \
  X(HRESULT, CreateDimension,                                                           \
    (KovIView*, const KovAnnSelectionList&, KovITTRS*, unsigned char, int, int,         \
     KovDimensionDefinition*, int, KovITPS**, unsigned char, unsigned char, KovITTRS*), \
    E_FAIL)                                                                             \
  X(HRESULT, CreateSelectionRecord,                                                     \
    (KovBaseUnknown*, int, KovMathPoint2D*, KovIView*, const KovMathPlane&, KovAnnInfo, \
     KovAnn3D2DSelection**, int),                                                       \
    E_FAIL)                                                                             \
  X(HRESULT, GetWorkingView, (KovIView**), E_FAIL)                                      \
  X(HRESULT, RegisterDimension, (KovITPS*, int), E_FAIL)                                \
  X(HRESULT, RemoveDimension, (KovITPS*), E_FAIL)                                       \
  X(HRESULT, GetUpgradeCandidate, (KovITPS*, KovITPS**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSDimensionSemantics, KovBaseUnknown)

#define KovIPyxDimControlZ_OPS(X)           \
  X(HRESULT, GetControlZ, (unsigned char&)) \
  X(HRESULT, SetControlZ, (int))
KOV_HOST_INTERFACE(KovIPyxDimControlZ, KovBaseUnknown)

#define KovITPSDimensionTTRSAccess_OPS(X) X(HRESULT, GetTTRS, (KovITTRS**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSDimensionTTRSAccess, KovBaseUnknown)

// A set's factory of views (IID {83AC7411-1500-11D4-949B-0004AC96129F}): CreateView (plane,
// type, view out) adds a view of that type (1 a front view "Front View.N") on the plane to the
// set, as the set's other view factory does (one reference for the caller).
class KovITPSView;
#define KovIPyxSetViewFactory_OPS(X) \
  X(HRESULT, CreateView, (const KovMathPlane&, int, KovITPSView**), E_FAIL)
KOV_HOST_INTERFACE_IID(KovIPyxSetViewFactory, KovBaseUnknown,
                       KOV_IID(0x83AC7411, 0x1500, 0x11D4, 0x94, 0x9B, 0x00, 0x04, 0xAC, 0x96, 0x12,
                               0x9F))

// The library that defines the records of the 3D dimension commands makes them for the host,
// which holds the pick's TTRS, the body of its geometry and the product instance it was picked in
// (either may be null; registered at that library's load; without one, the host's own records
// hold the element only).
class KovBody;
class KovIProduct;
using KovTPSSelectionRecordMaker = KovAnn3D2DSelection* (*)(KovBaseUnknown* element, KovITTRS* ttrs,
                                                            KovBody* body, KovIProduct* product,
                                                            KovMathPoint2D* point, KovAnnInfo info);
KOVHOST_API void KovTPSRegisterSelectionRecordMaker(KovTPSSelectionRecordMaker maker);
