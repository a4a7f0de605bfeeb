// The base of drop extensions.
#include "KovExtIAfrDropExternalObject.h"

#include "KovNotification.h"

// Ties the base of drop extensions to KovBaseUnknown and its host methods, adding no state or
// behaviour of its own.
KOV_IMPLEMENT_CLASS(KovExtIAfrDropExternalObject, KovBaseUnknown)

KovExtIAfrDropExternalObject::KovExtIAfrDropExternalObject() = default;
KovExtIAfrDropExternalObject::~KovExtIAfrDropExternalObject() = default;

KOV_HOST_METHODS_DEFINE(KovExtIAfrDropExternalObject)
