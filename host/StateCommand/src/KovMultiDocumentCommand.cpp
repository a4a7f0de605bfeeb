// Other-document agents and the multi-document commands the host runs for them in another
// document window; the designer's turning from one document window to another.
#include "KovMultiDocumentCommand.h"

#include "KovFillDictionary.h"
#include "KovFrmEditor.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"
#include "KovSysLog.h"

// Lets an agent in one document get its value from a command run in another. TurnToDocument
// switches documents, looks for an agent still open to a value, creates the command that agent
// names and starts it with the agent and the origin document. The command answers through
// Host_ReturnValue, which values the agent and posts the command's end. HostEnd then turns back to
// the origin document.
KOV_IMPLEMENT_CLASS(KovOtherDocumentAgent, KovPathElementAgent)
KOV_IMPLEMENT_CLASS(KovMultiDocumentCommand, KovStateCommand)
KOV_HOST_METHODS_DEFINE(KovMultiDocumentCommand)

KovOtherDocumentAgent::KovOtherDocumentAgent(const KovString& identifier,
                                             const KovString& commandName,
                                             const KovString& libraryName,
                                             const KovString& interfaceName,
                                             KovDlgEngBehavior behaviour)
    : KovPathElementAgent(identifier, interfaceName, behaviour),
      _commandName(commandName),
      _libraryName(libraryName),
      _interfaceName(interfaceName) {
  kovhost::JournalConstruction(this, "KovOtherDocumentAgent", identifier, commandName, libraryName,
                               interfaceName, behaviour);
}

KovOtherDocumentAgent::~KovOtherDocumentAgent() = default;

// Refuses every path, so picks in its own document never value this agent; its value comes through
// Host_ReturnValue.
bool KovOtherDocumentAgent::Sees(const KovPathElement*, int) const {
  return false;
}

KovMultiDocumentCommand::KovMultiDocumentCommand(const KovString& identifier,
                                                 KovDlgEngBehavior behaviour, KovCommandMode mode)
    : KovStateCommand(identifier, behaviour, mode) {}

KovMultiDocumentCommand::~KovMultiDocumentCommand() = default;

// Must come before the command starts, because BuildGraph may already ask for the agent. An origin
// of 0 or more also marks the command as one to turn back from.
void KovMultiDocumentCommand::HostRunFor(KovOtherDocumentAgent* agent, int origin) {
  _agent = agent;
  _origin = origin;
}

KovOtherDocumentAgent* KovMultiDocumentCommand::Host_GetOtherDocumentAgent() {
  return dynamic_cast<KovOtherDocumentAgent*>(_agent.Get());
}

void KovMultiDocumentCommand::Host_ReturnValue(KovPathElement* path) {
  auto* agent = dynamic_cast<KovOtherDocumentAgent*>(_agent.Get());
  if (!agent || agent->IsDestroyed() || !path) return;
  bool fits = false;
  // One fitting element anywhere in the path is enough, and the search stops at the first.
  for (int i = 0; i < path->GetSize() && !fits; ++i)
    fits = kovhost::ElementIsOfType((*path)[i], agent->GetInterfaceName().CastToCharPtr());
  // A refused path leaves the agent untouched and posts no end from here.
  if (!fits) {
    std::string text = std::string("KovMultiDocumentCommand: the path handed back holds no ") +
                       agent->GetInterfaceName().CastToCharPtr() + "; the agent stays as it was";
    KovSysLogError(text.c_str());
    return;
  }
  // An agent that already has its value keeps it unless it is in repeat mode.
  if (agent->IsOutputSet() && !agent->IsRepeatMode()) return;
  // The value is the agent's own: the path handed back belongs to the command, which ends now.
  KovPathElement_var value;
  // Attach takes over the reference from new, so the copy is not counted twice.
  value.Attach(new KovPathElement(*path));
  agent->SetCandidate(value.Get());
  agent->MarkValued(nullptr);
  // The end is posted because this call usually comes from one of the command's own actions. The
  // weak reference and the running test cover a command that ended in the meantime.
  KovBaseUnknown_WR weak(this);
  kovhost::Post([weak] {
    auto* command = dynamic_cast<KovMultiDocumentCommand*>(weak.Get());
    if (command && command->IsRunning()) kovhost::EndCommand(command, kovhost::EndNormal);
  });
}

