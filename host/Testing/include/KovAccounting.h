// Object accounting: live objects created while an instance is open are counted by class; the
// instance fails its close report when some are left, or when an object was released below zero.
// Memory of destroyed objects is kept until the instance closes, so that a release of a destroyed
// object is seen and reported instead of touching freed memory.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "KovHostExport.h"

class KovBaseUnknown;

namespace kovhost {

class KOVHOST_API Accounting {
 public:
  ~Accounting();
  void Created(const KovBaseUnknown* object);
  void Destroyed(const KovBaseUnknown* object);
  void ReleasedBelowZero(const KovBaseUnknown* object);
  void Keep(void* memory) { _quarantine.push_back(memory); }
  void FreeKept();

  std::size_t LiveCount() const { return _live.size(); }
  // Live objects by class name.
  std::map<std::string, int> LiveByClass() const;
  bool IsTracked(const KovBaseUnknown* object) const { return _live.count(object) != 0; }
  const std::vector<std::string>& Errors() const { return _errors; }
  void AddError(const std::string& e) { _errors.push_back(e); }

  // Benchmarks may switch the keeping of destroyed memory off.
  void SetKeepDestroyedMemory(bool on) { _keep = on; }
  bool KeepDestroyedMemory() const { return _keep; }

 private:
  std::unordered_map<const KovBaseUnknown*, unsigned long long> _live;
  unsigned long long _serial = 0;
  std::vector<std::string> _errors;
  std::vector<void*> _quarantine;
  bool _keep = true;
};

}  // namespace kovhost
