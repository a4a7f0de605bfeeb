// A list of wide strings by value, 1-based like every host list: style types, descriptions,
// message parameters.
#pragma once

#include <string>

#include "KovHostExport.h"
#include "KovIndexedList.h"
#include "KovUnicodeString.h"

class KOVHOST_API KovListValKovUnicodeString : public kovhost::IndexedList<KovUnicodeString> {
 public:
  using IndexedList::IndexedList;
};

// How the journal prints it: ("a", "b") or (1, 2).
KOVHOST_API std::string KovDescribeValue(const KovListValKovUnicodeString& list);
