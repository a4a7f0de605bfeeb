// Services of the drafting base on 2D annotations: locks, and the current drafting style of a
// style type ("Text" ...), with the conversion of a style's leader symbol name to its number.
#pragma once

#include <map>
#include <string>

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovTypes.h"
#include "KovUnicodeString.h"

class KovIAnnLockAccess;
class KovIDrwText;
class KovIDftDatumTarget;
class KovMathPoint2D;
class KovBaseUnknown;
class KovIDftStyle;
class KovPathElement;

// IsAnnotationLocked: no annotation is locked unless a script says so
// ("KovDrwAnnotationServices::IsAnnotationLocked"). GetCurrentStyle answers the current style of
// a style type, one reference for the caller; E_FAIL when the standard has no style of that type.
// GetSymbolTypeFromStandardEnum answers the symbol number of a leader end symbol name of the
// drafting standard ("None" 0, "Arrow" 1, "FilledArrow" 2, "Dot" 3, "Cross" 4, "Slash" 5,
// "Circle" 6); E_FAIL, the symbol untouched, for another name. InitializeTextOnDatumTarget lays a
// text out on a datum target it points at (from a point of the target): the text takes the
// target's text; E_INVALIDARG without either. GetProjectingModeOnDimensionFromPath answers, for
// a path ending at a dimension (a pick's point after it is passed by), the projecting mode the
// designer's latest pick carries (a KovDbcAssocInfosDim; 0 when it carries none); E_FAIL, the mode
// untouched, for any other path.
#define KovDrwAnnotationServices_STATICS(X, C)                                  \
  X(C, bool, IsAnnotationLocked, (KovIAnnLockAccess*), false)                   \
  X(C, HRESULT, GetCurrentStyle, (const KovUnicodeString&, KovIDftStyle*&))     \
  X(C, HRESULT, GetSymbolTypeFromStandardEnum, (const KovUnicodeString&, int&)) \
  X(C, HRESULT, InitializeTextOnDatumTarget,                                    \
    (KovIDrwText*, KovIDftDatumTarget*, const KovMathPoint2D&))                 \
  X(C, HRESULT, GetProjectingModeOnDimensionFromPath, (KovPathElement*, int&))

class KOVHOST_API KovDrwAnnotationServices {
 public:
  KOV_HOST_STATICS(KovDrwAnnotationServices)
};

// The drafting base offers the conversion as a function of its own.
inline HRESULT GetSymbolTypeFromStandardEnum(const KovUnicodeString& value, int& symbol) {
  return KovDrwAnnotationServices::GetSymbolTypeFromStandardEnum(value, symbol);
}

namespace kovhost {
// The styles of the open instance: "Text" starts with "Leader.Symbol" = "Arrow". A test replaces
// a style type's attributes.
KOVHOST_API void SetCurrentStyle(const std::string& styleType,
                                 const std::map<std::string, std::string>& attributes);
}  // namespace kovhost
