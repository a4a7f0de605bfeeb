// How the journal prints lists of objects.
#include "KovListValKovBaseUnknown_var.h"

#include "KovDescribe.h"

std::string KovDescribeValue(const KovListValKovBaseUnknown_var& list) {
  std::string out = "(";
  for (int i = 1; i <= list.Size(); ++i)
    out += (i > 1 ? ", " : "") + kovhost::DescribeObject(list[i].Get());
  return out + ")";
}
