// The journaling depth of host code: calls the host makes to itself are not journaled and not
// scripted. A host entry point holds a CallScope while it runs; host code that calls back into the
// library (engine, callbacks, TIE objects) holds an IntoLibrary so that the library's calls from
// there count again.
#pragma once

#include "KovHostExport.h"

namespace kovhost {

class KOVHOST_API CallScope {
 public:
  CallScope();
  ~CallScope();
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;
  bool Outermost() const { return _outermost; }

 private:
  bool _outermost;
};

class KOVHOST_API IntoLibrary {
 public:
  IntoLibrary();
  ~IntoLibrary();
  IntoLibrary(const IntoLibrary&) = delete;
  IntoLibrary& operator=(const IntoLibrary&) = delete;

 private:
  int _saved;
};

}  // namespace kovhost
