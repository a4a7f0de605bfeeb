// Services of an annotation set (a data extension of "KovTPSSet"): the text a new flag note of
// the set starts with, the set's property "default-flag-note-text" (E_FAIL, the text untouched,
// when the set gives none).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

class KovITPSFlagNote;

#define KovITPSSetServices_OPS(X) \
  X(HRESULT, GetDefaultFlagNoteText, (KovITPSFlagNote*, KovUnicodeString&), E_FAIL)
KOV_HOST_INTERFACE(KovITPSSetServices, KovBaseUnknown)
