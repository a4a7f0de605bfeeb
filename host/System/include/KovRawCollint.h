// A raw collection of ints, 1-based: button numbers, dimension indices and the like.
#pragma once

#include "KovHostExport.h"
#include "KovIndexedList.h"

class KOVHOST_API KovRawCollint : public kovhost::IndexedList<int> {
 public:
  using IndexedList::IndexedList;
};
