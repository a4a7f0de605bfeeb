// The project flags: none is active unless a script says so.
#include "KovTPSCheckProject.h"

#include "KovHostDispatch.h"

KOV_HOST_STATICS_DEFINE(KovTPSCheckProject)
