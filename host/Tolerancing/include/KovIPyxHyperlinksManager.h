// An annotation's hyperlinks and comment. GetHyperlinks hands out hyperlinks with one reference
// each; the Create operations answer a new hyperlink with one reference, not yet the annotation's;
// SetHyperlinks makes the annotation's list the given one, in that order.
#pragma once

#include "KovHostInterface.h"
#include "KovILinkableObject.h"
#include "KovIPyxHyperlink.h"
#include "KovUnicodeString.h"

#define KovIPyxHyperlinksManager_OPS(X)                                     \
  X(HRESULT, GetHyperlinks, (KovListPtrKovIPyxHyperlink&))                  \
  X(HRESULT, SetHyperlinks, (const KovListPtrKovIPyxHyperlink&))            \
  X(HRESULT, GetComment, (KovUnicodeString&))                               \
  X(HRESULT, SetComment, (const KovUnicodeString&))                         \
  X(HRESULT, IsCommentEditable, (bool&))                                    \
  X(HRESULT, CreateURLHyperlink,                                            \
    (const KovUnicodeString&, const KovUnicodeString&, KovIPyxHyperlink**)) \
  X(HRESULT, CreatePLMHyperlink, (KovILinkableObject*, const KovUnicodeString&, KovIPyxHyperlink**))
KOV_HOST_INTERFACE(KovIPyxHyperlinksManager, KovBaseUnknown)
