// The change-view-support adapter base: its observers and announcements, and the orientation
// reference operations every view answers alike.
#include "KovFwlChangeViewSupportAdapter.h"

#include "KovITTRS.h"

// Keeps weak references to observers and relays every modification to them as one integer event.
// The Host_Fire methods differ only in the constant they hand to Announce, which walks a copy of
// the list and calls OnViewSupportModified on the observers it can still reach. The orientation
// queries at the end use none of this state.
#define KOV_BASE_HOST kovhost::Host<KovINuqChangeViewSupportObserver>
KOV_HOST_INTERFACE_BASE_DEFINE(KovINuqChangeViewSupportObserver)
#undef KOV_BASE_HOST

KOV_IMPLEMENT_CLASS(KovFwlChangeViewSupportAdapter, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovFwlChangeViewSupportAdapter)

KovFwlChangeViewSupportAdapter::KovFwlChangeViewSupportAdapter() = default;
KovFwlChangeViewSupportAdapter::~KovFwlChangeViewSupportAdapter() = default;

// An entry whose object is gone stays in the list but is not counted: three entries with one dead
// give 2.
int KovFwlChangeViewSupportAdapter::ObserverCount() const {
  int count = 0;
  for (const KovBaseUnknown_WR& observer : _observers)
    if (observer.Get()) ++count;
  return count;
}

HRESULT KovFwlChangeViewSupportAdapter::Host_AddObserver(
    KovINuqChangeViewSupportObserver* observer) {
  if (!observer) return E_INVALIDARG;
  // A second add of the same observer leaves one entry, so it is told once per event. S_FALSE
  // still passes SUCCEEDED.
  for (const KovBaseUnknown_WR& known : _observers)
    if (known.Get() == observer) return S_FALSE;
  _observers.emplace_back(observer);
  return S_OK;
}

HRESULT KovFwlChangeViewSupportAdapter::Host_RemoveObserver(
    KovINuqChangeViewSupportObserver* observer) {
  for (auto it = _observers.begin(); it != _observers.end(); ++it)
    if (it->Get() == observer) {
      // erase invalidates the iterator, so the loop must not go on; one removal is enough because
      // Host_AddObserver refuses duplicates.
      _observers.erase(it);
      return S_OK;
    }
  return S_FALSE;
}

void KovFwlChangeViewSupportAdapter::Announce(int event) {
  // An observer may remove itself (or others) while it is told: walk a copy.
  std::vector<KovBaseUnknown_WR> observers = _observers;
  for (const KovBaseUnknown_WR& weak : observers) {
    auto* observer = dynamic_cast<KovINuqChangeViewSupportObserver*>(weak.Get());
    if (!observer) continue;
    // The list owns nothing, so this strong reference keeps the observer alive if it gives up its
    // last other one while being told.
    KovVar<KovBaseUnknown> held(weak.Get());
    observer->OnViewSupportModified(event);
  }
}

void KovFwlChangeViewSupportAdapter::Host_FireReferenceModified() {
  Announce(KovFwlReferenceModified);
}
void KovFwlChangeViewSupportAdapter::Host_FireSupportModified() {
  Announce(KovFwlSupportModified);
}
void KovFwlChangeViewSupportAdapter::Host_FireOriginModified() {
  Announce(KovFwlOriginModified);
}
void KovFwlChangeViewSupportAdapter::Host_FireNormalModified() {
  Announce(KovFwlNormalModified);
}
void KovFwlChangeViewSupportAdapter::Host_FireAngleModified() {
  Announce(KovFwlAngleModified);
}
void KovFwlChangeViewSupportAdapter::Host_FirePrefixModified() {
  Announce(KovFwlPrefixModified);
}
void KovFwlChangeViewSupportAdapter::Host_FireScaleOrRatioModified() {
  Announce(KovFwlScaleOrRatioModified);
}

HRESULT KovFwlChangeViewSupportAdapter::Host_GetListOfIIDForOrientation(KovListValKovString& list) {
  list.Append("KovITTRS");
  return S_OK;
}

// The HRESULT only says whether valid could be written: an object without KovITTRS gives S_OK and
// 0.
HRESULT KovFwlChangeViewSupportAdapter::Host_IsObjectTypeValidForOrientationReference(
    const KovBaseUnknown_var& object, unsigned char* valid) {
  if (!valid) return E_INVALIDARG;
  *valid = KovITTRS_var(object) ? 1 : 0;
  return S_OK;
}

HRESULT KovFwlChangeViewSupportAdapter::Host_IsAssociative(unsigned char* associative) {
  if (!associative) return E_INVALIDARG;
  *associative = 1;
  return S_OK;
}

HRESULT KovFwlChangeViewSupportAdapter::Host_GetToto(int* value) {
  if (!value) return E_INVALIDARG;
  *value = 0;
  return S_OK;
}
