// Events of the declarative widget toolkit. An event is declared once for the whole process, as a
// meta-object is (KovSYPEventFactory::NewEvent): its name, how it propagates, the class of its
// arguments and the class that raises it. A widget raises it by dispatching event arguments
// (KovVidWidget::Dispatch); the handlers added to that widget for the event run, each on its
// target, which it holds weakly (a handler whose target is gone does nothing).
#pragma once

#include <functional>
#include <string>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMetaClass.h"
#include "KovString.h"
#include "KovVar.h"

// How an event travels: 0 to the handlers of the widget that dispatches it only, 1 on to its
// father widgets, one after the other, until a handler consumes it.
enum KovSYPPropagation { KovSYPPropagationDirect = 0, KovSYPPropagationBubble = 1 };

// Process-wide and never destroyed before the process ends; not an object of any host instance.
class KOVHOST_API KovSYPEvent {
 public:
  KovSYPEvent(const KovString& name, int propagation, const KovMetaClass* argumentsClass,
              const KovMetaClass* ownerClass);
  const KovString& GetName() const { return _name; }
  int GetPropagation() const { return _propagation; }
  const KovMetaClass* GetArgumentsClass() const { return _argumentsClass; }
  const KovMetaClass* GetOwnerClass() const { return _ownerClass; }

 private:
  KovString _name;
  int _propagation;
  const KovMetaClass* _argumentsClass;
  const KovMetaClass* _ownerClass;
};

// What `journal` prints of an event: its name.
KOVHOST_API std::string KovDescribeValue(const KovSYPEvent& event);

// NewEvent declares a new event (each call another one) and answers it; it lives for the
// process. The one factory of the process is KovVidWidget::GetEventFactory's answer.
#define KovSYPEventFactory_METHODS(X, C) \
  X(C, PLAIN, KovSYPEvent*, NewEvent,    \
    (const KovString&, int, const KovMetaClass*, const KovMetaClass*))

class KOVHOST_API KovSYPEventFactory {
 public:
  KOV_HOST_METHODS(KovSYPEventFactory)
  KovSYPEventFactory();
  virtual ~KovSYPEventFactory();
  KovSYPEventFactory(const KovSYPEventFactory&) = delete;
  KovSYPEventFactory& operator=(const KovSYPEventFactory&) = delete;
};

// The arguments of one dispatch of an event. SetOrigin says which object raised it (held with a
// reference); Consume stops it from travelling further.
#define KovSYPEventArgs_METHODS(X, C)             \
  X(C, PLAIN, void, SetOrigin, (KovBaseUnknown*)) \
  X(C, PLAIN, void, Consume, ())

class KOVHOST_API KovSYPEventArgs : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovSYPEventArgs)
 public:
  KOV_HOST_METHODS(KovSYPEventArgs)
  explicit KovSYPEventArgs(KovSYPEvent* event);
  ~KovSYPEventArgs() override;
  KovSYPEvent* GetEvent() const { return _event; }
  KovBaseUnknown* GetOrigin() const { return _origin.Get(); }
  bool IsConsumed() const { return _consumed; }

 private:
  KovSYPEvent* _event;
  KovBaseUnknown_var _origin;
  bool _consumed = false;
};

// A handler of an event: runs a function of its target, which it holds weakly, with the widget
// whose handler it is (the sender) and the arguments. KovCreateClassEventHandler makes one that
// runs a member function.
class KOVHOST_API KovSYPEventHandler : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovSYPEventHandler)
 public:
  using Function =
      std::function<void(KovBaseUnknown* target, KovBaseUnknown* sender, KovSYPEventArgs* args)>;
  KovSYPEventHandler(KovBaseUnknown* target, Function function);
  ~KovSYPEventHandler() override;
  // Null once the target is gone.
  KovBaseUnknown* GetTarget() const { return _target.Get(); }

  // ---- for the toolkit --------------------------------------------------------------------
  // Runs the function when the target is alive; false when it is gone.
  bool HostHandle(KovBaseUnknown* sender, KovSYPEventArgs* args);

 private:
  KovBaseUnknown_WR _target;
  Function _function;
};

template <class T>
KovSYPEventHandler* KovCreateClassEventHandler(T* target,
                                               void (T::*method)(KovBaseUnknown* sender,
                                                                 KovSYPEventArgs* args)) {
  return new KovSYPEventHandler(
      target, [method](KovBaseUnknown* object, KovBaseUnknown* sender, KovSYPEventArgs* args) {
        if (auto* self = dynamic_cast<T*>(object)) (self->*method)(sender, args);
      });
}
