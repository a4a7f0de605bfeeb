// The knowledge engine's dictionary of magnitudes. LengthType answers the length magnitude (one
// reference for the caller); its GetCurrentUnit answers the unit lengths are shown in (one
// reference), whose KovISpecObject::GetDisplayName is the unit's name: "MM" unless the instance
// was given another one (SetLengthUnitName, the scenario's `length-unit NAME`).
#pragma once

#include <string>

#include "KovHostExport.h"
#include "KovHostInterface.h"

#define KovIMagnitude_OPS(X) X(HRESULT, GetCurrentUnit, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIMagnitude, KovBaseUnknown)

#define KovParmDictionary_STATICS(X, C) X(C, HRESULT, LengthType, (KovIMagnitude**))
class KOVHOST_API KovParmDictionary {
 public:
  KOV_HOST_STATICS(KovParmDictionary)
};

namespace kovhost {
// The name of the length unit of the open instance ("MM" when none was given).
KOVHOST_API void SetLengthUnitName(const std::string& name);
KOVHOST_API std::string LengthUnitName();
// The factor from meters to the unit of a unit code (43 meter ... 52 feet and inches), 0 for a
// code the host does not know.
KOVHOST_API double MetersToUnitFactor(int unitCode);
}  // namespace kovhost
