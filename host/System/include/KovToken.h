// Splits a text into tokens on separator characters. The host reads designer-typed texts
// with it; a blank text has an empty first token, which is how "nothing was typed" is told.
#pragma once

#include <cstddef>
#include <string>

#include "KovHostExport.h"
#include "KovString.h"
#include "KovUnicodeString.h"

class KOVHOST_API KovToken {
 public:
  explicit KovToken(const KovUnicodeString& text);
  explicit KovToken(const KovString& text);  // UTF-8
  explicit KovToken(const char* text);
  explicit KovToken(const wchar_t* text);

  // Skips separators, then answers the characters up to the next separator (or the end).
  // Once the text is exhausted every call answers the empty string. Each call may use its
  // own separators.
  KovUnicodeString GetNextToken(const KovUnicodeString& separators = L" \t\n");

 private:
  std::wstring _text;
  std::size_t _position = 0;
};
