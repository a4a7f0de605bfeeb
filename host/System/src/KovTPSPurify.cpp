// Object tracking of the open instance.
#include "KovTPSPurify.h"

#include <algorithm>
#include <vector>

#include "KovGetEnv.h"
#include "KovHostInterface.h"

namespace {

struct PurifyState : kovhost::InstanceState {
  int balance = 0;
  std::vector<const void*> tracked;
};

PurifyState* Purify() {
  auto* instance = kovhost::HostInstance::Current();
  return instance ? &instance->State<PurifyState>() : nullptr;
}

}  // namespace

int KovTPSPurifyEnv() {
  return KovGetEnv("KovTPSPurifyEnv") ? 1 : 0;
}

// Free functions, journaled as "KovTPSPurify::Push()" and "KovTPSPurify::Pop()": the object is
// an address the journal could only print as "ptr".
void KovTPSPurifyPush(const void* object) {
  kovhost::Dispatch<void>(nullptr, "KovTPSPurify", "Push", [&] {
    if (auto* state = Purify()) {
      state->balance++;
      state->tracked.push_back(object);
    }
  });
}

void KovTPSPurifyPop(const void* object) {
  kovhost::Dispatch<void>(nullptr, "KovTPSPurify", "Pop", [&] {
    if (auto* state = Purify()) {
      state->balance--;
      auto it = std::find(state->tracked.begin(), state->tracked.end(), object);
      if (it != state->tracked.end()) state->tracked.erase(it);
    }
  });
}

namespace kovhost {
int PurifyBalance() {
  auto* state = Purify();
  return state ? state->balance : 0;
}
int PurifyTrackedCount() {
  auto* state = Purify();
  return state ? static_cast<int>(state->tracked.size()) : 0;
}
}  // namespace kovhost
