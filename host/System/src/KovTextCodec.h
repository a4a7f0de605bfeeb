// UTF-8 coding and case mapping shared by the two string classes. Private to the System
// framework: nothing here is exported.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "KovString.h"

namespace kovhost {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// One decoded character: its code and the bytes it took. An invalid sequence takes one byte and
// is reported as not valid, so callers choose between replacing it and keeping the byte.
struct DecodedCharacter {
  char32_t code;
  std::size_t length;
  bool valid;
};

DecodedCharacter DecodeUtf8(std::string_view bytes, std::size_t position);
void AppendUtf8(char32_t code, std::string& out);  // out-of-range codes become U+FFFD

std::wstring Utf8ToWide(std::string_view bytes);
std::string WideToUtf8(std::wstring_view text);
std::size_t Utf8Length(std::wstring_view text);

char32_t ToUpperCharacter(char32_t code);
char32_t ToLowerCharacter(char32_t code);

// Blank, tab, newline, carriage return, form feed and vertical tab.
constexpr bool IsWhiteSpace(char32_t code) {
  return code == ' ' || code == '\t' || code == '\n' || code == '\r' || code == '\f' ||
         code == '\v';
}

// -1, 0 or 1 for a negative, zero or positive std::string or std::wstring compare(): what both
// string classes' Compare answers.
constexpr int Sign(int value) {
  return (value > 0) - (value < 0);
}

// printf-formats one number under the rules of KovString::BuildFromNum; false, with `out`
// untouched, for a format that does not fit the number.
bool FormatNumber(const char* format, const NumberArgument& number, std::string& out);

}  // namespace kovhost
