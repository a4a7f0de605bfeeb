// The length magnitude and its current unit, per instance, and the host's unit codes: what a
// spinner holding a length shows and takes, and what the knowledge engine names the unit.
#include "KovParmDictionary.h"

#include "KovHostInstance.h"
#include "KovISpecObject.h"

namespace kovhost {
namespace {

// Keeps the length unit's name in the current host instance and serves it through magnitude and
// unit objects that hold no data themselves. Each request makes new objects, yet they agree
// because they read the same state. The conversion factors depend on the unit code alone, so
// renaming the unit changes no number.
struct LengthUnitState : InstanceState {
  std::string name = "MM";
  void Shutdown() override { name = "MM"; }
};

class LengthUnit : public virtual KovBaseUnknown, public Host<KovISpecObject> {
 public:
  // The name is looked up at each call, so a unit obtained earlier shows a later rename.
  HRESULT Host_GetDisplayName(KovUnicodeString& name) override {
    name = KovUnicodeString(LengthUnitName().c_str());
    return S_OK;
  }
  HRESULT Host_GetName(KovUnicodeString& name) override { return Host_GetDisplayName(name); }
};

class LengthMagnitude : public virtual KovBaseUnknown, public Host<KovIMagnitude> {
 public:
  HRESULT Host_GetCurrentUnit(KovBaseUnknown** unit) override {
    if (!unit) return E_INVALIDARG;
    *unit = new LengthUnit();
    return *unit ? S_OK : E_OUTOFMEMORY;
  }
};

}  // namespace

// Without a current instance the name is dropped.
void SetLengthUnitName(const std::string& name) {
  if (auto* instance = HostInstance::Current()) instance->State<LengthUnitState>().name = name;
}

std::string LengthUnitName() {
  auto* instance = HostInstance::Current();
  return instance ? instance->State<LengthUnitState>().name : std::string("MM");
}

// Multiply meters by the result: 0.5 m gives 500 with code 45 and 50 with code 46.
double MetersToUnitFactor(int unitCode) {
  switch (unitCode) {
    case 43:
      return 1.0;
    case 45:
      return 1000.0;
    case 46:
      return 100.0;
    case 47:
      return 0.001;
    case 48:
      return 39.370078740157;
    // These four codes share the feet factor; 2 m gives about 6.56.
    case 49:
    case 50:
    case 51:
    case 52:
      return 3.2808398950131;
    default:
      // Callers must test for 0 before dividing by the factor.
      return 0.0;
  }
}

}  // namespace kovhost

KOV_HOST_STATICS_DEFINE(KovParmDictionary)

HRESULT KovParmDictionary::Host_LengthType(KovIMagnitude** magnitude) {
  if (!magnitude) return E_INVALIDARG;
  *magnitude = new kovhost::LengthMagnitude();
  return *magnitude ? S_OK : E_OUTOFMEMORY;
}
