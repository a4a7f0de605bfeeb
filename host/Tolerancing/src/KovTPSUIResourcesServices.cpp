// The editor's UI services: one object per open instance, handed out and given back.
#include "KovTPSUIResourcesServices.h"

#include <cmath>
#include <numbers>

#include "KovHostInterface.h"
#include "KovIDftAnnotation.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxSet.h"
#include "KovITPSGraphicAccess.h"

namespace {
// Kept per host instance. `held` counts gets less frees, so at shutdown anything but zero is
// reported, a negative count from surplus frees included.
struct UIServicesState : kovhost::InstanceState {
  std::unique_ptr<KovTPSUIResourcesServices> services;
  int held = 0;
  void Shutdown() override {
    if (held != 0)
      kovhost::HostInstance::Current()->GetAccounting().AddError(
          "editor UI services held " + std::to_string(held) + " time(s) more than given back");
  }
};
// Null when no host instance is current, so callers test it before use.
UIServicesState* State() {
  auto* instance = kovhost::HostInstance::Current();
  return instance ? &instance->State<UIServicesState>() : nullptr;
}
}  // namespace

KOV_HOST_STATICS_DEFINE(KovTPSUIResourcesServices)

KovTPSUIResourcesServices* KovTPSUIResourcesServices::Host_GetEditorUIServices() {
  auto* state = State();
  if (!state) return nullptr;
  // Made on the first get and owned here until the state goes: a free lowers the count but never
  // deletes. Two gets and one free leave the same object with `held` at 1.
  if (!state->services) state->services.reset(new KovTPSUIResourcesServices);
  ++state->held;
  return state->services.get();
}

void KovTPSUIResourcesServices::Host_FreeEditorUIServices(KovTPSUIResourcesServices* services) {
  auto* state = State();
  // Null or a pointer other than this instance's own object leaves the count untouched.
  if (state && services && services == state->services.get()) --state->held;
}

KovMathPoint KovTPSUIResourcesServices::Translate2DTo3DPoint(const KovMathPoint2D& point,
                                                             const KovMathPlane& plane) {
  return plane.EvalPoint(point);
}

// Only the two in-plane parameters come back, so a point off the plane is not restored by
// Translate2DTo3DPoint.
KovMathPoint2D KovTPSUIResourcesServices::Translate3DTo2DPoint(const KovMathPoint& point,
                                                               const KovMathPlane& plane) {
  double u = 0, v = 0;
  plane.GetParams(point, u, v);
  return KovMathPoint2D(u, v);
}

HRESULT KovTPSUIResourcesServices::UpdateManagement(IUnknown* feature, KovIPyxSet* set) {
  return UpdateManagement(this, feature, set);
}

// Neither the feature nor the set is looked at; null for either still gives S_OK.
HRESULT KovTPSUIResourcesServices::Host_UpdateManagement(KovTPSUIResourcesServices* services,
                                                         IUnknown*, KovIPyxSet*) {
  return services ? S_OK : E_FAIL;
}

HRESULT KovTPSUIResourcesServices::GetTPS3DAxis(KovBaseUnknown* drawable, KovMathVector** axis) {
  return GetTPS3DAxis(this, drawable, axis);
}

// On success the caller receives a new array of four vectors, to be released with delete[]: the
// annotation's two turned in-plane directions, the plane's normal, and its position. Every failure
// past the first check leaves `*axis` null.
HRESULT KovTPSUIResourcesServices::Host_GetTPS3DAxis(KovTPSUIResourcesServices* services,
                                                     KovBaseUnknown* drawable,
                                                     KovMathVector** axis) {
  if (!axis) return E_INVALIDARG;
  *axis = nullptr;
  KovITPSGraphicAccess_var access(drawable);
  KovIPyxDrawable_var pyx(drawable);
  if (!services || !access || !pyx) return E_FAIL;
  KovMathPlane* plane = nullptr;
  if (FAILED(access->GetPlane(&plane)) || !plane) return E_FAIL;
  // The plane handed out is ours to delete; copying it first lets the later returns leave without
  // leaking it.
  const KovMathPlane held = *plane;
  delete plane;
  KovBaseUnknown_var dft;
  if (FAILED(pyx->GetDftAnnotation(dft.Out())) || !dft) return E_FAIL;
  KovIDftAnnotation_var annotation(dft);
  if (!annotation) return E_FAIL;
  double x = 0, y = 0, degrees = 0;
  annotation->GetPosition(x, y);
  annotation->GetAngle(degrees);
  const double turn = degrees * std::numbers::pi / 180.0;
  const KovMathVector u = held.GetFirstDirection(), v = held.GetSecondDirection();
  // Allocated after the last failure return, so no path drops it.
  KovMathVector* block = new KovMathVector[4];
  // Turns the plane's directions by the annotation's angle: at 90 degrees the first becomes v and
  // the second -u.
  block[0] = std::cos(turn) * u + std::sin(turn) * v;
  block[1] = -std::sin(turn) * u + std::cos(turn) * v;
  block[2] = held.GetNormal();
  // The position is evaluated along the unturned plane directions, then stored as a vector from
  // the origin.
  block[3] = held.EvalPoint(x, y) - KovMathPoint();
  *axis = block;
  return S_OK;
}
