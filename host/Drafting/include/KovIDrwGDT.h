// A geometrical tolerance of the drafting base (the 2D representation of a geometrical
// tolerance), as the creation on a picked annotation tells it apart, and as an edit saves and
// restores its rows: each row's type code, its tolerance value (an integer, a text, an integer)
// and its datum references (a text and an integer each, numbered from 1). Refresh redraws it.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIDrwGDT_OPS(X)                                                         \
  X(HRESULT, GetRowCount, (int&))                                                 \
  X(HRESULT, GetRowType, (int, int&), E_FAIL)                                     \
  X(HRESULT, SetRowType, (int, int), E_FAIL)                                      \
  X(HRESULT, GetToleranceValue, (int, int&, KovUnicodeString&, int&), E_FAIL)     \
  X(HRESULT, SetToleranceValue, (int, int, const KovUnicodeString&, int), E_FAIL) \
  X(HRESULT, GetReferenceCount, (int, int&), E_FAIL)                              \
  X(HRESULT, GetReference, (int, int, KovUnicodeString&, int&), E_FAIL)           \
  X(HRESULT, RemoveReference, (int, int), E_FAIL)                                 \
  X(HRESULT, AddReference, (int, const KovUnicodeString&, int), E_FAIL)           \
  X(HRESULT, Refresh, ())
KOV_HOST_INTERFACE(KovIDrwGDT, KovBaseUnknown)
