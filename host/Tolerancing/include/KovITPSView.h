// An annotation plane (view): its plane, scale and set, and the annotations lying in it (a new
// list for the caller). Its kind is the change-view-support numbering of its stored type (front
// 0, section 1, section cut 2, axonometric 3; E_FAIL for another type). Its reference is the list
// of toleranced surfaces it was made from (a new list for the caller); its reference flag says
// whether it follows that reference (HasReference reads the flag, which a view made on a
// reference starts with).
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"
class KovITPSSet;
class KovITPSList;
class KovITTRSList;

#define KovITPSView_OPS(X)                           \
  X(HRESULT, GetPlane, (KovMathPlane&))              \
  X(HRESULT, GetScale, (double&))                    \
  X(HRESULT, GetSet, (KovITPSSet**))                 \
  X(HRESULT, GetViewTypeAccess, (KovBaseUnknown**))  \
  X(HRESULT, GetAnnotations, (KovITPSList**))        \
  X(HRESULT, GetViewKind, (int&), E_FAIL)            \
  X(HRESULT, HasReference, (unsigned char&))         \
  X(HRESULT, GetReference, (KovITTRSList**), E_FAIL) \
  X(HRESULT, SetReference, (KovITTRSList*))          \
  X(HRESULT, SetReferenceFlag, (unsigned char))      \
  X(HRESULT, SetScale, (double))
KOV_HOST_INTERFACE(KovITPSView, KovBaseUnknown)
