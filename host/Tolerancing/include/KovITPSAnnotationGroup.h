// The annotation group an annotation belongs to: its members in order (a new list for the caller,
// empty when the annotation is in no group). A position link from one annotation to another
// groups both (KovITPSPositionLinkServices).
#pragma once

#include "KovHostInterface.h"

class KovITPSList;

#define KovITPSAnnotationGroup_OPS(X) X(HRESULT, GetMembers, (KovITPSList**, int))
KOV_HOST_INTERFACE(KovITPSAnnotationGroup, KovBaseUnknown)
