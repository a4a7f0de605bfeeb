// Semantic datums and datum targets: the two kinds of annotation whose toleranced surface is one
// component of a larger one (the datum system's), which the connection command then works on. The
// set makes none of them; the fixtures and tests do, typed with these identifiers.
#pragma once

#include "KovIID.h"

namespace kovhost {

inline constexpr IID SemanticDatumTypeId = {
    0x75A60F7F, 0x4006, 0x11D3, {0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B}};
inline constexpr IID SemanticTargetTypeId = {
    0x75A60F95, 0x4006, 0x11D3, {0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B}};

}  // namespace kovhost
