// Drops of outside objects (files dragged from the desktop) onto the application or onto one
// object of the model. The host finds the object's KovIAfrDropExternalObject through its late type
// and hands it the drop's notification (a KovDlgDroppedFileNotification for a file); the answer is
// 0 when the drop was handled, 1 when it was not. The host has no handling of its own.
#pragma once

#include "KovHostInterface.h"

class KovNotification;

#define KovIAfrDropExternalObject_OPS(X)                           \
  X(HRESULT, ManageDropOnApplication, (KovNotification*), S_FALSE) \
  X(HRESULT, ManageDropOnFeature, (KovNotification*), S_FALSE)
KOV_HOST_INTERFACE(KovIAfrDropExternalObject, KovBaseUnknown)
