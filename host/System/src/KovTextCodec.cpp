// UTF-8 coding, locale-free case mapping and the checked number formatting behind
// BuildFromNum. The case tables cover the scripts a designer's names are written in here; the
// process locale is never consulted, so results are the same on every machine.
#include "KovTextCodec.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace kovhost {

namespace {

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return byte >= low && byte <= high;
}

}  // namespace

DecodedCharacter DecodeUtf8(std::string_view bytes, std::size_t position) {
  const auto at = [&](std::size_t i) -> unsigned char {
    return position + i < bytes.size() ? static_cast<unsigned char>(bytes[position + i]) : 0;
  };
  const DecodedCharacter invalid{kReplacementCharacter, 1, false};
  const unsigned char lead = at(0);
  if (lead < 0x80) return {lead, 1, true};
  if (lead >= 0xC2 && lead <= 0xDF) {
    if (!IsContinuation(at(1))) return invalid;
    return {static_cast<char32_t>(((lead & 0x1Fu) << 6) | (at(1) & 0x3Fu)), 2, true};
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    // E0 would be overlong below A0, ED would encode surrogates above 9F.
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    if (!IsContinuation(at(1), low, high) || !IsContinuation(at(2))) return invalid;
    return {
        static_cast<char32_t>(((lead & 0x0Fu) << 12) | ((at(1) & 0x3Fu) << 6) | (at(2) & 0x3Fu)), 3,
        true};
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // F0 would be overlong below 90, F4 would pass U+10FFFF above 8F.
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    if (!IsContinuation(at(1), low, high) || !IsContinuation(at(2)) || !IsContinuation(at(3))) {
      return invalid;
    }
    return {static_cast<char32_t>(((lead & 0x07u) << 18) | ((at(1) & 0x3Fu) << 12) |
                                  ((at(2) & 0x3Fu) << 6) | (at(3) & 0x3Fu)),
            4, true};
  }
  return invalid;
}

void AppendUtf8(char32_t code, std::string& out) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacementCharacter;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::wstring Utf8ToWide(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const DecodedCharacter c = DecodeUtf8(bytes, i);
    text += static_cast<wchar_t>(c.code);
    i += c.length;
  }
  return text;
}

std::string WideToUtf8(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (wchar_t c : text) AppendUtf8(static_cast<char32_t>(c), bytes);
  return bytes;
}

std::size_t Utf8Length(std::wstring_view text) {
  std::size_t length = 0;
  for (wchar_t w : text) {
    const auto c = static_cast<char32_t>(w);
    if (c < 0x80) {
      length += 1;
    } else if (c < 0x800) {
      length += 2;
    } else if (c < 0x10000 || c > 0x10FFFF) {
      length += 3;  // U+FFFD stands in for what is not Unicode
    } else {
      length += 4;
    }
  }
  return length;
}

namespace {

// Latin Extended-A pairs an upper and a lower letter in adjacent codes; which of the two is the
// upper one flips twice across the block. I with dot and dotless i are no pair.
enum class LatinPair { None, UpperEven, UpperOdd };

LatinPair LatinExtendedAPair(char32_t c) {
  if (c == 0x130 || c == 0x131) return LatinPair::None;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return LatinPair::UpperEven;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return LatinPair::UpperOdd;
  return LatinPair::None;
}

bool IsUpperOfPair(char32_t c, LatinPair pair) {
  return (c % 2 == 0) == (pair == LatinPair::UpperEven);
}

}  // namespace

char32_t ToUpperCharacter(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (const LatinPair pair = LatinExtendedAPair(c); pair != LatinPair::None) {
    return IsUpperOfPair(c, pair) ? c : c - 1;
  }
  if (c == 0x3C2) return 0x3A3;  // final sigma
  if (c >= 0x3B1 && c <= 0x3C9) return c - 32;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

char32_t ToLowerCharacter(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (const LatinPair pair = LatinExtendedAPair(c); pair != LatinPair::None) {
    return IsUpperOfPair(c, pair) ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 63;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsOneOf(char c, const char* set) {
  return c != '\0' && std::strchr(set, c) != nullptr;
}

// What printf would print for an integer read by a signed conversion: the original bits seen
// as a signed number of the same width.
long long AsSigned(const NumberArgument& number) {
  if (number.kind == NumberArgument::Signed) return number.signedValue;
  if (number.bits >= 64) return static_cast<long long>(number.unsignedValue);
  const unsigned long long sign = 1ull << (number.bits - 1);
  return static_cast<long long>(number.unsignedValue ^ sign) - static_cast<long long>(sign);
}

}  // namespace

bool FormatNumber(const char* format, const NumberArgument& number, std::string& out) {
  if (format == nullptr) return false;
  // The format is rebuilt with the length modifier the value is actually passed with.
  std::string rebuilt;
  int conversions = 0;
  bool signedConversion = false;
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      rebuilt += *p;
      continue;
    }
    if (p[1] == '%') {
      rebuilt += "%%";
      ++p;
      continue;
    }
    rebuilt += *p++;
    while (IsOneOf(*p, "-+ #0")) rebuilt += *p++;
    while (IsDigit(*p)) rebuilt += *p++;
    if (*p == '.') {
      rebuilt += *p++;
      while (IsDigit(*p)) rebuilt += *p++;
    }
    while (IsOneOf(*p, "hlLqjzt")) ++p;
    const bool integer = IsOneOf(*p, "diuoxX");
    const bool floating = IsOneOf(*p, "eEfFgGaA");
    if (!integer && !floating) return false;
    if (integer != (number.kind != NumberArgument::Floating)) return false;
    if (++conversions > 1) return false;
    signedConversion = IsOneOf(*p, "di");
    if (integer) rebuilt += "ll";
    rebuilt += *p;
  }
  if (conversions != 1) return false;

  const auto print = [&](char* buffer, std::size_t size) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (number.kind == NumberArgument::Floating) {
      return std::snprintf(buffer, size, rebuilt.c_str(), number.floatingValue);
    }
    if (signedConversion) return std::snprintf(buffer, size, rebuilt.c_str(), AsSigned(number));
    return std::snprintf(buffer, size, rebuilt.c_str(), number.unsignedValue);
#pragma GCC diagnostic pop
  };
  const int length = print(nullptr, 0);
  if (length < 0) return false;
  std::string text(static_cast<std::size_t>(length), '\0');
  print(text.data(), text.size() + 1);
  out = std::move(text);
  return true;
}

}  // namespace kovhost
