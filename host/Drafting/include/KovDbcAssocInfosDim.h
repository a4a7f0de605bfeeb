// The drafting base's associativity information of a pick on a dimension: the projecting mode
// the dimension gives what is placed against it.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"

#define KovDbcAssocInfosDim_METHODS(X, C) X(C, CONST, int, GetAssProjectingMode, ())

class KOVHOST_API KovDbcAssocInfosDim : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDbcAssocInfosDim)
 public:
  KOV_HOST_METHODS(KovDbcAssocInfosDim)
  explicit KovDbcAssocInfosDim(int projectingMode) : _mode(projectingMode) {}

 private:
  int _mode;
};
