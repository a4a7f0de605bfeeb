// A frame: a container that lays out its children in a grid or by attachments.
#pragma once

#include "KovDialog.h"

class KOVHOST_API KovDlgFrame : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgFrame)
 public:
  KovDlgFrame(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  const char* HostKind() const override { return "frame"; }
};
