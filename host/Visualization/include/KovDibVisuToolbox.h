// The drafting visualisation's toolbox: the drawing priority a kind of drafting object is drawn
// with (the 4-bit field at bits 8 to 11 of the style word): frames and handles (type 18) at 12,
// every other type at 8.
#pragma once

#include "KovGraphicAttributeSet.h"
#include "KovHostExport.h"

class KOVHOST_API KovDibVisuToolbox {
 public:
  static void SetVisualPriority(KovGraphicAttributeSet& attributes, int objectType);
};
