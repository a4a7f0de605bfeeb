// A raw collection of ints, 1-based: button numbers, dimension indices and the like.
#pragma once

#include <string>

#include "KovHostExport.h"
#include "KovIndexedList.h"

class KOVHOST_API KovRawCollint : public kovhost::IndexedList<int> {
 public:
  using IndexedList::IndexedList;
};

// How the journal prints it: ("a", "b") or (1, 2).
KOVHOST_API std::string KovDescribeValue(const KovRawCollint& list);
