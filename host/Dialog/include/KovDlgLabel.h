// A label: a text (its title) or an icon.
#pragma once

#include "KovDialog.h"

class KOVHOST_API KovDlgLabel : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgLabel)
 public:
  KovDlgLabel(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  const char* HostKind() const override { return "label"; }
};
