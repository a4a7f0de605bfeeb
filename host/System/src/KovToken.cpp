// The tokenizer walks the wide form of the text, so a separator is one character whatever
// its UTF-8 length.
#include "KovToken.h"

namespace {

std::wstring WideCopy(const KovUnicodeString& text) {
  std::wstring copy(static_cast<std::size_t>(text.GetLengthInChar()), L'\0');
  text.ConvertToWChar(copy.data());  // writes the terminator into the string's own slot
  return copy;
}

}  // namespace

KovToken::KovToken(const KovUnicodeString& text) : _text(WideCopy(text)) {}

KovToken::KovToken(const KovString& text) : KovToken(KovUnicodeString(text)) {}

KovToken::KovToken(const char* text) : KovToken(KovUnicodeString(text)) {}

KovToken::KovToken(const wchar_t* text) : KovToken(KovUnicodeString(text)) {}

KovUnicodeString KovToken::GetNextToken(const KovUnicodeString& separators) {
  const std::wstring separatorSet = WideCopy(separators);
  const auto isSeparator = [&](wchar_t c) { return separatorSet.find(c) != std::wstring::npos; };
  while (_position < _text.size() && isSeparator(_text[_position])) ++_position;
  const std::size_t start = _position;
  while (_position < _text.size() && !isSeparator(_text[_position])) ++_position;
  return KovUnicodeString(_text.substr(start, _position - start));
}
