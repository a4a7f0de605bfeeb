// Presentations: every annotation answers KovIPyxMCXProxy; a presentation is one linked to the
// annotation it shows (its source). HasLinkedObject answers 1 while the link holds; GetLinkedObject
// answers the source (one reference), E_FAIL when there is none. SetSourceInContext links to an
// annotation seen through the product structure: of the objects given, the annotation is the
// source, a product and a product instance (an occurrence's context object) the way to it; the
// stand-in keeps the source's path ("Bracket Assembly/Bracket.1/.../Text.1"). SetLinkedObject
// links to a model object directly. GetSourceComponent answers the product instance the source is
// seen through (one reference), E_FAIL when there is none. SetLinkState(0) cuts the link (the
// source stays recorded), SetLinkState(1) restores it. Each change is a model change.
// KovIPyxMCXInternalSynchro::Synchronize brings a presentation up to its source.
#pragma once

#include "KovHostInterface.h"

#define KovIPyxMCXProxy_OPS(X)                                                        \
  X(int, HasLinkedObject, ())                                                         \
  X(HRESULT, GetLinkedObject, (KovBaseUnknown**))                                     \
  X(HRESULT, SetLinkedObject, (KovBaseUnknown*))                                      \
  X(HRESULT, SetSourceInContext, (KovBaseUnknown*, KovBaseUnknown*, KovBaseUnknown*)) \
  X(HRESULT, GetSourceComponent, (int, KovBaseUnknown**))                             \
  X(HRESULT, SetLinkState, (int))
KOV_HOST_INTERFACE(KovIPyxMCXProxy, KovBaseUnknown)

#define KovIPyxMCXInternalSynchro_OPS(X) X(HRESULT, Synchronize, (), S_OK)
KOV_HOST_INTERFACE(KovIPyxMCXInternalSynchro, KovBaseUnknown)
