// The notifications of an annotation: its notifier names the object that publishes them (the
// sender; a callback publisher).
#pragma once

#include "KovEventSubscriber.h"
#include "KovHostInterface.h"
#include "KovNotification.h"

#define KovITPSNotifier_OPS(X) X(KovEventSubscriber*, GetSender, ())
KOV_HOST_INTERFACE(KovITPSNotifier, KovBaseUnknown)

// What an annotation's sender publishes besides plain changes.
class KOVHOST_API KovCreate : public KovNotification {
  KOV_DECLARE_CLASS(KovCreate)
};
class KOVHOST_API KovDelete : public KovNotification {
  KOV_DECLARE_CLASS(KovDelete)
};
class KOVHOST_API KovModify : public KovNotification {
  KOV_DECLARE_CLASS(KovModify)
};
class KOVHOST_API KovDrwSubStringSelectionChange : public KovNotification {
  KOV_DECLARE_CLASS(KovDrwSubStringSelectionChange)
};
