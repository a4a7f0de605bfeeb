// The common base of the host's tooltip link items: a title, an address, a text and, for PLM
// items, the target they open. Each item answers KovINuqTooltipItemLink.
#pragma once

#include "KovINuqTooltipItemLink.h"
#include "KovUnicodeString.h"

class KOVHOST_API KovNuqTooltipItem : public kovhost::Host<KovINuqTooltipItemLink> {
  KOV_DECLARE_CLASS(KovNuqTooltipItem)
 public:
  const KovUnicodeString& GetTitle() const { return _title; }
  const KovUnicodeString& GetAddress() const { return _address; }
  const KovUnicodeString& GetText() const { return _text; }
  KovBaseUnknown* GetTarget() const { return _target; }

 protected:
  KovNuqTooltipItem(const KovUnicodeString& title, const KovUnicodeString& address,
                    const KovUnicodeString& text, KovBaseUnknown* target);
  ~KovNuqTooltipItem() override;

 private:
  KovUnicodeString _title;
  KovUnicodeString _address;
  KovUnicodeString _text;
  KovBaseUnknown_var _target;
};
