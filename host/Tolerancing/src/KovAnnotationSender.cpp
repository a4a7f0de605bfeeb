// The publisher of an annotation's change notifications and the notifications it publishes
// besides plain changes (creation, deletion, a change of the selected sub-string).
#include "KovAnnotationSender.h"

#include "KovITPSNotifier.h"

KOV_IMPLEMENT_CLASS(KovCreate, KovNotification)
KOV_IMPLEMENT_CLASS(KovDelete, KovModelEntityNotification)
KOV_IMPLEMENT_CLASS(KovModify, KovNotification)

KovModify::KovModify(KovBaseUnknown* object, const IID& iid, int flag)
    : _object(object), _iid(iid), _flag(flag) {}
KOV_IMPLEMENT_CLASS(KovDrwSubStringSelectionChange, KovNotification)

namespace kovhost {

KOV_IMPLEMENT_CLASS(AnnotationSender, KovEventSubscriber)

void AnnotationSender::Publish(KovNotification* notification) {
  if (KovCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(notification);
}

}  // namespace kovhost
