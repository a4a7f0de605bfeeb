// Objects whose last owner goes in the middle of a transaction (a panel's notifications, still
// queued for delivery): the cleaner takes over their reference and gives it back when the current
// transaction ends, that is when control has returned to the host loop.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"

// DeleteOnTransactionEnd takes over one reference of the object (null is ignored).
#define KovCleaner_STATICS(X, C) X(C, void, DeleteOnTransactionEnd, (KovBaseUnknown*))

class KOVHOST_API KovCleaner {
 public:
  KOV_HOST_STATICS(KovCleaner)
};
