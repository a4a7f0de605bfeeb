// The host's wide string, for everything the designer reads. It is stored as std::wstring: on
// this platform wchar_t is 32 bits, so one element is one Unicode character and positions and
// lengths in characters are plain indices. Narrow text crossing in or out is UTF-8.
#pragma once

#include <compare>
#include <iosfwd>
#include <string>

#include "KovHostExport.h"
#include "KovString.h"

static_assert(sizeof(wchar_t) == 4, "KovUnicodeString keeps one character per wchar_t");

class KOVHOST_API KovUnicodeString {
 public:
  KovUnicodeString() = default;
  KovUnicodeString(const char* utf8);  // null gives the empty string
  KovUnicodeString(const char* utf8, int byteLength);
  KovUnicodeString(const std::string& utf8);
  KovUnicodeString(const wchar_t* text);  // null gives the empty string
  KovUnicodeString(const wchar_t* text, int length);
  KovUnicodeString(const std::wstring& text);
  explicit KovUnicodeString(const KovString& utf8);

  // Narrow to wide: UTF-8 in; a byte that starts no valid sequence becomes U+FFFD.
  void BuildFromChar(const char* utf8);
  void BuildFromChar(const char* utf8, int byteLength);
  void BuildFromWChar(const wchar_t* text);
  void BuildFromWChar(const wchar_t* text, int length);

  // Wide to narrow: the UTF-8 text, valid until this string changes or the next call; a
  // character outside Unicode becomes U+FFFD.
  const char* ConvertToChar() const;
  // Writes GetLengthInChar() + 1 characters (the text and its terminating zero) into buffer.
  void ConvertToWChar(wchar_t* buffer) const;
  // A null-terminated copy allocated with new[]; the caller frees it with delete[]. This is
  // how the host's interfaces hand wide strings out.
  wchar_t* ConvertToWCharCopy() const;

  int GetLengthInChar() const { return static_cast<int>(_text.size()); }
  // Length of the UTF-8 form, terminator excluded.
  int GetLengthInByte() const;
  // The host makes no difference between a null and an empty string.
  bool IsNull() const { return _text.empty(); }

  // <0, 0 or >0 as this string sorts before, equal to or after the other, by character code.
  int Compare(const KovUnicodeString& other) const;
  friend bool operator==(const KovUnicodeString& a, const KovUnicodeString& b) {
    return a._text == b._text;
  }
  friend std::strong_ordering operator<=>(const KovUnicodeString& a, const KovUnicodeString& b) {
    return a.Compare(b) <=> 0;
  }

  KovUnicodeString& Append(const KovUnicodeString& tail);
  KovUnicodeString& operator+=(const KovUnicodeString& tail) { return Append(tail); }
  friend KovUnicodeString operator+(KovUnicodeString head, const KovUnicodeString& tail) {
    return head.Append(tail);
  }

  // Replaces the content with the formatted number, as KovString::BuildFromNum does; answers
  // its length in characters, or -1 for a format that does not fit (the content unchanged).
  template <kovhost::FormattableNumber T>
  int BuildFromNum(T value, const char* format = kovhost::DefaultNumberFormat<T>()) {
    return BuildFromNumber(kovhost::MakeNumberArgument(value), format);
  }
  // Formats often come from a message catalog, so a wide format is accepted too.
  template <kovhost::FormattableNumber T>
  int BuildFromNum(T value, const KovUnicodeString& format) {
    return BuildFromNumber(kovhost::MakeNumberArgument(value), format.ConvertToChar());
  }

  // Case mapping of ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic, independent of the
  // process locale; other characters stay.
  void ToUpper();
  void ToLower();

  // The characters [start, start + length), clipped to the string; out of range gives empty.
  KovUnicodeString SubString(int start, int length) const;
  // Position of the first occurrence at or after `from`, or -1.
  int Search(const KovUnicodeString& what, int from = 0) const;
  // Copy without the white space (blank, tab, newline, carriage return, form feed, vertical
  // tab) at the chosen ends.
  KovUnicodeString Strip(KovStripMode mode = KovStripBoth) const;

 private:
  int BuildFromNumber(const kovhost::NumberArgument& number, const char* format);

  std::wstring _text;
  mutable std::string _narrow;  // backing store of ConvertToChar
};

KOVHOST_API std::ostream& operator<<(std::ostream& stream, const KovUnicodeString& text);