void KovMultiDocumentCommand::HostEnd(int how) {
  // Read before the base call, so that the turn back happens just for the call that really took
  // the command from running to ended.
  const bool running = IsRunning();
  KovStateCommand::HostEnd(how);
  if (!running || IsRunning() || _origin < 0) return;
  const int origin = _origin;
  // Cleared before the switch, so a second end cannot turn back again and
  // RunningMultiDocumentCommand no longer finds this command.
  _origin = -1;
  kovhost::SetCurrentDocument(origin);
}

namespace kovhost {

namespace {

// An other-document agent of the state, or of a nested command running in it, that may take a
// value now.
KovOtherDocumentAgent* OtherDocumentAgentIn(KovStateCommand* command) {
  KovDialogState* state = command ? command->GetCurrentState() : nullptr;
  if (!state) return nullptr;
  for (KovDialogAgent* agent : state->GetDialogAgents()) {
    if (agent->IsDestroyed()) continue;
    if (auto* other = dynamic_cast<KovOtherDocumentAgent*>(agent)) {
      // An agent already valued and not repeating is passed over, and the search goes on to the
      // next one.
      if (!other->IsOutputSet() || other->IsRepeatMode()) return other;
      continue;
    }
    if (auto* nested = dynamic_cast<KovStateCommand*>(agent); nested && nested->IsRunning())
      if (KovOtherDocumentAgent* found = OtherDocumentAgentIn(nested)) return found;
  }
  return nullptr;
}

// Searches from the back of the running list and skips commands that are not state commands.
KovStateCommand* ActiveStateCommand() {
  std::vector<KovCommand*> running = RunningCommands();
  for (auto it = running.rbegin(); it != running.rend(); ++it)
    if (auto* s = dynamic_cast<KovStateCommand*>(*it); s && s->IsRunning()) return s;
  return nullptr;
}

}  // namespace

// The origin test leaves out a multi-document command that was started directly, since it has no
// document to go back to.
KovMultiDocumentCommand* RunningMultiDocumentCommand() {
  std::vector<KovCommand*> running = RunningCommands();
  for (auto it = running.rbegin(); it != running.rend(); ++it)
    if (auto* m = dynamic_cast<KovMultiDocumentCommand*>(*it);
        m && m->IsRunning() && m->HostOrigin() >= 0)
      return m;
  return nullptr;
}

void TurnToDocument(int document) {
  CallScope hostCode;
  if (document < 0 || document == CurrentDocument()) return;
  // Another document's command is cancelled first; its end turns back to where it came from.
  if (KovMultiDocumentCommand* other = RunningMultiDocumentCommand())
    EndCommand(other, EndCancelled);
  // Cancelling may already have turned to the wanted document. With a command that came from 1 and
  // runs in 2, turning to 1 cancels it, its HostEnd selects 1, and nothing is left to do.
  if (document == CurrentDocument()) return;
  const int origin = CurrentDocument();
  SetCurrentDocument(document);
  // Looked up after the switch; when no agent waits, the turn is a plain change of window.
  KovOtherDocumentAgent* agent = OtherDocumentAgentIn(ActiveStateCommand());
  if (!agent) return;
  KovBaseUnknown* created = nullptr;
  {
    IntoLibrary into;
    created = CreateByName(agent->GetCommandName().CastToCharPtr(), nullptr);
  }
  auto* command = dynamic_cast<KovMultiDocumentCommand*>(created);
  if (!command) {
    // An object of another class is given back here, as nobody else took it over.
    if (created) created->Release();
    std::string text = std::string("KovMultiDocumentCommand: ") +
                       agent->GetCommandName().CastToCharPtr() +
                       " could not be made as a multi-document command";
    KovSysLogError(text.c_str());
    return;
  }
  NoteHostOwned(command);
  // Agent and origin are set before StartCommand, whose first run builds the graph from them.
  command->HostRunFor(agent, origin);
  StartCommand(command);
}

}  // namespace kovhost
