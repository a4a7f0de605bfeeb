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

KovTPSUIResourcesServices* KovTPSUIResourcesServices::GetEditorUIServices() {
  kovhost::HostCall call(nullptr, "KovTPSUIResourcesServices", "GetEditorUIServices");
  auto* state = State();
  if (!state) return nullptr;
  if (call.Answer() && !call.Return<bool>()) return nullptr;
  if (!state->services) state->services.reset(new KovTPSUIResourcesServices);
  ++state->held;
  return state->services.get();
}

void KovTPSUIResourcesServices::FreeEditorUIServices(KovTPSUIResourcesServices* services) {
  kovhost::HostCall call(nullptr, "KovTPSUIResourcesServices", "FreeEditorUIServices");
  auto* state = State();
  if (state && services && services == state->services.get()) --state->held;
}

KovMathPoint KovTPSUIResourcesServices::Translate2DTo3DPoint(const KovMathPoint2D& point, const KovMathPlane& plane) {
  return plane.EvalPoint(point);
}

KovMathPoint2D KovTPSUIResourcesServices::Translate3DTo2DPoint(const KovMathPoint& point, const KovMathPlane& plane) {
  double u = 0, v = 0;
  plane.GetParams(point, u, v);
  return KovMathPoint2D(u, v);
}

HRESULT KovTPSUIResourcesServices::UpdateManagement(IUnknown* feature, KovIPyxSet* set) {
  kovhost::HostCall call(nullptr, "KovTPSUIResourcesServices", "UpdateManagement", feature, set);
  return call.Answer() ? call.Return<HRESULT>() : S_OK;
}

HRESULT KovTPSUIResourcesServices::UpdateManagement(KovTPSUIResourcesServices* services, IUnknown* feature,
                                                    KovIPyxSet* set) {
  return services ? services->UpdateManagement(feature, set) : E_FAIL;
}
