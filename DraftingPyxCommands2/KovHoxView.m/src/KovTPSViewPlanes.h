// The plane of the axis system behind a toleranced surface: what a view made on an axis system,
// or a locked view's reference, rests on. The surface's first geometric element is the axis
// system, or a drafting connector whose target is one.
#pragma once

#include "KovMathPlane.h"

class KovITPSTTRSServices;
class KovITTRS;

namespace kovlib {

// True with the plane of the axis system's origin and first two directions; false (the plane
// untouched) when the surface has no axis system behind it or the services are missing.
bool AxisSystemPlaneOfTTRS(KovITPSTTRSServices* services, KovITTRS* ttrs, KovMathPlane& plane);

}  // namespace kovlib
