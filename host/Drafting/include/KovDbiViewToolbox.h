// The drafting toolbox of view names. SetViewName(view, prefix, first, second, format): the
// view's "Prefix" parameter becomes the prefix and its name the prefix followed by the two
// further texts (the format of an index, the fourth, is not read by the stand-in); E_INVALIDARG
// for an object that owns no view name.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovString.h"
#include "KovUnicodeString.h"

#define KovDbiViewToolbox_STATICS(X, C)                                                          \
  X(C, HRESULT, SetViewName,                                                                     \
    (KovBaseUnknown*, const KovUnicodeString&, const KovUnicodeString&, const KovUnicodeString&, \
     const KovString&))

class KOVHOST_API KovDbiViewToolbox {
 public:
  KOV_HOST_STATICS(KovDbiViewToolbox)
};
