// A datum target of the drafting base (the 2D representation of a datum target) and the text it
// shows ("A1"), which is its string as a drafting text.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIDftDatumTarget_OPS(X)                \
  X(HRESULT, SetText, (const KovUnicodeString&)) \
  X(HRESULT, GetText, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovIDftDatumTarget, KovBaseUnknown)
