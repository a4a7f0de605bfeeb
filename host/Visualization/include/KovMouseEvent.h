// A mouse event as a manipulator offers it during a notification (its command-specific object
// "KovMouseEvent"): the pointer's position on screen and the modifier keys held, Shift 1,
// Control 4, Alt 8.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"

class KOVHOST_API KovMouseEvent : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovMouseEvent)
 public:
  enum { Shift = 1, Control = 4, Alt = 8 };
  explicit KovMouseEvent(int modifier = 0, double x = 0.0, double y = 0.0)
      : _modifier(modifier), _x(x), _y(y) {}
  int GetModifier() const { return _modifier; }
  double GetX() const { return _x; }
  double GetY() const { return _y; }

 private:
  int _modifier;
  double _x;
  double _y;
};
