// What the 2D box manipulation agent tells its owner about a box drag: an integer code (0 when
// the box starts moving, other values are the agent's own).
#pragma once

#include "KovNotification.h"

class KOVHOST_API KovDbc2DBoxManipAgentNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDbc2DBoxManipAgentNotification)
 public:
  explicit KovDbc2DBoxManipAgentNotification(int code = 0) : _code(code) {}
  int GetCode() const { return _code; }

 private:
  int _code;
};
