// Leader positioning of the drafting base: the snap preview and the position manager.
#include "KovDbcAnnotPositionMng.h"
#include "KovHostInterface.h"
#include "KovHoxLeaderSnapPreview.h"

KOV_IMPLEMENT_CLASS(KovDbcLeaderSnapPreview, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovHoxLeaderSnapPreview, KovDbcLeaderSnapPreview)

void KovDbcLeaderSnapPreview::SetSnapFlag(bool on) {
  kovhost::HostCall call(this, "KovDbcLeaderSnapPreview", "SetSnapFlag", on);
  _snap = on;
}

KovDbcAnnotPositionMng::KovDbcAnnotPositionMng() = default;
KovDbcAnnotPositionMng::~KovDbcAnnotPositionMng() = default;
