// Applicative attributes on faces: for each face, names and knowledge parameters (in step). The
// stand-in keeps an attribute as face properties (its name, and the value of an integer
// parameter as the face's number), so that undo takes it back and the dump shows it. A face the
// host refuses to write is listed by its index (0-based) in the failed indexes; E_FAIL when no face
// could be written.
#pragma once

#include <vector>

#include "KovHostInterface.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovRawCollint.h"
#include "KovUnicodeString.h"

using KovMmrAttributeNames = std::vector<std::vector<KovUnicodeString>>;
using KovMmrAttributeValues = std::vector<KovListValKovBaseUnknown_var>;
// The journal prints them as lists of lists: (("Pyx..."), ("Pyx...")).
KOVHOST_API std::string KovDescribeValue(const KovMmrAttributeNames& names);
KOVHOST_API std::string KovDescribeValue(const KovMmrAttributeValues& values);

#define KovMmrApplicativeAttributes_STATICS(X, C)                      \
  X(C, HRESULT, SetAttributesOnFaces,                                  \
    (const KovListValKovBaseUnknown_var&, const KovMmrAttributeNames&, \
     const KovMmrAttributeValues&, KovRawCollint&))
class KOVHOST_API KovMmrApplicativeAttributes {
 public:
  KOV_HOST_STATICS(KovMmrApplicativeAttributes)
};
