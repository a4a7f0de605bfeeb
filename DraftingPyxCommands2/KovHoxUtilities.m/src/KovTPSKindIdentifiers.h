// The kinds of annotation the creation commands tell apart, as the host's semantic status names
// them (KovITPSSemanticStatus: 16-byte identifiers compared word by word): the non-semantic
// datum, target and tolerance and the roughness carry their interfaces' identifiers; the semantic
// kind A and its sub-kinds A to D have none of their own.
#pragma once

#include "KovIID.h"
#include "KovITPSComponent.h"

namespace kovlib {

inline constexpr IID kSemanticKindA =
    KOV_IID(0x75A60F95, 0x4006, 0x11D3, 0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B);
inline constexpr IID kSemanticSubKinds[4] = {
    KOV_IID(0x75A60F7A, 0x4006, 0x11D3, 0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B),
    KOV_IID(0x75A60F7B, 0x4006, 0x11D3, 0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B),
    KOV_IID(0x75A60F7C, 0x4006, 0x11D3, 0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B),
    KOV_IID(0x75A60F7D, 0x4006, 0x11D3, 0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B)};

// Whether an identifier (which may be null) is the given one, four 32-bit words compared.
inline bool IsKind(const IID* kind, const IID& expected) {
  if (!kind) return false;
  const auto* a = reinterpret_cast<const unsigned int*>(kind);
  const auto* b = reinterpret_cast<const unsigned int*>(&expected);
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

inline bool IsSemanticSubKind(const IID* subKind) {
  for (const IID& candidate : kSemanticSubKinds)
    if (IsKind(subKind, candidate)) return true;
  return false;
}

}  // namespace kovlib
