// The body of a part: the solid that picked geometry belongs to. Records of picks keep it so that
// a dimension knows which body it measures.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovMetaClass.h"

class KOVHOST_API KovBody : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovBody)
 public:
  KovBody();
  ~KovBody() override;
};
