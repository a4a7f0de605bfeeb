// The one backslash escaping of the host's texts: the quoted strings of dumps and journals and
// the fields of the catalog store's file differ only in which bytes get a letter of their own.
#pragma once

#include <initializer_list>
#include <string>

#include "KovHostExport.h"

namespace kovhost {

struct EscapedByte {
  char byte;
  char letter;
};

// The text with each byte of `named` written as a backslash and its letter, any other control
// byte as \xHH, and every other byte as it stands.
KOVHOST_API std::string EscapeBytes(const std::string& text,
                                    std::initializer_list<EscapedByte> named);

}  // namespace kovhost
