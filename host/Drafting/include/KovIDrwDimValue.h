// A dimension's value as the drafting model holds it: the value (KovIDrwDimDimension::GetValue)
// has its text, the text its component, and the component the two texts written before and after
// the measured value (those GetInsertedText reads). Each Get hands out one reference for the
// caller; E_FAIL and null without one. An empty text is no text.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

class KovIDrwDimValueText;
class KovIDrwDimTextComponent;

#define KovIDrwDimValue_OPS(X) X(HRESULT, GetValueText, (KovIDrwDimValueText**), E_FAIL)
KOV_HOST_INTERFACE(KovIDrwDimValue, KovBaseUnknown)

#define KovIDrwDimValueText_OPS(X) X(HRESULT, GetTextComponent, (KovIDrwDimTextComponent**), E_FAIL)
KOV_HOST_INTERFACE(KovIDrwDimValueText, KovBaseUnknown)

#define KovIDrwDimTextComponent_OPS(X)                                 \
  X(HRESULT, GetTexts, (KovUnicodeString&, KovUnicodeString&), E_FAIL) \
  X(HRESULT, SetTexts, (const KovUnicodeString&, const KovUnicodeString&), E_FAIL)
KOV_HOST_INTERFACE(KovIDrwDimTextComponent, KovBaseUnknown)
