// The annotation-plane operator (numbered component 25). ComputeAnchor gives the 3D anchor and
// reference vector of picked geometry (the last picked value counts); ComputeAnchorWithHelper asks
// the anchor vector helper for a usable vector; ComputeAnchorWithPlaneChecker (checker, annotation,
// anchor, vector type, vector, flag, Z out, 2D point out, 2D direction out) expresses the anchor in
// the plane the checker was given: its signed distance, its 2D point and the vector's unit 2D
// direction ((1, 0) for a vector normal to the plane); RunAnnotPlaneOperator chooses the view of an
// annotation (the active view when the reference vector is normal to it, or lies in it for a vector
// of kind 1, else a view of the set whose plane is normal to the vector, else a new one through the
// model origin), moves the
// annotation into it and answers the view's drafting factory, the Z offset and 2D anchor of the
// anchor point in the view, a 2D direction and a status (4: the creation is abandoned).
// FinalizeTPS may replace the annotation it is given.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint.h"
#include "KovMathPoint2D.h"
#include "KovMathTransformation.h"
#include "KovMathVector.h"
#include "KovMathVector2D.h"
class KovITPS;
class KovITPSView;
class KovSO;
class KovIDrwAnnotationFactory;
class KovITPSAnchorVectorHelper;
class KovITPSPlaneChecker;

#define KovITPSAnnotationPlaneOperator_OPS(X)                                                      \
  X(HRESULT, FinalizeTPS, (KovITPS**, int))                                                        \
  X(HRESULT, ComputeAnchor,                                                                        \
    (KovSO*, const KovMathTransformation&, KovMathPoint&, int&, KovMathVector&))                   \
  X(HRESULT, ComputeAnchorWithHelper,                                                              \
    (KovITPSAnchorVectorHelper*, KovITPS*, KovMathPoint&, int&, KovMathVector&))                   \
  X(HRESULT, ComputeAnchorWithPlaneChecker,                                                        \
    (KovITPSPlaneChecker*, KovITPS*, KovMathPoint&, int&, KovMathVector&, unsigned char, double&,  \
     KovMathPoint2D&, KovMathVector2D&))                                                           \
  X(HRESULT, RunAnnotPlaneOperator,                                                                \
    (KovBaseUnknown*, const KovMathPoint&, int&, const KovMathVector&, unsigned char,              \
     KovIDrwAnnotationFactory**, double&, KovMathVector2D&, KovMathPoint2D&, int&, KovITPSView**)) \
  X(HRESULT, UpdateAnnotation, (KovBaseUnknown*))
KOV_HOST_INTERFACE(KovITPSAnnotationPlaneOperator, KovBaseUnknown)
