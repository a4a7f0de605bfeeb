// The handle interfaces of the drafting framework, and the observable side of its agents.
#include "KovIDbcHandle.h"
#include "KovIDbcHandleListener.h"
#include "KovIDbcHandleObservable.h"

namespace kovhost {

HRESULT HandleObservable::Host_AddHandle(KovBaseUnknown* handle) {
  if (!handle) return E_INVALIDARG;
  for (auto& known : _handles)
    if (KovComCmp(known.Get(), handle)) return S_FALSE;
  _handles.emplace_back(const_cast<KovBaseUnknown*>(handle->IdentityObject()));
  return S_OK;
}

HRESULT HandleObservable::Host_RemoveHandle(KovBaseUnknown* handle) {
  for (auto it = _handles.begin(); it != _handles.end(); ++it)
    if (KovComCmp(it->Get(), handle)) {
      _handles.erase(it);
      return S_OK;
    }
  return S_FALSE;
}

std::vector<KovBaseUnknown*> HandleObservable::Handles() const {
  std::vector<KovBaseUnknown*> alive;
  for (auto& handle : _handles)
    if (KovBaseUnknown* object = handle.Get()) alive.push_back(object);
  return alive;
}

HRESULT HandleObservable::Host_BeginManipulate(KovBaseUnknown* handle) {
  // Listeners may unregister while they are told: walk a snapshot.
  for (KovBaseUnknown* each : Handles()) {
    KovIDbcHandleListener_var listener(each);
    if (listener) listener->BeginManipulate(this, handle);
  }
  return S_OK;
}

HRESULT HandleObservable::Host_EndManipulate(KovBaseUnknown* handle, KovMathPoint2D* point) {
  for (KovBaseUnknown* each : Handles()) {
    KovIDbcHandleListener_var listener(each);
    if (listener) listener->EndManipulate(this, handle, point);
  }
  return S_OK;
}

}  // namespace kovhost

// Interfaces of the drafting base without a model class yet.
#include "KovIDbcPlane.h"
#include "KovIDrwAnnotationComponent.h"

// The default implementation of KovIDbcHandleObservable, a base of classes the library sees.
#define KOV_BASE_HOST kovhost::Host<KovIDbcHandleObservable>
KOV_HOST_INTERFACE_BASE_DEFINE(KovIDbcHandleObservable)
#undef KOV_BASE_HOST
