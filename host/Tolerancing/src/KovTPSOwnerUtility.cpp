// The owner utility: its one operation answers from its list.
#include "KovTPSOwnerUtility.h"

#include "KovHostInterface.h"

KOV_HOST_STATICS_DEFINE(KovTPSOwnerUtility)
