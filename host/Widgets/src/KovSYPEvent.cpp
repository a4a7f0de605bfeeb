// Events, their arguments and handlers, and the process's one event factory.
#include "KovSYPEvent.h"

#include <memory>
#include <vector>

#include "KovHostInterface.h"

// Events made through the factory are kept for the life of the process, so callers may hold and
// compare them as plain pointers. To raise one, code builds arguments for it, sets their origin
// and passes them to the HostHandle of each handler, which runs the bound function on its target.
// The arguments carry the event, the origin and the consumed flag from one handler to the next.
KOV_IMPLEMENT_CLASS(KovSYPEventArgs, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovSYPEventHandler, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovSYPEventFactory)
KOV_HOST_METHODS_DEFINE(KovSYPEventArgs)

namespace {
// Every event declared in the process, as meta-objects are kept.
std::vector<std::unique_ptr<KovSYPEvent>>& Events() {
  static std::vector<std::unique_ptr<KovSYPEvent>> events;
  return events;
}
}  // namespace

KovSYPEvent::KovSYPEvent(const KovString& name, int propagation, const KovMetaClass* argumentsClass,
                         const KovMetaClass* ownerClass)
    : _name(name),
      _propagation(propagation),
      _argumentsClass(argumentsClass),
      _ownerClass(ownerClass) {}

std::string KovDescribeValue(const KovSYPEvent& event) {
  return event.GetName().CastToCharPtr();
}

KovSYPEventFactory::KovSYPEventFactory() = default;
KovSYPEventFactory::~KovSYPEventFactory() = default;

KovSYPEvent* KovSYPEventFactory::Host_NewEvent(const KovString& name, int propagation,
                                               const KovMetaClass* argumentsClass,
                                               const KovMetaClass* ownerClass) {
  // Growing the vector moves the unique_ptrs, not the events, so pointers handed out earlier stay
  // valid. The name is not looked up first: two calls with one name make two events.
  Events().push_back(std::make_unique<KovSYPEvent>(name, propagation, argumentsClass, ownerClass));
  return Events().back().get();
}

KovSYPEventArgs::KovSYPEventArgs(KovSYPEvent* event) : _event(event) {
  kovhost::JournalConstruction(this, "KovSYPEventArgs", event);
}

KovSYPEventArgs::~KovSYPEventArgs() = default;

void KovSYPEventArgs::Host_SetOrigin(KovBaseUnknown* origin) {
  _origin = origin;
}

void KovSYPEventArgs::Host_Consume() {
  _consumed = true;
}

KovSYPEventHandler::KovSYPEventHandler(KovBaseUnknown* target, Function function)
    : _target(target), _function(std::move(function)) {}

KovSYPEventHandler::~KovSYPEventHandler() = default;

bool KovSYPEventHandler::HostHandle(KovBaseUnknown* sender, KovSYPEventArgs* args) {
  // This reference keeps the target alive through the call, even if the function drops the last
  // other one.
  KovBaseUnknown_var target(_target.Get());
  if (!target || !_function) return false;
  kovhost::IntoLibrary into;
  _function(target.Get(), sender, args);
  return true;
}
