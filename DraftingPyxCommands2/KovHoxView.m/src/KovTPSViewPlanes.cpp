// The axis system behind a toleranced surface.
#include "KovTPSViewPlanes.h"

#include "KovHoxLists.h"
#include "KovIDrwConnectorFeatureAccess.h"
#include "KovIMf3DAxisSystem.h"
#include "KovIRGE.h"
#include "KovITPSTTRSServices.h"
#include "KovITTRS.h"
#include "KovTPSLists.h"

namespace kovlib {

// Takes the first element the services list for the surface, swaps it for its underlying geometry
// when it has one, and looks for an axis system there or on a connector's target. The plane is
// assigned only after that search succeeds.
bool AxisSystemPlaneOfTTRS(KovITPSTTRSServices* services, KovITTRS* ttrs, KovMathPlane& plane) {
  if (!services || !ttrs) return false;
  KovIUnknownList* elements = nullptr;
  services->GetRGEsOfTTRS(ttrs, 1, &elements, 0);
  KovVar<KovIUnknownList> heldElements;
  // Attach takes over the reference received through the raw pointer, so the list is released on
  // each return below.
  heldElements.Attach(elements);
  KovVar<IUnknown> element = FirstItem(elements);
  if (!element) return false;
  // The element itself or, behind a drafting connector, its target.
  KovVar<KovBaseUnknown> geometry(dynamic_cast<KovBaseUnknown*>(element.Get()));
  KovBaseUnknown_var rgeGeometry;
  if (KovIRGE_var rge{geometry}) {
    rge->GetGeometry(rgeGeometry.Out());
    // An element that yields no geometry stays the candidate itself.
    if (rgeGeometry) geometry = rgeGeometry;
  }
  KovIMf3DAxisSystem_var axes(geometry);
  if (!axes)
    if (KovIDrwConnectorFeatureAccess_var connector{geometry})
      axes = KovIMf3DAxisSystem_var(connector->GetTarget());
  if (!axes) return false;
  KovMathPoint origin;
  KovMathVector u, v;
  axes->GetOrigin(origin);
  axes->GetVectors(u, v);
  plane = KovMathPlane(origin, u, v);
  return true;
}

}  // namespace kovlib
