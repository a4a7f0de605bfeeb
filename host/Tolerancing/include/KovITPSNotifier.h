// The notifications of an annotation: its notifier names the object that publishes them (the
// sender; a callback publisher).
#pragma once

#include "KovEventSubscriber.h"
#include "KovHostInterface.h"
#include "KovIModelEvents.h"
#include "KovNotification.h"

#define KovITPSNotifier_OPS(X) X(KovEventSubscriber*, GetSender, ())
KOV_HOST_INTERFACE(KovITPSNotifier, KovBaseUnknown)

// What an annotation's sender publishes besides plain changes.
class KOVHOST_API KovCreate : public KovNotification {
  KOV_DECLARE_CLASS(KovCreate)
};
// A deletion is a model event: through a set's dispatcher it names the deleted object.
class KOVHOST_API KovDelete : public KovModelEntityNotification {
  KOV_DECLARE_CLASS(KovDelete)
 public:
  KovDelete() = default;
  explicit KovDelete(KovBaseUnknown* object) : KovModelEntityNotification(object) {}
};
// A modification; dispatched to an object's model events it may name the object, the interface
// the change concerns and a flag.
class KOVHOST_API KovModify : public KovNotification {
  KOV_DECLARE_CLASS(KovModify)
 public:
  KovModify() = default;
  KovModify(KovBaseUnknown* object, const IID& iid, int flag);
  KovBaseUnknown* GetObject() const { return _object.Get(); }
  const IID& GetInterface() const { return _iid; }
  int GetFlag() const { return _flag; }

 private:
  KovBaseUnknown_var _object;
  IID _iid{};
  int _flag = 0;
};
class KOVHOST_API KovDrwSubStringSelectionChange : public KovNotification {
  KOV_DECLARE_CLASS(KovDrwSubStringSelectionChange)
};
