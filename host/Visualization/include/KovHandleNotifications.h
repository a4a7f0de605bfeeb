// The notifications a visualisation handle hears from its manipulator while the designer works
// with it: the pointer arriving over it (pre-activation) and leaving it or its contextual menu
// closing (end of pre-activation, end of context), the edit gesture and its end, the press
// (KovActivate, of the frame), and the drag: begin, one manipulation per move, end
// (KovEndManipulate, of the viewer, with the line of sight at the release).
#pragma once

#include "Kov3DViewer.h"
#include "KovNotification.h"

class KOVHOST_API KovPreactivate : public KovNotification {
  KOV_DECLARE_CLASS(KovPreactivate)
};
class KOVHOST_API KovEndPreactivate : public KovNotification {
  KOV_DECLARE_CLASS(KovEndPreactivate)
};
class KOVHOST_API KovEndContext : public KovNotification {
  KOV_DECLARE_CLASS(KovEndContext)
};
// The edit gesture on a handle (a double click) and its end.
class KOVHOST_API KovEdit : public KovNotification {
  KOV_DECLARE_CLASS(KovEdit)
};
class KOVHOST_API KovEndEdit : public KovNotification {
  KOV_DECLARE_CLASS(KovEndEdit)
};
class KOVHOST_API KovBeginManipulate : public KovNotification {
  KOV_DECLARE_CLASS(KovBeginManipulate)
};
class KOVHOST_API KovManipulate : public KovNotification {
  KOV_DECLARE_CLASS(KovManipulate)
};
