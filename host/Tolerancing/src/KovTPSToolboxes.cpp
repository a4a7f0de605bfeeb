// The toolboxes of the tolerancing product that only need to be called: each call is journaled and
// answers what the script says, S_OK otherwise (their lists give the answers).
#include "KovDftVisPropertiesToolbox.h"
#include "KovError.h"
#include "KovFrmEditor.h"
#include "KovHostInterface.h"
#include "KovTPSDisplayError.h"
#include "KovTPSPropTBToolbox.h"
#include "KovTzvActivateAndDisplayToolbox.h"
#include "KovTzvToolbox.h"

KOV_HOST_STATICS_DEFINE(KovTPSPropTBToolbox)
KOV_HOST_STATICS_DEFINE(KovDftVisPropertiesToolbox)
KOV_HOST_STATICS_DEFINE(KovTPSDisplayError)
KOV_HOST_STATICS_DEFINE(KovTzvToolbox)
KOV_HOST_STATICS_DEFINE(KovTzvActivateAndDisplayToolbox)
