// The tooltip item of a web address.
#pragma once

#include "KovNuqTooltipItem.h"

// Takes no target object, just an address, and adds one flag to the base, set at construction and
// read through GetUnderline.
class KOVHOST_API KovNuqTooltipItemURL : public KovNuqTooltipItem {
  KOV_DECLARE_CLASS(KovNuqTooltipItemURL)
 public:
  KovNuqTooltipItemURL(const KovUnicodeString& title, const KovUnicodeString& url,
                       const KovUnicodeString& text, bool underline);
  bool GetUnderline() const { return _underline; }

 private:
  bool _underline;
};
