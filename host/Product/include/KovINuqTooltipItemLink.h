// The link of a tooltip item: whether it may be followed, and following it (the host opens the
// browser or the PLM viewer; the stand-in only journals the call).
#pragma once

#include "KovHostInterface.h"

#define KovINuqTooltipItemLink_OPS(X) \
  X(bool, IsLinkSelectable, (), true) \
  X(HRESULT, OpenLink, ())
KOV_HOST_INTERFACE_BASE(KovINuqTooltipItemLink, KovBaseUnknown)
