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

// The attributes a visualisation writes into attribute sets, each one field of a word: in the
// style word, 0 the colour index (bits 24-31), 6 the thickness (18-23), 7 the line type (12-17),
// 8 "not drawn" (bit 0), 9 the fill mode (bits 4-5), 10 the drawing priority (bits 8-11), 11 "not
// pickable" (bit 3), 12 "highlighted" (bit 7); in the colour word, 1 to 3 red, green and blue, 4
// the alpha, 5 the whole word.
enum _VisAttributeID : int {
  VisAttrColourIndex = 0,
  VisAttrRed = 1,
  VisAttrGreen = 2,
  VisAttrBlue = 3,
  VisAttrAlpha = 4,
  VisAttrColourReset = 5,
  VisAttrThickness = 6,
  VisAttrLineType = 7,
  VisAttrNoShow = 8,
  VisAttrFillMode = 9,
  VisAttrPriority = 10,
  VisAttrNoPick = 11,
  VisAttrHighlight = 12,
};

// "(style 0x00000F00, colour 0xFFFFFFFF)".
KOVHOST_API std::string KovDescribeValue(const KovGraphicAttributeSet& attributes);
