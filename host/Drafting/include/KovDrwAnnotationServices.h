// Services of the drafting base on 2D annotations: locks, and the current drafting style of a
// style type ("Text" ...), with the conversion of a style's leader symbol name to its number.
#pragma once

#include <map>
#include <string>

#include "KovHostExport.h"
#include "KovTypes.h"
#include "KovUnicodeString.h"

class KovIAnnLockAccess;
class KovBaseUnknown;
class KovIDftStyle;

class KOVHOST_API KovDrwAnnotationServices {
 public:
  // True when the annotation is locked (a test locks one with kovhost::SetAnnotationLocked).
  static bool IsAnnotationLocked(KovIAnnLockAccess* annotation);
  // The current style of a style type, one reference for the caller; E_FAIL when the standard
  // has no style of that type.
  static HRESULT GetCurrentStyle(const KovUnicodeString& styleType, KovIDftStyle*& style);
};

// The symbol number of a leader end symbol name of the drafting standard ("None" 0, "Arrow" 1,
// "FilledArrow" 2, "Dot" 3, "Cross" 4, "Slash" 5, "Circle" 6); E_FAIL, the symbol untouched, for
// another name.
KOVHOST_API HRESULT GetSymbolTypeFromStandardEnum(const KovUnicodeString& value, int& symbol);

namespace kovhost {
KOVHOST_API void SetAnnotationLocked(KovBaseUnknown* annotation, bool locked = true);
// The styles of the open instance: "Text" starts with "Leader.Symbol" = "Arrow". A test replaces
// a style type's attributes or takes the style type away.
KOVHOST_API void SetCurrentStyle(const std::string& styleType, const std::map<std::string, std::string>& attributes);
KOVHOST_API void RemoveCurrentStyle(const std::string& styleType);
}
