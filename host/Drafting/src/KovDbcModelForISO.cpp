// The drafting model of ISO drawings.
#include "KovDbcModelForISO.h"

#include "Kov2DBagRep.h"
#include "Kov2DCustomRep.h"
#include "KovHostInterface.h"

// The default implementation of KovI2DGeoVisu, a base of classes the library sees.
#define KOV_BASE_HOST kovhost::Host<KovI2DGeoVisu>
// Gives KovI2DGeoVisu its default host and defines the ISO drawing model, which hands out its
// stored context and path and builds a new representation at each request. That representation is
// a bag holding the outline of a sheet.
KOV_HOST_INTERFACE_BASE_DEFINE(KovI2DGeoVisu)
#undef KOV_BASE_HOST

KOV_IMPLEMENT_CLASS_EX(KovDbcModelForISO, KovBaseUnknown, 1, "KovDbcModelForISO")
KOV_HOST_METHODS_DEFINE(KovDbcModelForISO)

KovDbcModelForISO::KovDbcModelForISO() = default;
KovDbcModelForISO::~KovDbcModelForISO() = default;

int KovDbcModelForISO::Host_GetVisuContext() {
  return _context;
}

KovPathElement* KovDbcModelForISO::Host_GetTransfoPath() {
  return _path;
}

KovRep* KovDbcModelForISO::Host_BuildRep() {
  auto* bag = new Kov2DBagRep();
  if (!bag) return nullptr;
  auto* frame = new Kov2DCustomRep();
  if (frame) {
    // The fifth point repeats the first to close the rectangle, 297 wide and 210 high from the
    // origin.
    frame->AddPrimitive("line",
                        {{0.0, 0.0}, {297.0, 0.0}, {297.0, 210.0}, {0.0, 210.0}, {0.0, 0.0}});
    bag->AddChild(frame);
  }
  return bag;
}
