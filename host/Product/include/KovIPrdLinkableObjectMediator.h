// What an object linked across products mediates: the product objects it is known in (a new
// list), the object inside those products or outside them, and its context object (each one
// reference). The stand-in's model objects are no mediators; tests make their own.
#pragma once

#include "KovHostInterface.h"
#include "KovTPSLists.h"

#define KovIPrdLinkableObjectMediator_OPS(X)             \
  X(HRESULT, GetProductObjects, (KovIUnknownList**))     \
  X(HRESULT, GetObjectInProducts, (KovBaseUnknown**))    \
  X(HRESULT, GetObjectOutOfProducts, (KovBaseUnknown**)) \
  X(HRESULT, GetContextObject, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovIPrdLinkableObjectMediator, KovBaseUnknown)
