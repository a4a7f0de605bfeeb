// The tolerancing product's owner utility: before an operation changes an annotation that another
// object owns (a dimension's visualisation, an annotation of a captured view), it shows the
// designer what the owner's behaviour means for that operation. Here the message is recorded only.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovTypes.h"

class KovBaseUnknown;

// ManageOwnerBehaviorMessage(operation, annotation): S_OK (the message shown, or none due).
#define KovTPSOwnerUtility_STATICS(X, C) \
  X(C, HRESULT, ManageOwnerBehaviorMessage, (const char*, KovBaseUnknown*), S_OK)

class KOVHOST_API KovTPSOwnerUtility {
 public:
  KOV_HOST_STATICS(KovTPSOwnerUtility)

 private:
  KovTPSOwnerUtility() = default;
};
