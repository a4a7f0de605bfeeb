// How the journal and the dump print values: numbers in one fixed format, model objects by name,
// other objects by kind and ordinal ("KovSO#3{Face.Top}"), strings quoted.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>

#include "KovBaseUnknown.h"
#include "KovDescribeMath.h"
#include "KovHostExport.h"
#include "KovInterfaceRegistry.h"
#include "KovString.h"
#include "KovUnicodeString.h"

template <class T>
class KovVar;

// Strings print quoted.
KOVHOST_API std::string KovDescribeValue(const KovString& text);
KOVHOST_API std::string KovDescribeValue(const KovUnicodeString& text);

namespace kovhost {

KOVHOST_API std::string Num(double value);
// The text in double quotes, with quotes, backslashes and control bytes escaped (\", \\, \n,
// \r, \t, \0, \xHH).
KOVHOST_API std::string Quote(const std::string& text);
// The whole UTF-8 form of a wide string, NUL characters included.
KOVHOST_API std::string Utf8Of(const KovUnicodeString& text);
// "null" for a null pointer.
KOVHOST_API std::string DescribeObject(const KovBaseUnknown* object);
// "Class#n": the n-th object of that class described in the open instance.
KOVHOST_API std::string OrdinalName(const KovBaseUnknown* object);

template <class T>
struct IsKovVar : std::false_type {};
template <class T>
struct IsKovVar<KovVar<T>> : std::true_type {};
// A bound member function of the library (what a state command's Condition or Action holds).
template <class T>
struct IsFunction : std::false_type {};
template <class F>
struct IsFunction<std::function<F>> : std::true_type {};

// Value types declare `std::string KovDescribeValue(const T&)` beside themselves; it is found by
// argument-dependent lookup.
template <class T>
concept HasValueDescription = requires(const T& v) {
  { KovDescribeValue(v) } -> std::convertible_to<std::string>;
};

template <class T>
std::string DescribeArg(const T& v) {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    return v ? "1" : "0";
  } else if constexpr (std::is_enum_v<U>) {
    return std::to_string(static_cast<long long>(v));
  } else if constexpr (std::is_integral_v<U>) {
    return std::to_string(v);
  } else if constexpr (std::is_floating_point_v<U>) {
    return Num(static_cast<double>(v));
  } else if constexpr (std::is_same_v<U, const char*>) {
    // A writable char* is an out-parameter of one char (a setting read as a byte), never a text.
    return v ? Quote(v) : std::string("null");
  } else if constexpr (std::is_same_v<U, const wchar_t*>) {
    // A wide text given to read (a drafting standard, say) prints as its text.
    return v ? Quote(Utf8Of(KovUnicodeString(v))) : std::string("null");
  } else if constexpr (std::is_same_v<U, std::string>) {
    return Quote(v);
  } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
    return "null";
  } else if constexpr (std::is_member_function_pointer_v<U> || IsFunction<U>::value) {
    return v ? "method" : "null";
  } else if constexpr (std::is_pointer_v<U>) {
    using P = std::remove_cv_t<std::remove_pointer_t<U>>;
    if constexpr (std::is_function_v<P>) {
      return v ? "function" : "null";
    } else if constexpr (std::is_class_v<P> && !HasValueDescription<P>) {
      if (!v) return "null";
      if (KovBaseUnknown* object = AsObject<P>(v)) return DescribeObject(object);
      return "ptr";
    } else if constexpr (std::is_pointer_v<P> && std::is_const_v<std::remove_pointer_t<U>>) {
      // An array of pointers given to read (a picture's rows).
      return v ? "ptr" : "null";
    } else if constexpr (std::is_pointer_v<P>) {
      // An out pointer: what it holds on the way in may be anything, so it is not read.
      return "&";
    } else if constexpr (std::is_arithmetic_v<P> || HasValueDescription<P>) {
      return v ? DescribeArg(*v) : std::string("null");
    } else {
      return v ? "ptr" : "null";
    }
  } else if constexpr (IsKovVar<U>::value) {
    return DescribeArg(v.Get());
  } else if constexpr (HasValueDescription<U>) {
    return KovDescribeValue(v);
  } else if constexpr (std::is_class_v<U> && IsComplete<U>) {
    // An object passed by reference prints as the object (the test of its base needs the whole
    // type, hence the two steps).
    if constexpr (std::is_base_of_v<IUnknown, U>)
      return DescribeObject(AsObject<U>(&v));
    else
      return "?";
  } else {
    return "?";
  }
}

template <class... A>
std::string DescribeArgs(const A&... args) {
  std::string out;
  bool first = true;
  ((out += first ? "" : ", ", out += DescribeArg(args), first = false), ...);
  return out;
}

}  // namespace kovhost
