// Command headers and the instance's header list.
#include "KovCommandHeader.h"

#include "KovFillDictionary.h"
#include "KovFrameState.h"
#include "KovHostInterface.h"
#include "KovCommand.h"
#include "KovHostLoop.h"

KOV_IMPLEMENT_CLASS(KovCommandHeader, KovBaseUnknown)

KovCommandHeader::KovCommandHeader(const KovString& identifier, const KovString& library, const KovString& className,
                                   void* argument, int flag)
    : _identifier(identifier), _library(library), _className(className), _argument(argument), _flag(flag) {
  kovhost::HostCall call(this, "KovCommandHeader", "KovCommandHeader", identifier, library, className, flag);
  // The list takes the creation reference: headers live as long as the instance.
  kovhost::Frame().headers.emplace_back(this);
  Release();
}

KovCommandHeader::~KovCommandHeader() = default;

KovCommandHeader* KovCommandHeader::GetHeaderFromList(const KovString& identifier, int flag) {
  kovhost::HostCall call(nullptr, "KovCommandHeader", "GetHeaderFromList", identifier, flag);
  for (auto& header : kovhost::Frame().headers)
    if (header->_identifier == identifier) return header.Get();
  return nullptr;
}

void KovCommandHeader::SetArgument(void* argument) {
  kovhost::HostCall call(this, "KovCommandHeader", "SetArgument");
  _argument = argument;
}

void KovCommandHeader::StartCommand() {
  kovhost::HostCall call(this, "KovCommandHeader", "StartCommand");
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
    if (created) created->Release();
    return;
  }
  // The host owns it; the loop starts it when control returns there, beside the running command.
  kovhost::NoteHostOwned(command);
  KovBaseUnknown_WR weak(command);
  kovhost::Post([weak] {
    auto* c = dynamic_cast<KovCommand*>(weak.Get());
    if (c && !c->IsStarted() && !c->IsDestructionRequested()) kovhost::StartCommand(c);
  });
}

void KovCommandHeader::BecomeAvailable() {
  kovhost::HostCall call(this, "KovCommandHeader", "BecomeAvailable");
  _available = 1;
}
void KovCommandHeader::BecomeUnavailable() {
  kovhost::HostCall call(this, "KovCommandHeader", "BecomeUnavailable");
  _available = 0;
}
