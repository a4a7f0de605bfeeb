// The size below which a drafting handle is not drawn (in screen units); 0 draws it at any size.
#pragma once

#include <string>

#include "KovHostExport.h"

class KOVHOST_API KovDbcHdlVisibilityLimits {
 public:
  explicit KovDbcHdlVisibilityLimits(double minimumSize = 0.0) : _minimumSize(minimumSize) {}
  double GetMinimumSize() const { return _minimumSize; }
  friend bool operator==(const KovDbcHdlVisibilityLimits&,
                         const KovDbcHdlVisibilityLimits&) = default;

 private:
  double _minimumSize;
};

KOVHOST_API std::string KovDescribeValue(const KovDbcHdlVisibilityLimits& limits);
