// A separator: a line between the widgets of a frame or window; it shows nothing else, nothing
// to click, and sends nothing.
#pragma once

#include "KovDialog.h"

class KOVHOST_API KovDlgSeparator : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgSeparator)
 public:
  KovDlgSeparator(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  const char* HostKind() const override { return "separator"; }
};
