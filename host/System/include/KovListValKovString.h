// A list of narrow strings by value, 1-based like every host list: type names, usage names.
#pragma once

#include "KovHostExport.h"
#include "KovIndexedList.h"
#include "KovString.h"

class KOVHOST_API KovListValKovString : public kovhost::IndexedList<KovString> {
 public:
  using IndexedList::IndexedList;
};
