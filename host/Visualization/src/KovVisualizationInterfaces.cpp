// The visualisation's interfaces and toolboxes.
#include "KovDfsVisuEventsToolbox.h"
#include "KovHostInterface.h"
#include "KovIModelEvents.h"

KOV_HOST_STATICS_DEFINE(KovDfsVisuEventsToolbox)
