// What the drafting handles live among in their tests: a manipulation agent (the handles' father
// and observable) under the command that owns it, and the end of every command the test made.
#pragma once

#include <string>
#include <vector>

#include "KovAccounting.h"
#include "KovCommand.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovIDbcHandleObservable.h"
#include "KovNotification.h"
#include "KovTPSHandle.h"
#include "KovVar.h"

namespace kovtest {

// The command that owns the agent; it records what reaches it.
class TestOwner : public KovCommand {
  KOV_DECLARE_CLASS(TestOwner)
 public:
  TestOwner() : KovCommand("TestOwner") {}
  bool HostOffer(KovCommand*, KovNotification* notification) override {
    offered.push_back(notification->IsA());
    return true;
  }
  std::vector<std::string> offered;
};

// A manipulation agent as its handles see it.
class TestAgent : public KovCommand, public kovhost::HandleObservable {
  KOV_DECLARE_CLASS(TestAgent)
 public:
  explicit TestAgent(KovCommand* owner) : KovCommand("TestAgent") { SetFather(owner); }
};

class HandleTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    owner = new TestOwner();
    agent = new TestAgent(owner);
  }
  void TearDown() override {
    for (auto& weak : _made)
      if (auto* handle = dynamic_cast<KovTPSHandle*>(weak.Get()))
        if (!handle->IsDestructionRequested()) handle->RequestDelayedDestruction();
    agent->RequestDelayedDestruction();
    owner->RequestDelayedDestruction();
    kovhost::RunLoop();
    HostTest::TearDown();
  }

  // A handle the fixture ends with the test.
  template <class H>
  H* Track(H* handle) {
    if (handle) _made.emplace_back(handle);
    return handle;
  }
  KovTPSHandle* MakeHandle(
      Kov3DManipulator::ManipulationStyle style = Kov3DManipulator::TranslationInPlane,
      Kov3DRep* rep = nullptr, bool observed = true) {
    Kov3DRep* shown = rep;
    if (!shown) shown = new Kov3DBagRep();
    if (!observed)
      return Track(KovTPSHandle::CreateTPSHandle(agent, "Handle", nullptr, 2, style, shown));
    return Track(KovTPSHandle::CreateTPSHandle(agent, "Handle", agent, 2, style, shown));
  }
  // The observable's calls, in order.
  std::vector<std::string> ObservableCalls() {
    return Journal().Lines({"KovIDbcHandleObservable"});
  }
  // The handle's representation currently shown (its own one's single child), or null.
  static KovBaseUnknown* Shown(KovTPSHandle* handle) {
    const KovListPtrKovBaseUnknown* children = handle->GetRep()->GetChildren();
    return children && children->Size() == 1 ? (*children)[1] : nullptr;
  }

  TestOwner* owner = nullptr;
  TestAgent* agent = nullptr;

 private:
  std::vector<KovBaseUnknown_WR> _made;
};

}  // namespace kovtest
