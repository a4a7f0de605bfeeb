// A flag note's text: GetText answers a copy the caller frees with delete[] (null and E_FAIL
// without a 2D text); SetText writes its 2D text's string (a model change).
#pragma once

#include "KovHostInterface.h"

#define KovITPSFlagNote_OPS(X)             \
  X(HRESULT, GetText, (wchar_t**), E_FAIL) \
  X(HRESULT, SetText, (const wchar_t*))
// Its identifier is the kind identifier of the annotations that answer it.
KOV_HOST_INTERFACE_IID(KovITPSFlagNote, KovBaseUnknown, kovhost::IIDFromName("KovTPSFlagNote"))
