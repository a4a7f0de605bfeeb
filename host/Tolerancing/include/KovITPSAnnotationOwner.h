// An owner of an annotation (an application that made it and keeps a say in its edition), kept
// as an attribute of the annotation: asked before a text is edited, it answers whether the
// edition is allowed and, when not, the message to show (the edit extension asking is passed).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovITPSAnnotationOwner_OPS(X) \
  X(unsigned char, IsEditionAllowed, (KovBaseUnknown*, KovUnicodeString&), 1)
KOV_HOST_INTERFACE(KovITPSAnnotationOwner, KovBaseUnknown)
