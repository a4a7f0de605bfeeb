// The wide string. One wchar_t per character keeps positions simple; UTF-8 is produced only
// when narrow text is asked for.
#include "KovUnicodeString.h"

#include <algorithm>
#include <cwchar>
#include <ostream>

#include "KovTextCodec.h"

namespace {

// Takes the text by value so that callers can move theirs in and have it rewritten in place. Each
// character maps to exactly one, so the length never changes; ß, which has no single capital in
// the tables, stays as it is.
std::wstring MapCase(std::wstring text, char32_t (*map)(char32_t)) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(map(static_cast<char32_t>(c)));
  return text;
}

}  // namespace

KovUnicodeString::KovUnicodeString(const char* utf8) {
  BuildFromChar(utf8);
}

KovUnicodeString::KovUnicodeString(const char* utf8, int byteLength) {
  BuildFromChar(utf8, byteLength);
}

KovUnicodeString::KovUnicodeString(const std::string& utf8) : _text(kovhost::Utf8ToWide(utf8)) {}

KovUnicodeString::KovUnicodeString(const wchar_t* text) {
  BuildFromWChar(text);
}

KovUnicodeString::KovUnicodeString(const wchar_t* text, int length) {
  BuildFromWChar(text, length);
}

KovUnicodeString::KovUnicodeString(const std::wstring& text) : _text(text) {}

KovUnicodeString::KovUnicodeString(const KovString& utf8) {
  BuildFromChar(utf8.CastToCharPtr());
}

void KovUnicodeString::BuildFromChar(const char* utf8) {
  // A string_view must not be built from a null pointer, so null is read as empty text. Each
  // invalid byte becomes one U+FFFD.
  _text = kovhost::Utf8ToWide(utf8 != nullptr ? utf8 : "");
}

// The length counts bytes, not characters. A sequence cut off by it does not decode: "é" with
// length 1 leaves the lone byte C3, which becomes U+FFFD.
void KovUnicodeString::BuildFromChar(const char* utf8, int byteLength) {
  if (utf8 == nullptr || byteLength <= 0) {
    _text.clear();
    return;
  }
  _text = kovhost::Utf8ToWide(std::string_view(utf8, static_cast<std::size_t>(byteLength)));
}

void KovUnicodeString::BuildFromWChar(const wchar_t* text) {
  _text = text != nullptr ? text : L"";
}

void KovUnicodeString::BuildFromWChar(const wchar_t* text, int length) {
  if (text == nullptr || length <= 0) {
    _text.clear();
    return;
  }
  _text.assign(text, static_cast<std::size_t>(length));
}

// The result points into _narrow, which is rebuilt on every call. It holds until the next call on
// this object or the object's end, so a caller that needs it longer must copy it.
const char* KovUnicodeString::ConvertToChar() const {
  _narrow = kovhost::WideToUtf8(_text);
  return _narrow.c_str();
}

// The buffer needs room for the length plus one, because the terminator is copied too.
void KovUnicodeString::ConvertToWChar(wchar_t* buffer) const {
  if (buffer == nullptr) return;
  std::wmemcpy(buffer, _text.c_str(), _text.size() + 1);
}

// The caller owns the copy and must free it with delete[].
wchar_t* KovUnicodeString::ConvertToWCharCopy() const {
  auto* copy = new wchar_t[_text.size() + 1];
  ConvertToWChar(copy);
  return copy;
}

// Counts the bytes without building them, so a pointer from ConvertToChar stays valid. Both agree
// because a code that is not Unicode counts as the three bytes of U+FFFD that would be written for
// it.
int KovUnicodeString::GetLengthInByte() const {
  return static_cast<int>(kovhost::Utf8Length(_text));
}

int KovUnicodeString::Compare(const KovUnicodeString& other) const {
  return kovhost::Sign(_text.compare(other._text));
}

KovUnicodeString& KovUnicodeString::Append(const KovUnicodeString& tail) {
  _text += tail._text;
  return *this;
}

// The number is formatted into a local narrow string first, so a rejected format returns -1 and
// leaves the wide text untouched.
int KovUnicodeString::BuildFromNumber(const kovhost::NumberArgument& number, const char* format) {
  std::string formatted;
  if (!kovhost::FormatNumber(format, number, formatted)) return -1;
  _text = kovhost::Utf8ToWide(formatted);
  return GetLengthInChar();
}

void KovUnicodeString::ToUpper() {
  _text = MapCase(std::move(_text), kovhost::ToUpperCharacter);
}

void KovUnicodeString::ToLower() {
  _text = MapCase(std::move(_text), kovhost::ToLowerCharacter);
}

KovUnicodeString KovUnicodeString::SubString(int start, int length) const {
  // Positions count wchar_t elements, not UTF-8 bytes. A start at or past the end gives an empty
  // string, while a length past the end is cut to what is left.
  if (start < 0 || length <= 0 || start >= GetLengthInChar()) return {};
  return KovUnicodeString(
      _text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

int KovUnicodeString::Search(const KovUnicodeString& what, int from) const {
  if (from < 0 || from > GetLengthInChar()) return -1;
  const std::size_t found = _text.find(what._text, static_cast<std::size_t>(from));
  return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

KovUnicodeString KovUnicodeString::Strip(KovStripMode mode) const {
  const auto isSpace = [](wchar_t c) { return kovhost::IsWhiteSpace(static_cast<char32_t>(c)); };
  auto first = _text.begin();
  auto last = _text.end();
  // Any mode other than the two one-sided ones strips both ends.
  if (mode != KovStripTrailing) first = std::find_if_not(first, last, isSpace);
  if (mode != KovStripLeading) {
    while (last != first && isSpace(*(last - 1))) --last;
  }
  return KovUnicodeString(std::wstring(first, last));
}

// Printing goes through ConvertToChar and so replaces _narrow, which ends the life of a pointer
// obtained from the same text earlier.
std::ostream& operator<<(std::ostream& stream, const KovUnicodeString& text) {
  return stream << text.ConvertToChar();
}
