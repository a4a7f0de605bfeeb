// The visualisation extension base.
#include "KovExtIVisu.h"

#include "KovHostInterface.h"

KOV_IMPLEMENT_CLASS(KovExtIVisu, KovBaseUnknown)

KovExtIVisu::KovExtIVisu(const IID& iid) : _iid(iid) {}

KovExtIVisu::~KovExtIVisu() {
  UnreferenceRep();
}

KovRep* KovExtIVisu::BuildRep() {
  return nullptr;
}

HRESULT KovExtIVisu::ModifyRep(KovBaseUnknown*) {
  return S_OK;
}

KovRep* KovExtIVisu::GiveRep() {
  auto* kept = dynamic_cast<KovRep*>(_kept.Get());
  if (!kept || kept->IsDestroyed()) {
    kovhost::IntoLibrary into;
    kept = BuildRep();
    _kept = kept;
  }
  return kept;
}

void KovExtIVisu::UnreferenceRep() {
  // A representation a viewer still shows belongs to that viewer's bag now.
  auto* kept = dynamic_cast<KovRep*>(_kept.Get());
  _kept = nullptr;
  if (kept && !kept->IsDestroyed() && kept->GetFatherCount() == 0) kept->Destroy();
}
