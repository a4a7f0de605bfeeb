// The host's backslash escaping (see KovEscape.h).
#include "KovEscape.h"

#include <cstdio>

namespace kovhost {

std::string EscapeBytes(const std::string& text, std::initializer_list<EscapedByte> named) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const EscapedByte* escape = nullptr;
    // Without a break, the last of several entries for one byte wins.
    for (const EscapedByte& candidate : named)
      if (candidate.byte == c) escape = &candidate;
    // A signed char would make UTF-8 bytes negative, hence below 0x20; unsigned, they pass
    // unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (escape) {
      out += '\\';
      out += escape->letter;
    } else if (byte < 0x20 || byte == 0x7f) {
      char hex[5];
      // Byte 0x1b becomes \x1b: four characters plus the terminator.
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace kovhost
