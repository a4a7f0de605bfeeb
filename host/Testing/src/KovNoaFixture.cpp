// The NOA fixture: the default bracket whose front view holds a NOA reference shown as a ditto of
// a 2D detail, with a leader, and in a second document the drawing of details it draws from.
#include "KovAnnotation.h"
#include "KovDetails.h"
#include "KovFixtures.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovPart.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace kovhost {

namespace {

class QuietModel {
 public:
  QuietModel() : _saved(GetChangeLog()) { SetChangeLog(nullptr); }
  ~QuietModel() { SetChangeLog(_saved); }
  QuietModel(const QuietModel&) = delete;
  QuietModel& operator=(const QuietModel&) = delete;

 private:
  ChangeLog* _saved;
};

template <class T, class... A>
T* Add(ModelObject* owner, A&&... args) {
  auto* made = new T(std::forward<A>(args)...);
  owner->AddChild(made);
  made->Release();
  return made;
}

}  // namespace

KovVar<ModelObject> BuildDetailsDrawing() {
  QuietModel quiet;
  KovVar<ModelObject> drawing;
  drawing.Attach(new Drawing("Details"));
  Detail* first = Add<Detail>(drawing.Get(), "Detail.1");
  Add<DetailText>(first, "Text.1", "Ra 1.6");
  Detail* second = Add<Detail>(drawing.Get(), "Detail.2");
  for (int i = 0; i < noa::Detail2Texts; ++i)
    Add<DetailText>(second, "Text." + std::to_string(i + 1), noa::Detail2Contents[i]);
  return drawing;
}

void AddNoaReference(View* view, ModelObject* face, Detail* shown) {
  QuietModel quiet;
  Annotation* noa =
      NewAnnotation(view, "noa", "NOA.1", "KovTPSNoa", noa::Position.x, noa::Position.y);
  if (!noa) return;
  if (face) {
    KovVar<TTRS> surface;
    surface.Attach(MakeTTRS("TTRS:" + face->Name(), {face}, 2));
    if (surface) noa->SetTTRSItems({surface});
  }
  noa->SetProperty(keys::NoaReference, true);
  noa->SetProperty(keys::NoaType, std::string(noa::Type));
  noa->SetProperty(keys::NoaRepresentation, 2LL);
  if (DraftingAnnotation* drafting = noa->Drafting())
    drafting->AddLeader(noa::LeaderEnd.x, noa::LeaderEnd.y);
  if (shown) {
    auto* ditto = new Ditto("Ditto of " + shown->Name(), shown);
    noa->AddChild(ditto);
    ditto->Release();
  }
}

}  // namespace kovhost
