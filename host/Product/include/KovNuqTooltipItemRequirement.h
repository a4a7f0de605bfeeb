// The tooltip item of a requirement.
#pragma once

#include "KovIPLMComponent.h"
#include "KovNuqTooltipItem.h"

// Takes the requirement as a plain KovIPLMComponent, so the compiler does not check that it is
// one; no fields are added.
class KOVHOST_API KovNuqTooltipItemRequirement : public KovNuqTooltipItem {
  KOV_DECLARE_CLASS(KovNuqTooltipItemRequirement)
 public:
  KovNuqTooltipItemRequirement(const KovUnicodeString& title, KovIPLMComponent* requirement,
                               const KovUnicodeString& address, const KovUnicodeString& text);
};
