// The tolerancing product's copy of a whole annotation set into another part
// ("KovTPSGlobalCopyServices"): the source set's views and annotations are re-made in the
// target part's ordinary set (made when the part has none), each toleranced surface on the
// target element of the same name.
//
// CopySetWithSymmetry (source set, target part, symmetry plane or null, out: report) makes a
// plain copy, or one mirrored about the plane (views and annotation positions mirrored, the
// surfaces on the elements of the same name). CopySet (source set, target part, two tags, two
// further texts, reroute targets, import once (in and out), out: report, out: a text left empty,
// out: message) makes a logical import: each surface's element is searched under the reroute
// targets in their order, and the message counts the surfaces rerouted and left broken; with
// import once, a set already imported logically into that part is not copied again and the
// message says so. The report names every surface left broken. Both answer E_INVALIDARG when
// the source is no annotation set or the target no part, else S_OK.
#pragma once

#include "KovHostInterface.h"
#include "KovIPrtPart.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovMathPlane.h"
#include "KovString.h"
#include "KovUnicodeString.h"

#define KovITPSGlobalCopyServices_OPS(X)                                                  \
  X(HRESULT, CopySet,                                                                     \
    (KovBaseUnknown*, KovIPrtPart*, const KovString&, const KovString&, const KovString&, \
     const KovString&, const KovListValKovBaseUnknown_var&, int&, KovUnicodeString&,      \
     KovUnicodeString&, KovUnicodeString&))                                               \
  X(HRESULT, CopySetWithSymmetry,                                                         \
    (KovBaseUnknown*, KovIPrtPart*, const KovMathPlane*, KovUnicodeString&))
KOV_HOST_INTERFACE(KovITPSGlobalCopyServices, KovBaseUnknown)
