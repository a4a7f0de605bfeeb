// A list of object handles, 1-based like every host list: each element holds one reference for
// as long as it is in the list.
#pragma once

#include <string>

#include "KovHostExport.h"
#include "KovIndexedList.h"
#include "KovVar.h"

class KOVHOST_API KovListValKovBaseUnknown_var : public kovhost::IndexedList<KovBaseUnknown_var> {
 public:
  using IndexedList::IndexedList;
};

// The journal prints a list as its objects in order: "(Text.1, Hyperlink#2)".
KOVHOST_API std::string KovDescribeValue(const KovListValKovBaseUnknown_var& list);
