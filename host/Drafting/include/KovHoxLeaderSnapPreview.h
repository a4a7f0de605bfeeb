// The snap preview of leader positioning: a representation in the editor's interactive set that
// shows the reference lines an annotation snaps onto, placed in 3D by a transformation from the
// canonical axis to the annotation's plane. Its snap flag says whether it is shown.
#pragma once

#include "KovBaseUnknown.h"
#include "KovDbcAnnotPositionMng.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMathTransformation.h"
#include "KovMetaClass.h"
#include "KovPathElement.h"
#include "KovVar.h"

#define KovDbcLeaderSnapPreview_METHODS(X, C) \
  X(C, PLAIN, void, SetSnapFlag, (bool))      \
  X(C, PLAIN, void, SetSnapInfos, (const KovDbcAnnotPositionLeaderInfosList&))

class KOVHOST_API KovDbcLeaderSnapPreview : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDbcLeaderSnapPreview)
 public:
  KOV_HOST_METHODS(KovDbcLeaderSnapPreview)
  KovDbcLeaderSnapPreview() = default;
  KovDbcLeaderSnapPreview(KovPathElement* path, const KovMathTransformation& placement);
  bool GetSnapFlag() const { return _snap; }
  const KovDbcAnnotPositionLeaderInfosList& GetSnapInfos() const { return _infos; }
  const KovMathTransformation& GetPlacement() const { return _placement; }
  KovPathElement* GetPath() const { return _path.Get(); }

 private:
  bool _snap = false;
  KovDbcAnnotPositionLeaderInfosList _infos;
  KovMathTransformation _placement;
  KovVar<KovPathElement> _path;
};

class KOVHOST_API KovHoxLeaderSnapPreview : public KovDbcLeaderSnapPreview {
  KOV_DECLARE_CLASS(KovHoxLeaderSnapPreview)
 public:
  KovHoxLeaderSnapPreview() = default;
  KovHoxLeaderSnapPreview(KovPathElement* path, const KovMathTransformation& placement)
      : KovDbcLeaderSnapPreview(path, placement) {}
};
