// Small helpers for the interface pointers the library's commands hold.
#pragma once

namespace kovlib {

// Releases the reference a member holds and clears it.
template <class T>
void ReleaseAndClear(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

}  // namespace kovlib
