// The editor's UI services of the tolerancing product: 2D to 3D translation in an annotation
// plane and update management. Each GetEditorUIServices is balanced by one FreeEditorUIServices;
// services still held when the instance closes are reported.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovMathPoint2D.h"
#include "KovTypes.h"

class KovBaseUnknown;
class KovIPyxSet;
class IUnknown;
class KovTPSUIResourcesServices;

// GetEditorUIServices answers null when the editor has no UI services (scripted). The services are
// no component: UpdateManagement is journaled in its static form, which names them first.
#define KovTPSUIResourcesServices_STATICS(X, C)                  \
  X(C, KovTPSUIResourcesServices*, GetEditorUIServices, ())      \
  X(C, void, FreeEditorUIServices, (KovTPSUIResourcesServices*)) \
  X(C, HRESULT, UpdateManagement, (KovTPSUIResourcesServices*, IUnknown*, KovIPyxSet*))

class KOVHOST_API KovTPSUIResourcesServices {
 public:
  KOV_HOST_STATICS(KovTPSUIResourcesServices)

  KovMathPoint Translate2DTo3DPoint(const KovMathPoint2D& point, const KovMathPlane& plane);
  KovMathPoint2D Translate3DTo2DPoint(const KovMathPoint& point, const KovMathPlane& plane);
  HRESULT UpdateManagement(IUnknown* feature, KovIPyxSet* set);

 private:
  KovTPSUIResourcesServices() = default;
};
