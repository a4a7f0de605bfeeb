// The journaling depth of host code.
#include "KovCallDepth.h"

namespace kovhost {

namespace {
thread_local int g_depth = 0;
}  // namespace

CallScope::CallScope() : _outermost(g_depth == 0) {
  ++g_depth;
}
CallScope::~CallScope() {
  --g_depth;
}

IntoLibrary::IntoLibrary() : _saved(g_depth) {
  g_depth = 0;
}
IntoLibrary::~IntoLibrary() {
  g_depth = _saved;
}

}  // namespace kovhost
