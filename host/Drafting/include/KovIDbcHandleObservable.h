// The object that watches a set of handles (a manipulation agent): handles register with it and
// report their notifications to it, each with the handle as first argument.
#pragma once

#include <vector>

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovPathElement.h"
#include "KovVar.h"

#define KovIDbcHandleObservable_OPS(X)                     \
  X(HRESULT, AddHandle, (KovBaseUnknown*))                 \
  X(HRESULT, RemoveHandle, (KovBaseUnknown*))              \
  X(HRESULT, Preactivate, (KovBaseUnknown*))               \
  X(HRESULT, EndPreactivate, (KovBaseUnknown*))            \
  X(HRESULT, Activate, (KovBaseUnknown*, KovPathElement*)) \
  X(HRESULT, BeginManipulate, (KovBaseUnknown*))           \
  X(HRESULT, Manipulate, (KovBaseUnknown*))                \
  X(HRESULT, EndManipulate, (KovBaseUnknown*, KovMathPoint2D*))
KOV_HOST_INTERFACE_BASE(KovIDbcHandleObservable, KovBaseUnknown)

namespace kovhost {

// The observable side of the host's manipulation agents, mixed into them: it keeps the handles
// registered with it (without holding them) and tells each of them, as a KovIDbcHandleListener,
// when the manipulation of one of them begins and ends.
class KOVHOST_API HandleObservable : public Host<KovIDbcHandleObservable> {
 public:
  HRESULT Host_AddHandle(KovBaseUnknown* handle) override;
  HRESULT Host_RemoveHandle(KovBaseUnknown* handle) override;
  HRESULT Host_BeginManipulate(KovBaseUnknown* handle) override;
  HRESULT Host_EndManipulate(KovBaseUnknown* handle, KovMathPoint2D* point) override;

  // The registered handles still alive, in registration order.
  std::vector<KovBaseUnknown*> Handles() const;

 private:
  std::vector<KovBaseUnknown_WR> _handles;
};

}  // namespace kovhost
