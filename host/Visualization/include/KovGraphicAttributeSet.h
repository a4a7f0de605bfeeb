// The graphic attributes of a representation or of one primitive: two 32-bit words. The first
// packs the drawing style (line type, thickness, priority and flag bits); the second the colour,
// red, green and blue from the highest byte down and the alpha (0 transparent ... 255 opaque) in
// the lowest byte.
#pragma once

#include <cstdint>
#include <string>

#include "KovHostExport.h"

struct KOVHOST_API KovGraphicAttributeSet {
  std::uint32_t _style = 0;
  std::uint32_t _colour = 0xFFFFFFFFu;  // opaque white

  std::uint32_t GetAlpha() const { return _colour & 0xFFu; }
  friend bool operator==(const KovGraphicAttributeSet&, const KovGraphicAttributeSet&) = default;
};

// "(style 0x00000F00, colour 0xFFFFFFFF)".
KOVHOST_API std::string KovDescribeValue(const KovGraphicAttributeSet& attributes);
