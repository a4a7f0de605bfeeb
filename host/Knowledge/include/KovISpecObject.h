// The feature modeler's view of a model object: its name, father, up-to-date state and update.
// Update and RefreshSpec may raise host errors; callers run them inside the error frame.
#pragma once

#include "KovHostInterface.h"
#include "KovModelObject.h"
#include "KovUnicodeString.h"

#define KovISpecObject_OPS(X)                          \
  X(HRESULT, SetUpToDate, (int))                       \
  X(int, IsUpToDate, (), 1)                            \
  X(HRESULT, Update, (KovBaseUnknown*))                \
  X(HRESULT, RefreshSpec, (const KovBaseUnknown_var&)) \
  X(HRESULT, MarkModified, ())                         \
  X(HRESULT, GetName, (KovUnicodeString&))             \
  X(HRESULT, SetName, (const KovUnicodeString&))       \
  X(HRESULT, GetDisplayName, (KovUnicodeString&))      \
  X(HRESULT, GetFather, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovISpecObject, KovBaseUnknown)
