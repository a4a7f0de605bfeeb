// How a PLM navigation opens what it finds: a mode word whose bits the host reads.
#pragma once

#include <string>

#include "KovHostExport.h"

class KOVHOST_API KovBrnNavOpenParameters {
 public:
  KovBrnNavOpenParameters() = default;
  explicit KovBrnNavOpenParameters(unsigned int mode) : _mode(mode) {}
  void SetMode(unsigned int mode) { _mode = mode; }
  unsigned int GetMode() const { return _mode; }

 private:
  unsigned int _mode = 0;
};

KOVHOST_API std::string KovDescribeValue(const KovBrnNavOpenParameters& parameters);
