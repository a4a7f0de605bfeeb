// The tolerancing product's project flags: whether a flag ("TPSWmq11") is active at a level.
// The stand-in knows none: each answers 0 unless a script says otherwise.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"

#define KovTPSCheckProject_STATICS(X, C) X(C, int, IsActive, (const char*, int), 0)

class KOVHOST_API KovTPSCheckProject {
 public:
  KOV_HOST_STATICS(KovTPSCheckProject)
};
