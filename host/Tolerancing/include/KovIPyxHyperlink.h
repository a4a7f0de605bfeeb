// One hyperlink of an annotation: a title and an address, and either a web address (a URL link)
// or a PLM object it points at (a PLM link). KovListPtrKovIPyxHyperlink carries hyperlinks in and
// out of an annotation's manager; it does not own them: whoever fills it hands over references.
#pragma once

#include <string>

#include "KovHostInterface.h"
#include "KovIndexedList.h"
#include "KovUnicodeString.h"

#define KovIPyxHyperlink_OPS(X)                     \
  X(HRESULT, GetTitle, (KovUnicodeString&))         \
  X(HRESULT, SetTitle, (const KovUnicodeString&))   \
  X(HRESULT, GetAddress, (KovUnicodeString&))       \
  X(HRESULT, SetAddress, (const KovUnicodeString&)) \
  X(bool, IsPLMLink, ())                            \
  X(HRESULT, GetURL, (KovUnicodeString&))           \
  X(HRESULT, GetPLMTarget, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovIPyxHyperlink, KovBaseUnknown)

class KOVHOST_API KovListPtrKovIPyxHyperlink : public kovhost::IndexedList<KovIPyxHyperlink*> {
 public:
  using IndexedList::IndexedList;
};

KOVHOST_API std::string KovDescribeValue(const KovListPtrKovIPyxHyperlink& list);
