// The editor's UI services: one object per open instance, handed out and given back.
#include "KovTPSUIResourcesServices.h"

#include "KovHostInterface.h"
#include "KovIPyxSet.h"

namespace {
struct UIServicesState : kovhost::InstanceState {
  std::unique_ptr<KovTPSUIResourcesServices> services;
  int held = 0;
  void Shutdown() override {
    if (held != 0)
      kovhost::HostInstance::Current()->GetAccounting().AddError(
          "editor UI services held " + std::to_string(held) + " time(s) more than given back");
  }
};
UIServicesState* State() {
  auto* instance = kovhost::HostInstance::Current();
  return instance ? &instance->State<UIServicesState>() : nullptr;
}
}  // namespace

KOV_HOST_STATICS_DEFINE(KovTPSUIResourcesServices)

KovTPSUIResourcesServices* KovTPSUIResourcesServices::Host_GetEditorUIServices() {
  auto* state = State();
  if (!state) return nullptr;
  if (!state->services) state->services.reset(new KovTPSUIResourcesServices);
  ++state->held;
  return state->services.get();
}

void KovTPSUIResourcesServices::Host_FreeEditorUIServices(KovTPSUIResourcesServices* services) {
  auto* state = State();
  if (state && services && services == state->services.get()) --state->held;
}

KovMathPoint KovTPSUIResourcesServices::Translate2DTo3DPoint(const KovMathPoint2D& point,
                                                             const KovMathPlane& plane) {
  return plane.EvalPoint(point);
}

KovMathPoint2D KovTPSUIResourcesServices::Translate3DTo2DPoint(const KovMathPoint& point,
                                                               const KovMathPlane& plane) {
  double u = 0, v = 0;
  plane.GetParams(point, u, v);
  return KovMathPoint2D(u, v);
}

HRESULT KovTPSUIResourcesServices::UpdateManagement(IUnknown* feature, KovIPyxSet* set) {
  return UpdateManagement(this, feature, set);
}

HRESULT KovTPSUIResourcesServices::Host_UpdateManagement(KovTPSUIResourcesServices* services,
                                                         IUnknown*, KovIPyxSet*) {
  return services ? S_OK : E_FAIL;
}
