// How the annotation classes read a number from a model object's properties. Private to the
// Tolerancing framework.
#pragma once

#include <variant>

#include "KovModelObject.h"

namespace kovhost {

// The property's value when it holds a number; 0 when it is missing or holds something else.
inline double NumberProperty(const ModelObject& object, const char* key) {
  const PropertyValue* value = object.GetProperty(key);
  const double* number = value ? std::get_if<double>(value) : nullptr;
  return number ? *number : 0.0;
}

}  // namespace kovhost
