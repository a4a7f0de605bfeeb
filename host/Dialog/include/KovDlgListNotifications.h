// The notifications of the list widgets (multi-column lists and selector lists): a change of the
// selection, and a double click (activation) on a line.
#pragma once

#include "KovNotification.h"

class KOVHOST_API KovDlgListSelectNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgListSelectNotification)
};
class KOVHOST_API KovDlgListActivateNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgListActivateNotification)
};
