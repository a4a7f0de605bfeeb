// Meta-objects of the handle notifications and the mouse event.
#include "KovHandleNotifications.h"

#include "KovMouseEvent.h"

// Names KovNotification as the parent of seven classes but KovBaseUnknown as that of
// KovMouseEvent, so this link does not make a mouse event a notification.
KOV_IMPLEMENT_CLASS(KovPreactivate, KovNotification)
KOV_IMPLEMENT_CLASS(KovEndPreactivate, KovNotification)
KOV_IMPLEMENT_CLASS(KovEndContext, KovNotification)
KOV_IMPLEMENT_CLASS(KovEdit, KovNotification)
KOV_IMPLEMENT_CLASS(KovEndEdit, KovNotification)
KOV_IMPLEMENT_CLASS(KovBeginManipulate, KovNotification)
KOV_IMPLEMENT_CLASS(KovManipulate, KovNotification)
KOV_IMPLEMENT_CLASS(KovMouseEvent, KovBaseUnknown)
