// A raw collection of untyped pointers, 1-based. It never owns what it points to: whoever
// appends a pointer keeps it alive and releases it.
#pragma once

#include "KovHostExport.h"
#include "KovIndexedList.h"

class KOVHOST_API KovRawCollPV : public kovhost::IndexedList<void*> {
 public:
  using IndexedList::IndexedList;
};
