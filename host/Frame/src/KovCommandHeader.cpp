// Command headers and the instance's header list.
#include "KovCommandHeader.h"

#include "KovCommand.h"
#include "KovFillDictionary.h"
#include "KovFrameState.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"

// Keeps the instance's command headers in one frame list and starts commands from them. A header
// joins the list while it is being constructed, and lookups walk that list by identifier. Starting
// a header creates its command at once by class name, but leaves the command's own start to a
// posted step.
KOV_IMPLEMENT_CLASS(KovCommandHeader, KovBaseUnknown)

KovCommandHeader::KovCommandHeader(const KovString& identifier, const KovString& library,
                                   const KovString& className, void* argument, int flag)
    : _identifier(identifier),
      _library(library),
      _className(className),
      _argument(argument),
      _flag(flag) {
  kovhost::JournalConstruction(this, "KovCommandHeader", identifier, library, className, argument,
                               flag);
  // The list takes the creation reference: headers live as long as the instance.
  kovhost::Frame().headers.emplace_back(this);
  // Must follow the insertion above: by then the list's reference keeps the header alive.
  Release();
}

KovCommandHeader::~KovCommandHeader() = default;

KOV_HOST_STATICS_DEFINE(KovCommandHeader)
KOV_HOST_METHODS_DEFINE(KovCommandHeader)

KovCommandHeader* KovCommandHeader::Host_GetHeaderFromList(const KovString& identifier, int) {
  // When two headers share an identifier, the one added first is answered.
  for (auto& header : kovhost::Frame().headers)
    if (header->_identifier == identifier) return header.Get();
  return nullptr;
}

void KovCommandHeader::Host_SetArgument(void* argument) {
  _argument = argument;
}

void KovCommandHeader::Host_StartCommand() {
  // The count and the argument are noted even when no factory exists and nothing gets created.
  ++_starts;
  _lastStarted = _argument;
  if (!kovhost::FindCommandFactory(_className.CastToCharPtr())) return;
  KovBaseUnknown* created = nullptr;
  {
    kovhost::IntoLibrary into;
    created = kovhost::CreateByName(_className.CastToCharPtr(), _argument);
  }
  auto* command = dynamic_cast<KovCommand*>(created);
  if (!command) {
    // An object that is not a command has no other owner here, so its creation reference is given
    // back.
    if (created) created->Release();
    return;
  }
  // The host owns it; the loop starts it when control returns there, beside the running command.
  kovhost::NoteHostOwned(command);
  // The posted step holds the command weakly, so it does not prolong its life. By the time it
  // runs, the command may be gone, already started or due for destruction, and each of these
  // cancels the start.
  KovBaseUnknown_WR weak(command);
  kovhost::Post([weak] {
    auto* c = dynamic_cast<KovCommand*>(weak.Get());
    if (c && !c->IsStarted() && !c->IsDestructionRequested()) kovhost::StartCommand(c);
  });
}

void KovCommandHeader::Host_BecomeAvailable() {
  _available = 1;
}
void KovCommandHeader::Host_BecomeUnavailable() {
  _available = 0;
}
