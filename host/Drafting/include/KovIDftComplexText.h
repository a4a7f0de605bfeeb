// A complex text of the drafting base (a text made of several strings).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

// SetText replaces the whole text.
#define KovIDftComplexText_OPS(X) X(HRESULT, SetText, (const KovUnicodeString&))
KOV_HOST_INTERFACE(KovIDftComplexText, KovBaseUnknown)
