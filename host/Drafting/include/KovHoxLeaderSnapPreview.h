// The snap preview of leader positioning: a representation in the editor's interactive set that
// shows the reference line an annotation snaps onto. Its snap flag says whether it is shown.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovMetaClass.h"

class KovPathElement;

class KOVHOST_API KovDbcLeaderSnapPreview : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDbcLeaderSnapPreview)
 public:
  KovDbcLeaderSnapPreview() = default;
  void SetSnapFlag(bool on);
  bool GetSnapFlag() const { return _snap; }

 private:
  bool _snap = false;
};

class KOVHOST_API KovHoxLeaderSnapPreview : public KovDbcLeaderSnapPreview {
  KOV_DECLARE_CLASS(KovHoxLeaderSnapPreview)
 public:
  KovHoxLeaderSnapPreview() = default;
};
