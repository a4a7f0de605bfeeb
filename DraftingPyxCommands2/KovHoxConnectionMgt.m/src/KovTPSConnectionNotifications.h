// The seven notifications by which the connection window and the connection command talk: the
// window sends them to its father, the command (which also sends the start and the end-last ones
// to itself), and each is accepted by the command's dialog agent of the same role. None carries
// data of its own; each is known by its class name.
#pragma once

#include "KovNotification.h"

// Connect the selected node ("StartConnectionAgent").
class KovTPSStartConnectionNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovTPSStartConnectionNotification)
};
// The pending node's connection ended, outside the automatic mode ("EndConnectionAgent").
class KovTPSEndConnectionNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovTPSEndConnectionNotification)
};
// The automatic mode's last broken RGE was reconnected or deleted ("EndLastConnectionAgent").
class KovTPSEndLastConnectionNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovTPSEndLastConnectionNotification)
};
// Try the graph ("CheckValidityAgent").
class KovTPSCheckValidityNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovTPSCheckValidityNotification)
};
// Stop the automatic mode ("StopAutoModeAgent").
class KovTPSStopAutoModeNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovTPSStopAutoModeNotification)
};
// Skip the current broken RGE ("SkipConnectionAgent").
class KovTPSSkipConnectionNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovTPSSkipConnectionNotification)
};
// The current connection was deleted, in the automatic mode ("DeleteConnectionAgent").
class KovTPSDeleteConnectionNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovTPSDeleteConnectionNotification)
};
