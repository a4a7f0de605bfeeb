// The root of the host's dialog toolkit. For now the cursors that agents show: a cursor is
// defined from a text picture (rows of '*' outline, '.' fill and blanks) with its hot spot, and
// freed by its definer.
#pragma once

#include "KovHostExport.h"

class KOVHOST_API KovDialog {
 public:
  using Cursor = void*;
  // Null when the picture does not have `height` rows of `width` characters.
  static Cursor DefineCursor(int width, int height, int hotX, int hotY, const char* const* picture);
  static void FreeCursor(Cursor cursor);
  // Cursors defined and not yet freed in the open instance (reported when it closes).
  static int DefinedCursorCount();
};
