// Services an annotation set (a data extension of "KovTPSSet") offers the commands that create in
// it: the label a new datum feature is proposed (the first capital letter that no datum feature of
// the set carries, then pairs of capitals "AA", "AB" ... once all twenty-six are taken), the text
// a new flag note of the set starts with, the set's property "default-flag-note-text" (E_FAIL, the
// text untouched, when the set gives none), the sketch its dittos are made in (made on first
// demand, a recorded change), and the refresh of one of its annotations (the mode is recorded);
// AttachGeneralTolerance gives an annotation the set's general tolerance (nothing to record).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

class KovITPS;
class KovITPSFlagNote;

#define KovITPSSetServices_OPS(X)                                                   \
  X(HRESULT, GetDefaultDatumLabel, (KovUnicodeString&))                             \
  X(HRESULT, GetDefaultFlagNoteText, (KovITPSFlagNote*, KovUnicodeString&), E_FAIL) \
  X(HRESULT, GetDittoSketch, (KovBaseUnknown**), E_FAIL)                            \
  X(HRESULT, RefreshAnnotation, (KovITPS*, int))                                    \
  X(HRESULT, AttachGeneralTolerance, (KovITPS*))
KOV_HOST_INTERFACE(KovITPSSetServices, KovBaseUnknown)
