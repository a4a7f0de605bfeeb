// The narrow string. Case mapping walks the UTF-8 sequences so that accented names change case
// like their wide form; everything else is byte arithmetic on std::string.
#include "KovString.h"

#include <algorithm>
#include <ostream>

#include "KovTextCodec.h"
#include "KovUnicodeString.h"

namespace {

// Decodes one character at a time, maps its code and encodes it again: the bytes C3 A9 (é) become
// U+00E9, then U+00C9, then C3 89. The mapping is a template argument, so ToUpper and ToLower
// share this loop.
template <char32_t (*Map)(char32_t)>
std::string MapCase(const std::string& bytes) {
  std::string mapped;
  mapped.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const kovhost::DecodedCharacter c = kovhost::DecodeUtf8(bytes, i);
    if (c.valid) {
      kovhost::AppendUtf8(Map(c.code), mapped);
    } else {
      // A byte that is not valid UTF-8 is copied unchanged instead of becoming U+FFFD, so mapping
      // the case of malformed text loses nothing.
      mapped += bytes[i];
    }
    i += c.length;
  }
  return mapped;
}

}  // namespace

KovString::KovString(const char* text) : _text(text != nullptr ? text : "") {}

KovString::KovString(const char* bytes, int length) {
  // The sign is tested before the cast, since a negative length would turn into a huge size. Bytes
  // are taken by count, so embedded NULs are kept.
  if (bytes != nullptr && length > 0) _text.assign(bytes, static_cast<std::size_t>(length));
}

KovString::KovString(const std::string& text) : _text(text) {}

KovString::KovString(const KovUnicodeString& text)
    : _text(text.ConvertToChar(), static_cast<std::size_t>(text.GetLengthInByte())) {}

int KovString::Compare(const KovString& other) const {
  return kovhost::Sign(_text.compare(other._text));
}

KovString& KovString::Append(const KovString& tail) {
  _text += tail._text;
  return *this;
}

// On a format that does not fit, FormatNumber leaves _text as it was, so -1 also means the old
// text is still there.
int KovString::BuildFromNumber(const kovhost::NumberArgument& number, const char* format) {
  if (!kovhost::FormatNumber(format, number, _text)) return -1;
  return GetLengthInChar();
}

void KovString::ToUpper() {
  _text = MapCase<kovhost::ToUpperCharacter>(_text);
}

void KovString::ToLower() {
  _text = MapCase<kovhost::ToLowerCharacter>(_text);
}

KovString KovString::SubString(int start, int length) const {
  // substr throws for a start past the end, hence the test; a length that runs too far is merely
  // cut, so (2, 10) on "abcde" gives "cde".
  if (start < 0 || length <= 0 || start >= GetLengthInChar()) return {};
  return KovString(_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

int KovString::Search(const KovString& what, int from) const {
  // A start equal to the length is allowed; only an empty search text is found there.
  if (from < 0 || from > GetLengthInChar()) return -1;
  const std::size_t found = _text.find(what._text, static_cast<std::size_t>(from));
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

KovString KovString::Strip(KovStripMode mode) const {
  const auto isSpace = [](char c) { return kovhost::IsWhiteSpace(static_cast<unsigned char>(c)); };
  auto first = _text.begin();
  auto last = _text.end();
  // In text made up of blanks only, first reaches last here, so the trailing loop stops at once
  // and the result is empty.
  if (mode != KovStripTrailing) first = std::find_if_not(first, last, isSpace);
  if (mode != KovStripLeading) {
    while (last != first && isSpace(*(last - 1))) --last;
  }
  return KovString(std::string(first, last));
}

std::ostream& operator<<(std::ostream& stream, const KovString& text) {
  return stream << text.CastToCharPtr();
}
