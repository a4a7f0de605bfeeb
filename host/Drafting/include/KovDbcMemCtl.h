// A drafting panel of the declarative toolkit: Display shows it for a new object (false) or an
// existing one (true); its OK and Cancel buttons raise the process-wide events SendOkEvent and
// SendCancelEvent for the handlers added to it.
#pragma once

#include "KovVidWidget.h"

#define KovDbcMemCtl_METHODS(X, C) X(C, PLAIN, void, Display, (bool))

class KOVHOST_API KovDbcMemCtl : public KovVidCtl {
  KOV_DECLARE_CLASS(KovDbcMemCtl)
 public:
  KOV_HOST_METHODS(KovDbcMemCtl)
  KovDbcMemCtl();
  ~KovDbcMemCtl() override;
  static KovSYPEvent* SendOkEvent();
  static KovSYPEvent* SendCancelEvent();
  int GetDisplayMode() const { return _display; }
  KovSYPEvent* HostButtonEvent(bool ok) override { return ok ? SendOkEvent() : SendCancelEvent(); }

 private:
  int _display = -1;
};
