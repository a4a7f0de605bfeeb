// The services of the hyperlink feature: opening the target of a hyperlink through the host's
// tooltip link items, and reading a whole text file into a string (the comment import of the
// hyperlink dialog and the drop of a text file use it).
#pragma once

#include "KovIPyxHyperlink.h"
#include "KovUnicodeString.h"

class KovPyxHyperlinkUIServices {
 public:
  // 0 when the target was opened, 1 when its link cannot be selected, otherwise the status of
  // the opening; 0x8000FFFF when there is nothing to open.
  static long OpenHyperlink(KovIPyxHyperlink* hyperlink);
  // The longest text file read into a comment, in bytes: a comment is something to read, and a
  // larger file dropped or imported by mistake would only fill the session's memory.
  static constexpr long kMaxTextFileBytes = 1L << 20;
  // 0 on success (an empty file leaves `content` as it was); 0x8000FFFF when the path cannot be
  // converted, the file cannot be read or it holds more than kMaxTextFileBytes (refused before it
  // is read). Only regular files are read.
  static long ReadTextFile(const KovUnicodeString& path, KovUnicodeString& content);

  KovPyxHyperlinkUIServices() = delete;
};
