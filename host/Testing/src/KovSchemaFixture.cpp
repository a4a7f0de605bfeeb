// The schema fixture: the part "Base Plate" with two instances of the user feature "Boss" (their
// faces stamped with the user feature's identifier and their numbers) and a set holding a datum
// reference frame; the part "Boss Template" with the user feature and its tolerancing schemas.
#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovFixtures.h"
#include "KovGeometry.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovPart.h"
#include "KovSchemaModel.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace kovhost {

namespace {

class SchemaQuiet {
 public:
  SchemaQuiet() : _saved(GetChangeLog()) { SetChangeLog(nullptr); }
  ~SchemaQuiet() { SetChangeLog(_saved); }
  SchemaQuiet(const SchemaQuiet&) = delete;
  SchemaQuiet& operator=(const SchemaQuiet&) = delete;

 private:
  ChangeLog* _saved;
};

template <class T, class... A>
T* AddSchemaObject(ModelObject* owner, A&&... args) {
  auto* made = new T(std::forward<A>(args)...);
  owner->AddChild(made);
  made->Release();
  return made;
}

// A boss of the user feature at (x, y) on the plate: its top and side faces, numbered 0 and 1.
UdfInstance* AddBoss(ModelObject* owner, const std::string& name, double x, double y) {
  auto* boss = AddSchemaObject<UdfInstance>(owner, name, schema::UdfType);
  const KovMathVector ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
  Face* top = AddSchemaObject<Face>(
      boss, "Face.Top", Surface::MakePlane(KovMathPlane({x, y, schema::BossHeight}, ex, ey)));
  Face* side = AddSchemaObject<Face>(
      boss, "Face.Side",
      Surface::MakePlane(KovMathPlane({x, y - 5, schema::BossHeight / 2}, ex, ez)));
  long long number = 0;
  for (Face* face : {top, side}) {
    face->SetProperty(keys::PyxAttribute, std::string(schema::Identifier));
    face->SetProperty(keys::PyxFaceNumber, number++);
  }
  return boss;
}

Annotation* AddSchemaFrame(View* view, const std::string& name, const char* a, const char* b,
                           const char* c) {
  Annotation* frame = NewAnnotation(view, "reference-frame", name, "KovTPSReferenceFrame");
  if (!frame) return nullptr;
  frame->SetProperty(keys::FrameDatum1, std::string(a));
  frame->SetProperty(keys::FrameDatum2, std::string(b));
  frame->SetProperty(keys::FrameDatum3, std::string(c));
  return frame;
}

Annotation* AddSchemaText(View* view, const std::string& name, ModelObject* face,
                          const std::string& content, double x, double y) {
  Annotation* text = NewAnnotation(view, "text", name, "KovTPSText", x, y);
  if (!text || !face) return text;
  KovVar<TTRS> surface;
  surface.Attach(MakeTTRS("TTRS:" + face->Name(), {face}, 2));
  if (surface) text->SetTTRSItems({surface});
  if (DraftingAnnotation* drafting = text->Drafting()) drafting->SetProperty(keys::Text, content);
  return text;
}

View* AddSchemaFrontView(AnnotationSet* set) {
  auto* front = AddSchemaObject<View>(set, "Front View.1", KovMathPlane(), View::Front, 1.0);
  set->SetActiveView(front);
  return front;
}

}  // namespace

std::vector<KovVar<ModelObject>> BuildSchemaDocument() {
  SchemaQuiet quiet;
  KovVar<Part> plate;
  plate.Attach(new Part("Base Plate"));
  KovVar<Part> templ;
  templ.Attach(new Part("Boss Template"));
  if (!plate || !templ) return {};
  const KovMathVector ex(1, 0, 0), ey(0, 1, 0);
  AddSchemaObject<Face>(plate.Get(), "Face.Top",
                        Surface::MakePlane(KovMathPlane({50, 30, 10}, ex, ey)));
  auto* set = AddSchemaObject<AnnotationSet>(plate.Get(), "Annotation Set.1");
  AddSchemaFrame(AddSchemaFrontView(set), "Reference Frame.1", "A", "B", "C");
  AddBoss(plate.Get(), "Boss.1", 25, 30);
  AddBoss(plate.Get(), "Boss.2", 75, 30);

  UdfInstance* boss = AddBoss(templ.Get(), schema::UdfType, 0, 0);
  auto* plain = AddSchemaObject<SchemaSet>(templ.Get(), "Schema Set.1");
  View* plainView = AddSchemaFrontView(plain);
  AddSchemaText(plainView, "Text.1", boss->FaceNumbered(0), "Boss top", 10, 20);
  AddSchemaText(plainView, "Text.2", boss->FaceNumbered(1), "Boss side", 10, -10);
  auto* rooted = AddSchemaObject<SchemaSet>(templ.Get(), "Schema Set.2");
  View* rootedView = AddSchemaFrontView(rooted);
  Annotation* frame = AddSchemaFrame(rootedView, "Reference Frame.1", "D", "E", "F");
  if (Annotation* text =
          AddSchemaText(rootedView, "Text.1", boss->FaceNumbered(1), "Side to D", 30, 5);
      text && frame)
    text->SetProperty(keys::OnReferenceFrame, frame->Name());
  return {KovVar<ModelObject>(plate.Get()), KovVar<ModelObject>(templ.Get())};
}

}  // namespace kovhost
