// The visualisation's interfaces and toolboxes.
#include "KovDfsVisuEventsToolbox.h"
#include "KovHostInterface.h"
#include "KovIModelEvents.h"

// Sends model notifications through the dispatcher's own callback manager, skipping null ones and
// those nobody has a callback for.
KOV_HOST_STATICS_DEFINE(KovDfsVisuEventsToolbox)

KOV_IMPLEMENT_CLASS(KovModelEntityNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovModifyAttribut, KovModelEntityNotification)
KOV_IMPLEMENT_CLASS(KovNotificationDispatcher, KovEventSubscriber)

void KovNotificationDispatcher::Publish(KovNotification* notification) {
  KovVar<KovNotification> held;
  // Attached before the test, so the local holds the notification with or without subscribers,
  // until dispatching has returned.
  held.Attach(notification);
  if (notification && HasSubscribers())
    GetCallbackManager()->DispatchCallbacks(notification, GetConnexion());
}

bool KovNotificationDispatcher::HasSubscribers() {
  return GetCallbackManager()->CallbackCount() > 0;
}
