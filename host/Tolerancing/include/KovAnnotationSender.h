// The sender of an annotation's notifications (its KovITPSNotifier).
#pragma once

#include "KovITPSNotifier.h"

namespace kovhost {
// The sender of one annotation: a publisher that answers the notifier interface itself.
class KOVHOST_API AnnotationSender : public KovEventSubscriber, public Host<KovITPSNotifier> {
  KOV_DECLARE_CLASS(AnnotationSender)
 public:
  KovEventSubscriber* Host_GetSender() override { return this; }
  // Publishes a notification to the sender's subscribers (deferred, as every publication).
  void Publish(KovNotification* notification);
};
}  // namespace kovhost
