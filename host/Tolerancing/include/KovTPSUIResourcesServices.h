// The editor's UI services of the tolerancing product: 2D to 3D translation in an annotation
// plane and update management. Each GetEditorUIServices is balanced by one FreeEditorUIServices;
// services still held when the instance closes are reported.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovMathPoint2D.h"
#include "KovMathVector.h"
#include "KovTypes.h"

class KovBaseUnknown;
class KovIPyxSet;
class IUnknown;
class KovTPSUIResourcesServices;

// GetEditorUIServices answers null when the editor has no UI services (scripted). The services are
// no component: UpdateManagement and GetTPS3DAxis are journaled in their static form, which names
// them first. GetTPS3DAxis answers an annotation's 3D axis as a block of four vectors made with
// new[] (first, second and third direction, then the origin as a vector), which the caller frees
// with delete[]: the directions of the annotation's 2D frame turned by its angle in its plane, its
// plane's normal, and its 2D position in the plane. E_FAIL, and null in the block, for an object
// without a plane or 2D annotation.
#define KovTPSUIResourcesServices_STATICS(X, C)                                         \
  X(C, KovTPSUIResourcesServices*, GetEditorUIServices, ())                             \
  X(C, void, FreeEditorUIServices, (KovTPSUIResourcesServices*))                        \
  X(C, HRESULT, UpdateManagement, (KovTPSUIResourcesServices*, IUnknown*, KovIPyxSet*)) \
  X(C, HRESULT, GetTPS3DAxis, (KovTPSUIResourcesServices*, KovBaseUnknown*, KovMathVector**))

class KOVHOST_API KovTPSUIResourcesServices {
 public:
  KOV_HOST_STATICS(KovTPSUIResourcesServices)

  KovMathPoint Translate2DTo3DPoint(const KovMathPoint2D& point, const KovMathPlane& plane);
  KovMathPoint2D Translate3DTo2DPoint(const KovMathPoint& point, const KovMathPlane& plane);
  HRESULT UpdateManagement(IUnknown* feature, KovIPyxSet* set);
  HRESULT GetTPS3DAxis(KovBaseUnknown* drawable, KovMathVector** axis);

 private:
  KovTPSUIResourcesServices() = default;
};
