// A list of narrow strings by value, 1-based like every host list: type names, usage names.
#pragma once

#include <string>

#include "KovHostExport.h"
#include "KovIndexedList.h"
#include "KovString.h"

class KOVHOST_API KovListValKovString : public kovhost::IndexedList<KovString> {
 public:
  using IndexedList::IndexedList;
};

// How the journal prints it: ("a", "b") or (1, 2).
KOVHOST_API std::string KovDescribeValue(const KovListValKovString& list);
