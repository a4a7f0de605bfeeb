// Small helpers for the interface pointers the library's commands hold.
#pragma once

#include "KovInstantiateComponent.h"

namespace kovlib {

// Releases the reference a member holds and clears it.
template <class T>
void ReleaseAndClear(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

// A numbered service of the tolerancing product as the interface I, or null when it cannot be had.
template <class I>
I* Instantiate(KovTPSComponent number) {
  I* component = nullptr;
  if (FAILED(KovTPSInstantiateComponent(number, I::ClassId(), reinterpret_cast<void**>(&component)))) return nullptr;
  return component;
}

}  // namespace kovlib
