// The frame's state in the open host instance: the loop's queues, the running commands, the
// callbacks, the documents' editors, layout and frame objects, the header list and the transaction
// log.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "KovApplicationFrame.h"
#include "KovCommand.h"
#include "KovCommandHeader.h"
#include "KovDialog.h"
#include "KovEventSubscriber.h"
#include "KovFrmEditor.h"
#include "KovFrmLayout.h"
#include "KovHostInstance.h"
#include "KovScriptManager.h"
#include "KovTransactionLog.h"
#include "KovVar.h"

namespace kovhost {

struct CallbackEntry {
  KovCallback id = 0;
  KovCallbackManager* manager = nullptr;
  KovEventSubscriber* subscriber = nullptr;
  std::string name;
  KovSubscriberMethod subscriberMethod = nullptr;
  KovCommandMethod commandMethod = nullptr;
  void* data = nullptr;
  bool alive = true;
};

struct FrameState : InstanceState {
  FrameState();
  ~FrameState() override;
  void Shutdown() override;
  int TeardownOrder() const override { return 100; }

  std::deque<std::function<void()>> queue;
  std::deque<KovCommand*> destructions;  // each holds the creation reference
  std::vector<KovBaseUnknown_WR> constructed;
  // Commands the host created (factories, headers): it gives their creation reference back.
  std::vector<KovBaseUnknown_WR> hostOwned;
  std::vector<KovCommand*> running;  // top-level, oldest first
  bool inLoop = false;
  bool shuttingDown = false;
  int transitionsSinceAction = 0;

  std::vector<CallbackEntry> callbacks;
  KovCallback nextCallback = 1;

  // One editor per document, made on first use; the designer works in the current document.
  std::vector<KovVar<KovFrmEditor>> editors;
  std::size_t currentDocument = 0;
  KovVar<KovFrmLayout> layout;
  KovVar<KovFrmWindow> window;
  KovVar<KovApplicationFrame> frame;
  KovVar<KovDialog> mainWindow;
  KovVar<KovScriptManager> scriptManager;
  std::vector<KovVar<KovCommandHeader>> headers;
  std::vector<KovBaseUnknown_var> undoCommands;
  TransactionLog log;
};

// The open instance's frame state (made on first use); FindFrame answers null when there is none.
FrameState& Frame();
FrameState* FindFrame();

// Drops the removed callbacks, unless the host loop is running (its work may be walking them):
// kept, every later removal and delivery would walk them too.
void CompactCallbacks(FrameState& f);

// A callback of `subscriber` on the notifications or events `name` published through `manager`,
// run by one of the two methods; 0 when the manager, subscriber or name is missing.
KovCallback Register(KovCallbackManager* manager, KovEventSubscriber* subscriber, const char* name,
                     KovSubscriberMethod sm, KovCommandMethod cm, void* data);

}  // namespace kovhost
