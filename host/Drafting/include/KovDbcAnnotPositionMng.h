// The drafting base's position manager of annotations with leaders.
#pragma once

#include "KovHostExport.h"

class KOVHOST_API KovDbcAnnotPositionMng {
 public:
  KovDbcAnnotPositionMng();
  virtual ~KovDbcAnnotPositionMng();
  KovDbcAnnotPositionMng(const KovDbcAnnotPositionMng&) = delete;
  KovDbcAnnotPositionMng& operator=(const KovDbcAnnotPositionMng&) = delete;
};
