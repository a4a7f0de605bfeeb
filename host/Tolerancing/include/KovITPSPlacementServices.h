// The tolerancing product's placement services: the anchor vector helper (numbered component 3,
// a reference vector where the geometry gives none), the Z-offset computer (6, the final offset
// of an annotation from its plane), the plane checker (7, whether a view plane suits an
// annotation along a direction) and the view geometry services (41, moving annotations to a view).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovMathTransformation.h"
#include "KovMathVector.h"
class KovITPS;
class KovITPSList;
class KovITPSView;

#define KovITPSAnchorVectorHelper_OPS(X) \
  X(HRESULT, ComputeVector, (KovITPS*, const KovMathPoint&, KovMathVector&))
KOV_HOST_INTERFACE(KovITPSAnchorVectorHelper, KovBaseUnknown)

// Compute keeps the initial offset unless the annotation's plane says otherwise; GetOffset reads
// it.
#define KovITPSZOffsetComputer_OPS(X)    \
  X(HRESULT, SetTPS, (KovITPS*))         \
  X(HRESULT, SetInitialOffset, (double)) \
  X(HRESULT, Compute, ())                \
  X(HRESULT, GetOffset, (double&))
KOV_HOST_INTERFACE(KovITPSZOffsetComputer, KovBaseUnknown)

// Run answers whether the plane (of the given view type) contains the direction and the
// annotation's anchor may be shown in it; GetResult reads the answer.
#define KovITPSPlaneChecker_OPS(X)                      \
  X(HRESULT, SetPlane, (const KovMathPlane&, int))      \
  X(HRESULT, SetTPS, (KovITPS*))                        \
  X(HRESULT, SetAnchorPoint, (const KovMathPoint&))     \
  X(HRESULT, SetDirection, (const KovMathVector&, int)) \
  X(HRESULT, Run, ())                                   \
  X(HRESULT, GetResult, (bool&))
KOV_HOST_INTERFACE(KovITPSPlaneChecker, KovBaseUnknown)

// TransferAnnotationsToView(target, annotations, mode, failed, rescale, distance): moves each
// annotation into the target view, keeping its 3D place; with rescale its 2D position is brought
// back to `distance` times the target's scale from its anchor. `failed` comes back true when an
// annotation could not be moved.
// AdjustPlaneToViewpoint(plane, transformation): turns the plane, taken through the transformation
// into the viewer's space, so that its normal faces the current 3D viewer's main viewpoint; its
// origin stays.
// InvertViewNormal turns the view over (its second direction reversed: twice restores it).
// UpdateViewGeometry(view, plane): the view takes the plane; without a plane, the plane its
// reference gives when it follows one (an axis system's own plane, else the surface's plane
// through the projection of the model origin), S_FALSE when there is none to take.
#define KovITPSViewGeometryServices_OPS(X)                                          \
  X(HRESULT, TransferAnnotationsToView,                                             \
    (KovITPSView*, KovITPSList*, int, unsigned char&, unsigned char, double))       \
  X(HRESULT, AdjustPlaneToViewpoint, (KovMathPlane&, const KovMathTransformation&)) \
  X(HRESULT, InvertViewNormal, (KovITPSView*))                                      \
  X(HRESULT, UpdateViewGeometry, (KovITPSView*, const KovMathPlane*))
KOV_HOST_INTERFACE(KovITPSViewGeometryServices, KovBaseUnknown)
