// The runtime's checked cast of an object to one of its classes: null when the object is none or
// is not of that class.
#pragma once

#include "KovBaseUnknown.h"

template <class T>
T* KovSysDynamicCast(KovBaseUnknown* object) {
  return object ? dynamic_cast<T*>(object) : nullptr;
}
