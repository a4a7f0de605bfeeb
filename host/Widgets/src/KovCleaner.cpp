// The cleaner: references given back once control has returned to the host loop, or when the
// instance ends, whichever comes first.
#include "KovCleaner.h"

#include <vector>

#include "KovHostInstance.h"
#include "KovHostLoop.h"

KOV_HOST_STATICS_DEFINE(KovCleaner)

namespace {
struct CleanerState : kovhost::InstanceState {
  std::vector<KovBaseUnknown*> pending;
  // After the frame, whose windows hand their panels' notifications over as they go.
  int TeardownOrder() const override { return -90; }
  ~CleanerState() override { Flush(); }
  void Shutdown() override { Flush(); }
  void Flush() {
    std::vector<KovBaseUnknown*> objects = std::move(pending);
    pending.clear();
    for (KovBaseUnknown* object : objects) object->Release();
  }
};
}  // namespace

void KovCleaner::Host_DeleteOnTransactionEnd(KovBaseUnknown* object) {
  if (!object) return;
  kovhost::HostInstance* instance = kovhost::HostInstance::Current();
  if (!instance || instance->IsClosing()) {
    object->Release();
    return;
  }
  CleanerState& state = instance->State<CleanerState>();
  state.pending.push_back(object);
  if (state.pending.size() > 1) return;
  kovhost::Post([] {
    if (kovhost::HostInstance* open = kovhost::HostInstance::Current(); open && !open->IsClosing())
      open->State<CleanerState>().Flush();
  });
}
