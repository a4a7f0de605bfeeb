// The volatile parameter factory: integer parameters that no feature holds (their value reads as
// its decimal text), one factory per host instance.
#include "KovVolatileFactory.h"

#include <string>

#include "KovHostDispatch.h"
#include "KovParameters.h"

KOV_HOST_STATICS_DEFINE(KovCkeGlobalFunctions)

namespace {
class VolatileFactory : public virtual KovBaseUnknown, public kovhost::Host<KovIParmFactory> {
 public:
  HRESULT Host_CreateInteger(const KovString& name, int value, KovIParm** parameter) override {
    if (!parameter) return E_INVALIDARG;
    *parameter = new kovhost::IntegerParameter(name.CastToCharPtr(), value);
    return *parameter ? S_OK : E_OUTOFMEMORY;
  }
};
struct VolatileFactoryState : kovhost::InstanceState {
  KovVar<VolatileFactory> factory;
};
}  // namespace

KovIParmFactory* KovCkeGlobalFunctions::Host_GetVolatileFactory() {
  auto* instance = kovhost::HostInstance::Current();
  if (!instance) return nullptr;
  VolatileFactoryState& state = instance->State<VolatileFactoryState>();
  if (!state.factory) state.factory.Attach(new VolatileFactory());
  return state.factory.Get();
}
