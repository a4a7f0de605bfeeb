// The host loop: queued deliveries, the start of commands the library constructed, and delayed
// destruction; and the list of running commands.
#include "KovHostLoop.h"

#include <algorithm>

#include "KovApplication.h"
#include "KovFrameState.h"
#include "KovJournal.h"
#include "KovNotification.h"
#include "KovSysLog.h"

namespace kovhost {

namespace {
// Runs the host's pending work until nothing is left, and keeps account of commands from
// construction to release. The Note and Post functions only record things in the frame state;
// RunLoop then takes them up in a fixed order, and FlushDelayedDestruction gives the commands
// back. Shutdown ends what still runs and empties the state. This pointer names the live state
// from its constructor to its destructor.
FrameState* g_frame = nullptr;

bool EvaluateRunning(FrameState& f) {
  bool progressed = false;
  // Evaluating a command may start or end others, so a copy is walked. Each pointer is looked up
  // in the live list before use, because a command that has left it may be gone.
  std::vector<KovCommand*> running = f.running;
  for (KovCommand* command : running) {
    if (std::find(f.running.begin(), f.running.end(), command) == f.running.end()) continue;
    if (command->HostEvaluate()) progressed = true;
  }
  return progressed;
}

bool StartConstructed(FrameState& f) {
  if (f.constructed.empty()) return false;
  // Commands constructed while these start land in the emptied list and wait for the next turn.
  std::vector<KovBaseUnknown_WR> constructed = std::move(f.constructed);
  f.constructed.clear();
  bool started = false;
  for (auto& weak : constructed) {
    auto* command = dynamic_cast<KovCommand*>(weak.Get());
    if (!command || command->IsStarted() || command->IsNested() ||
        command->IsDestructionRequested())
      continue;
    // A command passed over here is not put back on the list, so the loop won't try to start it
    // again.
    if (command->GetMode() == KovCommandModeUndefined) continue;
    StartCommand(command);
    started = true;
  }
  return started;
}
}  // namespace

FrameState::FrameState() {
  g_frame = this;
  SetChangeLog(&log);
}

FrameState::~FrameState() {
  if (GetChangeLog() == &log) SetChangeLog(nullptr);
  // The test keeps an older state's end from clearing the pointer of a newer one.
  if (g_frame == this) g_frame = nullptr;
}

void FrameState::Shutdown() {
  shuttingDown = true;
  IntoLibrary into;
  // Running commands end as at a workbench close: no Cancel, no undo at end. The commands the
  // host owns are given back even when nothing else is left to do.
  for (int round = 0; round < 100 && (!running.empty() || !destructions.empty() || !queue.empty() ||
                                      !hostOwned.empty());
       ++round) {
    // EndCommand can change the running list, so a copy is walked, newest command first. Ending
    // commands may bring new ones or more destructions, hence the repeated rounds, at most 100.
    std::vector<KovCommand*> still = running;
    for (auto it = still.rbegin(); it != still.rend(); ++it) EndCommand(*it, EndWorkbench);
    queue.clear();
    for (auto& weak : hostOwned)
      if (auto* command = dynamic_cast<KovCommand*>(weak.Get()))
        if (!command->IsDestructionRequested() && !command->IsDestroyed())
          command->RequestDelayedDestruction();
    hostOwned.clear();
    FlushDelayedDestruction();
  }
  headers.clear();
  undoCommands.clear();
  for (auto& editor : editors)
    if (editor) editor->Clear();
  editors.clear();
  currentDocument = 0;
  window = nullptr;
  layout = nullptr;
  mainWindow = nullptr;
  frame = nullptr;
  scriptManager = nullptr;
  // Releasing the objects above may have queued further destructions; they are taken before the
  // log and callbacks are cleared.
  FlushDelayedDestruction();
  log.Clear();
  callbacks.clear();
  constructed.clear();
  if (GetChangeLog() == &log) SetChangeLog(nullptr);
}

FrameState& Frame() {
  return HostInstance::Current()->State<FrameState>();
}
FrameState* FindFrame() {
  // An existing state is answered even while the instance closes; only making a new one is barred
  // then.
  if (g_frame) return g_frame;
  auto* instance = HostInstance::Current();
  if (!instance || instance->IsClosing()) return nullptr;
  return &instance->State<FrameState>();
}

// Does one kind of work per turn and goes back to the top, so a destruction waits until no command
// progresses, the queue is empty and nothing constructed was started. With two queued items and
// one destruction, turns 1 and 2 run the items, turn 3 destroys and turn 4 fires idle. A call from
// inside the loop returns at once, leaving its work to the outer one.
void RunLoop() {
  FrameState* f = FindFrame();
  if (!f || f->inLoop) return;
  f->inLoop = true;
  CallScope scope;
  long guard = 0;
  // Coming to rest, the loop fires the application's idle once, as a real host does when its
  // event queue empties; what that sets off runs before the loop is at rest.
  bool idled = false;
  for (; guard < 100000; ++guard) {
    if (EvaluateRunning(*f)) continue;
    if (!f->queue.empty()) {
      // Taken off the queue before it runs, since the work may post more.
      std::function<void()> work = std::move(f->queue.front());
      f->queue.pop_front();
      work();
      continue;
    }
    if (StartConstructed(*f)) continue;
    if (!f->destructions.empty()) {
      FlushDelayedDestruction();
      continue;
    }
    if (!idled && !f->shuttingDown) {
      idled = true;
      if (FireApplicationIdle() > 0) continue;
    }
    break;
  }
  // A loop that comes to rest breaks out with the guard below the limit. Only the queue is dropped
  // here; running commands and pending destructions stay.
  if (guard >= 100000) {
    KovSysLogError("KovHost: the host loop did not come to rest; the queued work was dropped");
    f->queue.clear();
  }
  f->inLoop = false;
  // The callbacks removed meanwhile go once the loop has come to rest.
  CompactCallbacks(*f);
}

void Post(std::function<void()> work) {
  if (FrameState* f = FindFrame()) f->queue.push_back(std::move(work));
}

void PostDestruction(KovCommand* command) {
  FrameState* f = FindFrame();
  if (!f) {
    // With no frame there is no loop to wait for, so the creation reference is given back now.
    command->Release();
    return;
  }
  f->destructions.push_back(command);
}

void FlushDelayedDestruction() {
  FrameState* f = FindFrame();
  if (!f) return;
  IntoLibrary into;
  while (!f->destructions.empty()) {
    KovCommand* command = f->destructions.front();
    // Removed before HostEnd, which may post further destructions; this same loop then takes those
    // too. Release comes last because it may free the command.
    f->destructions.pop_front();
    if (command->IsRunning()) command->HostEnd(EndSelfDestroyed);
    command->MarkDestroyed();
    command->Release();
  }
}

void NoteConstructed(KovCommand* command) {
  FrameState* f = FindFrame();
  if (!f || f->shuttingDown) return;
  f->constructed.emplace_back(command);
}

void NoteDestroyed(KovCommand* command) {
  // Reads the pointer directly instead of calling FindFrame, which could make a new state just
  // because a command dies.
  FrameState* f = g_frame;
  if (!f) return;
  f->running.erase(std::remove(f->running.begin(), f->running.end(), command), f->running.end());
  for (auto& entry : f->callbacks)
    if (entry.subscriber == static_cast<KovEventSubscriber*>(command)) entry.alive = false;
}

void NoteStarted(KovCommand* command) {
  FrameState& f = Frame();
  // Keeps each command in the list once, however often its start is noted.
  if (std::find(f.running.begin(), f.running.end(), command) == f.running.end())
    f.running.push_back(command);
}

void NoteHostOwned(KovCommand* command) {
  if (FrameState* f = FindFrame()) f->hostOwned.emplace_back(command);
}

void NoteEnded(KovCommand* command) {
  if (FrameState* f = FindFrame())
    f->running.erase(std::remove(f->running.begin(), f->running.end(), command), f->running.end());
}

void StartCommand(KovCommand* command, KovCommand* from) {
  if (!command || command->IsStarted()) return;
  // Marked before HostStart, so that a second start requested from within it is refused.
  command->SetStarted();
  command->HostStart(from);
}

void EndCommand(KovCommand* command, int how) {
  if (!command || !command->IsRunning()) return;
  command->HostEnd(how);
}

std::vector<KovCommand*> RunningCommands() {
  FrameState* f = FindFrame();
  return f ? f->running : std::vector<KovCommand*>{};
}

// The newest command that is running; those listed but not running are passed over.
KovCommand* ActiveCommand() {
  FrameState* f = FindFrame();
  if (!f) return nullptr;
  for (auto it = f->running.rbegin(); it != f->running.rend(); ++it)
    if ((*it)->IsRunning()) return *it;
  return nullptr;
}

int& TransitionsSinceDesignerAction() {
  return Frame().transitionsSinceAction;
}
void NewDesignerAction() {
  Frame().transitionsSinceAction = 0;
}

void ShutdownFrame() {
  if (FrameState* f = FindFrame()) f->Shutdown();
}

}  // namespace kovhost
