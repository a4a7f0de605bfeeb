// Small helpers for the interface pointers, agents and panels the library's commands hold.
#pragma once

#include "KovInstantiateComponent.h"

namespace kovlib {

// Releases the reference a member holds and clears it.
template <class T>
void ReleaseAndClear(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

// Ends agents and panels a command made and holds by their creation reference, in argument order:
// delayed destruction gives that reference back when control returns to the host (the engine may
// still hold an agent in a state until then), and the member forgets it at once.
template <class T>
void DestroyAgent(T*& agent) {
  if (agent) agent->RequestDelayedDestruction();
  agent = nullptr;
}
template <class... T>
void DestroyAgents(T*&... agents) {
  (DestroyAgent(agents), ...);
}

// A numbered service of the tolerancing product as the interface I, or null when it cannot be had.
template <class I>
I* Instantiate(KovTPSComponent number) {
  I* component = nullptr;
  if (FAILED(
          KovTPSInstantiateComponent(number, I::ClassId(), reinterpret_cast<void**>(&component))))
    return nullptr;
  return component;
}

}  // namespace kovlib
