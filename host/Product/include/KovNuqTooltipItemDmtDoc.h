// The tooltip item of a PLM document.
#pragma once

#include "KovIPLMDmtDocument.h"
#include "KovNuqTooltipItem.h"

// Narrows what the item can be built on to a PLM document; it adds no fields beyond those of the
// base.
class KOVHOST_API KovNuqTooltipItemDmtDoc : public KovNuqTooltipItem {
  KOV_DECLARE_CLASS(KovNuqTooltipItemDmtDoc)
 public:
  KovNuqTooltipItemDmtDoc(const KovUnicodeString& title, KovIPLMDmtDocument* document,
                          const KovUnicodeString& address, const KovUnicodeString& text);
};
