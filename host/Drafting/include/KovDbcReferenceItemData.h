// A datum reference item of the tolerance panel's lists: the first, second and third datum of a
// datum label ("A", "", "") or of a datum reference frame ("A", "B", "").
#pragma once

#include <string>
#include <vector>

#include "KovHostExport.h"
#include "KovUnicodeString.h"

class KOVHOST_API KovDbcReferenceItemData {
 public:
  KovDbcReferenceItemData(const KovUnicodeString& first, const KovUnicodeString& second,
                          const KovUnicodeString& third)
      : _first(first), _second(second), _third(third) {}
  const KovUnicodeString& GetFirst() const { return _first; }
  const KovUnicodeString& GetSecond() const { return _second; }
  const KovUnicodeString& GetThird() const { return _third; }

 private:
  KovUnicodeString _first, _second, _third;
};

using KovDbcReferenceItemVector = std::vector<KovDbcReferenceItemData>;

// What `journal` and `dump ui` print of a list: [("A", "", ""), ("A", "B", "")].
KOVHOST_API std::string KovDescribeValue(const KovDbcReferenceItemVector& items);
