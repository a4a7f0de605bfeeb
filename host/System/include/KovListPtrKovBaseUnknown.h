// A list of object pointers, 1-based like every host list. It holds no references: whoever puts
// an object in keeps it alive (representation trees, agents' element lists).
#pragma once

#include "KovHostExport.h"
#include "KovIndexedList.h"

class KovBaseUnknown;

class KOVHOST_API KovListPtrKovBaseUnknown : public kovhost::IndexedList<KovBaseUnknown*> {
 public:
  using IndexedList::IndexedList;
};
