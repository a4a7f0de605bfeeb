// Set services (numbered Pyx component 23). GetCurrentSet gives the context object of the current
// editor (or of the editor given); GetActiveSet gives that context's annotation set: with a create
// flag of 1 a missing set is created (with its front view, active), with 0 it is not and the call
// fails. GetWorkingSet gives the set new annotations of that context go to: its annotation set,
// created on demand (without a view) when it has none, the flag then set to 1, else 0.
// GetPartToUpdate answers the part of that context (one reference; a placed part stands for the
// part it places), E_FAIL when the context is no part. CheckAnnotation answers 1 when the
// annotation may be worked on in its set, as it may unless a script says otherwise.
// SetDimensionCreationMode switches the current context's set into (1) or out of (0) the creation
// of dimensions: its "dimension-creation-mode" property (E_FAIL without a set).
#pragma once

#include "KovFrmEditor.h"
#include "KovHostInterface.h"
class KovIPyxSet;
class KovIPrtPart;

#define KovIPyxSetServices_OPS(X)                                                 \
  X(HRESULT, GetCurrentSet, (KovBaseUnknown**, KovFrmEditor*))                    \
  X(HRESULT, GetActiveSet, (KovBaseUnknown*, int, KovIPyxSet**, void*))           \
  X(HRESULT, GetPartToUpdate, (KovIPrtPart**))                                    \
  X(HRESULT, GetWorkingSet, (KovBaseUnknown*, int, KovIPyxSet**, unsigned char&)) \
  X(unsigned char, CheckAnnotation, (KovBaseUnknown*), 1)                         \
  X(HRESULT, SetDimensionCreationMode, (int))
KOV_HOST_INTERFACE(KovIPyxSetServices, KovBaseUnknown)
