// The tooltip item of any other PLM component.
#pragma once

#include "KovIPLMComponent.h"
#include "KovNuqTooltipItem.h"

class KOVHOST_API KovNuqTooltipItemPLMDoc : public KovNuqTooltipItem {
  KOV_DECLARE_CLASS(KovNuqTooltipItemPLMDoc)
 public:
  KovNuqTooltipItemPLMDoc(const KovUnicodeString& title, KovIPLMComponent* component,
                          const KovUnicodeString& address, const KovUnicodeString& text);
};
