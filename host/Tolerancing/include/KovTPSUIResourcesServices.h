// The editor's UI services of the tolerancing product: 2D to 3D translation in an annotation
// plane and update management. Each GetEditorUIServices is balanced by one FreeEditorUIServices;
// services still held when the instance closes are reported.
#pragma once

#include "KovHostExport.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovMathPoint2D.h"
#include "KovTypes.h"

class KovBaseUnknown;
class KovIPyxSet;
class IUnknown;

class KOVHOST_API KovTPSUIResourcesServices {
 public:
  // Null when the editor has no UI services (scripted).
  static KovTPSUIResourcesServices* GetEditorUIServices();
  static void FreeEditorUIServices(KovTPSUIResourcesServices* services);

  KovMathPoint Translate2DTo3DPoint(const KovMathPoint2D& point, const KovMathPlane& plane);
  KovMathPoint2D Translate3DTo2DPoint(const KovMathPoint& point, const KovMathPlane& plane);
  HRESULT UpdateManagement(IUnknown* feature, KovIPyxSet* set);
  static HRESULT UpdateManagement(KovTPSUIResourcesServices* services, IUnknown* feature, KovIPyxSet* set);

 private:
  KovTPSUIResourcesServices() = default;
};
