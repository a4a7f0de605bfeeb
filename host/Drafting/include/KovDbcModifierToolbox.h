// The modifier keys held during a manipulation: what the manipulator's mouse event says, else the
// keys of the designer's latest indication (the ones the grid snapping reads too).
#pragma once

#include "KovHostExport.h"

class KovCommand;
class KovNotification;

class KOVHOST_API KovDbcModifierToolbox {
 public:
  static bool ShiftPressed(KovCommand* command, KovNotification* notification);
};
