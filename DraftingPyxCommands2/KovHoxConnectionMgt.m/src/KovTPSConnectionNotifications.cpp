// The connection notifications' meta-objects: each retrieved on first use with its class name,
// kind 1, base KovNotification, late type "KovNull", this module and the object size 40.
#include "KovTPSConnectionNotifications.h"

// Gives a notification class its two meta-object functions. The record sits in a function-local
// static, so the first call retrieves it, asking the base class for its own meta-object on the
// way, and later calls return the same pointer. The name is made from the macro argument, so the
// registered string cannot differ from the class identifier.
#define KOV_CONNECTION_NOTIFICATION(Class)                                                         \
  KovMetaClass* Class::MetaObject() {                                                              \
    static KovMetaClass* meta =                                                                    \
        fct_RetrieveMetaObject(#Class, KovMetaClass::ComponentKind, KovNotification::MetaObject(), \
                               "KovNull", KOV_MODULE_NAME, 40);                                    \
    return meta;                                                                                   \
  }                                                                                                \
  KovMetaClass* Class::GetMetaObject() const {                                                     \
    return Class::MetaObject();                                                                    \
  }

// A notification class added to the header needs its own line here. All seven share the literal
// size, so it must hold for each of them.
KOV_CONNECTION_NOTIFICATION(KovTPSStartConnectionNotification)
KOV_CONNECTION_NOTIFICATION(KovTPSEndConnectionNotification)
KOV_CONNECTION_NOTIFICATION(KovTPSEndLastConnectionNotification)
KOV_CONNECTION_NOTIFICATION(KovTPSCheckValidityNotification)
KOV_CONNECTION_NOTIFICATION(KovTPSStopAutoModeNotification)
KOV_CONNECTION_NOTIFICATION(KovTPSSkipConnectionNotification)
KOV_CONNECTION_NOTIFICATION(KovTPSDeleteConnectionNotification)
