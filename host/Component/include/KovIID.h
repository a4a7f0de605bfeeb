// Interface identifiers: 16-byte values compared word by word. Identifiers the annotation model
// fixes are spelled out where they are declared; the others are derived from the interface's name
// so that every build gives every interface the same identifier.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "KovHostExport.h"

struct IID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};
using GUID = IID;
using CLSID = IID;

namespace kovhost {

// The four 32-bit words of an identifier, in memory order.
constexpr std::uint32_t IIDWord(const IID& iid, int i) {
  switch (i) {
    case 0:
      return iid.Data1;
    case 1:
      return static_cast<std::uint32_t>(iid.Data2) | (static_cast<std::uint32_t>(iid.Data3) << 16);
    case 2:
      return static_cast<std::uint32_t>(iid.Data4[0]) |
             (static_cast<std::uint32_t>(iid.Data4[1]) << 8) |
             (static_cast<std::uint32_t>(iid.Data4[2]) << 16) |
             (static_cast<std::uint32_t>(iid.Data4[3]) << 24);
    default:
      return static_cast<std::uint32_t>(iid.Data4[4]) |
             (static_cast<std::uint32_t>(iid.Data4[5]) << 8) |
             (static_cast<std::uint32_t>(iid.Data4[6]) << 16) |
             (static_cast<std::uint32_t>(iid.Data4[7]) << 24);
  }
}

// A stable identifier made from a name (two FNV-1a passes), for interfaces whose identifier no
// one fixes.
constexpr IID IIDFromName(std::string_view name) {
  std::uint64_t h1 = 14695981039346656037ull, h2 = 1099511628211ull ^ 0x9E3779B97F4A7C15ull;
  for (char c : name) {
    h1 = (h1 ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    h2 = (h2 ^ static_cast<unsigned char>(c)) * 0x100000001B3ull + 0x632BE59BD9B4E019ull;
  }
  IID iid{static_cast<std::uint32_t>(h1 >> 32),
          static_cast<std::uint16_t>(h1 >> 16),
          static_cast<std::uint16_t>(h1),
          {}};
  for (int i = 0; i < 8; ++i) iid.Data4[i] = static_cast<std::uint8_t>(h2 >> (8 * i));
  return iid;
}

KOVHOST_API std::string IIDToString(const IID& iid);

}  // namespace kovhost

// How the journal prints an identifier: the quoted name of its interface, else its digits.
KOVHOST_API std::string KovDescribeValue(const IID& iid);

// Word-by-word comparison, as the annotation model compares kind identifiers.
constexpr bool IsEqualIID(const IID& a, const IID& b) {
  for (int i = 0; i < 4; ++i)
    if (kovhost::IIDWord(a, i) != kovhost::IIDWord(b, i)) return false;
  return true;
}
constexpr bool operator==(const IID& a, const IID& b) {
  return IsEqualIID(a, b);
}

// Spells an identifier out: KOV_IID(0x75A60F95, 0x4006, 0x11D3, 0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9,
// 0x9C, 0x4B)
#define KOV_IID(d1, d2, d3, b0, b1, b2, b3, b4, b5, b6, b7) \
  IID {                                                     \
    d1, d2, d3, {                                           \
      b0, b1, b2, b3, b4, b5, b6, b7                        \
    }                                                       \
  }

inline constexpr IID IID_IUnknown =
    KOV_IID(0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46);
