// The host's narrow string: a value holding UTF-8 bytes. Positions and lengths count `char`s
// (bytes), as for any narrow C string; KovUnicodeString is the one that counts characters.
// Class names, resource IDs, catalog names and keys travel as KovString.
#pragma once

#include <compare>
#include <concepts>
#include <iosfwd>
#include <string>
#include <type_traits>

#include "KovHostExport.h"

class KovUnicodeString;

// Which ends Strip trims.
enum KovStripMode { KovStripLeading, KovStripTrailing, KovStripBoth };

namespace kovhost {

// One number handed to BuildFromNum, with enough of its type kept to format it as printf would
// format the original (an int -1 through "%u" gives 4294967295, not a 64-bit wrap).
struct NumberArgument {
  enum Kind { Signed, Unsigned, Floating } kind;
  int bits;  // width of the original integer type
  long long signedValue;
  unsigned long long unsignedValue;
  double floatingValue;
};

template <class T>
concept FormattableNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

template <FormattableNumber T>
constexpr NumberArgument MakeNumberArgument(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    return {NumberArgument::Floating, 0, 0, 0, static_cast<double>(value)};
  } else if constexpr (sizeof(T) < sizeof(int)) {
    return MakeNumberArgument(static_cast<int>(value));  // as printf's varargs promote it
  } else {
    constexpr int bits = static_cast<int>(sizeof(T) * 8);
    using U = std::make_unsigned_t<T>;
    return {std::is_signed_v<T> ? NumberArgument::Signed : NumberArgument::Unsigned, bits,
            static_cast<long long>(value), static_cast<unsigned long long>(static_cast<U>(value)),
            0.0};
  }
}

template <FormattableNumber T>
constexpr const char* DefaultNumberFormat() {
  if constexpr (std::is_floating_point_v<T>) return "%g";
  if constexpr (std::is_signed_v<T>) return "%d";
  return "%u";
}

}  // namespace kovhost

class KOVHOST_API KovString {
 public:
  KovString() = default;
  KovString(const char* text);  // null gives the empty string
  KovString(const char* bytes, int length);
  KovString(const std::string& text);
  // Encodes the wide text as UTF-8.
  explicit KovString(const KovUnicodeString& text);

  const char* CastToCharPtr() const { return _text.c_str(); }
  int GetLengthInChar() const { return static_cast<int>(_text.size()); }
  // The host makes no difference between a null and an empty string.
  bool IsNull() const { return _text.empty(); }

  // <0, 0 or >0 as this string sorts before, equal to or after the other, byte by byte.
  int Compare(const KovString& other) const;
  friend bool operator==(const KovString& a, const KovString& b) { return a._text == b._text; }
  friend std::strong_ordering operator<=>(const KovString& a, const KovString& b) {
    return a.Compare(b) <=> 0;
  }

  KovString& Append(const KovString& tail);
  KovString& operator+=(const KovString& tail) { return Append(tail); }
  friend KovString operator+(KovString head, const KovString& tail) { return head.Append(tail); }

  // Replaces the content with the number formatted as printf would; answers its length. The
  // format must hold exactly one conversion of the number's kind (d i u o x X for integers,
  // e E f F g G a A for floating point; flags, width and precision as printf's, length
  // modifiers ignored, "%%" a literal percent). Any other format answers -1 and leaves the
  // content unchanged: a bad format is a visible failure, not undefined behaviour.
  template <kovhost::FormattableNumber T>
  int BuildFromNum(T value, const char* format = kovhost::DefaultNumberFormat<T>()) {
    return BuildFromNumber(kovhost::MakeNumberArgument(value), format);
  }

  // Case mapping of ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic; bytes that are not
  // valid UTF-8 are left as they are.
  void ToUpper();
  void ToLower();

  // The bytes [start, start + length), clipped to the string; out of range gives empty.
  KovString SubString(int start, int length) const;
  // Position of the first occurrence at or after `from`, or -1.
  int Search(const KovString& what, int from = 0) const;
  // Copy without the white space (blank, tab, newline, carriage return, form feed, vertical
  // tab) at the chosen ends.
  KovString Strip(KovStripMode mode = KovStripBoth) const;

 private:
  int BuildFromNumber(const kovhost::NumberArgument& number, const char* format);

  std::string _text;
};

KOVHOST_API std::ostream& operator<<(std::ostream& stream, const KovString& text);
