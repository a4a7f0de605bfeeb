// The schema fixture: the part "Base Plate" with two instances of the user feature "Boss" (their
// faces stamped with the user feature's identifier and their numbers), an instance of the user
// feature "Rib" and a set holding a datum reference frame; the part "Boss Template" with the user
// features (the boss stamped, the rib not yet) and their tolerancing schemas.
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

// Builds two parts in memory, a plate carrying instances of user features and a template carrying
// the features themselves, and returns both. BuildSchemaDocument drives the helpers, which create
// objects under an owner and hand back plain pointers that later steps use to attach annotations
// to faces. SchemaQuiet takes the change log out for the whole build and puts the previous one
// back when the scope ends, early return included. Plate and template are tied together by equal
// identifiers, face numbers and literal path strings, so names and creation order have to change
// on both sides at once.
class SchemaQuiet {
 public:
  SchemaQuiet() : _saved(GetChangeLog()) { SetChangeLog(nullptr); }
  ~SchemaQuiet() { SetChangeLog(_saved); }
  SchemaQuiet(const SchemaQuiet&) = delete;
  SchemaQuiet& operator=(const SchemaQuiet&) = delete;

 private:
  ChangeLog* _saved;
};

// Gives the new object to its owner and then drops the creation reference, so the owner's
// reference is what keeps it alive. Releasing before AddChild would give up the object while
// nobody else holds it. The returned pointer is borrowed: callers must not release it.
template <class T, class... A>
T* AddSchemaObject(ModelObject* owner, A&&... args) {
  auto* made = new T(std::forward<A>(args)...);
  owner->AddChild(made);
  made->Release();
  return made;
}

// The user feature "Boss" itself: its own element, its faces stamped as its instances' are.
UdfFeature* AddBossFeature(ModelObject* owner) {
  auto* boss = AddSchemaObject<UdfFeature>(owner, schema::UdfType, schema::UdfType);
  const KovMathVector ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
  UdfFace* top = AddSchemaObject<UdfFace>(
      boss, "Face.Top", Surface::MakePlane(KovMathPlane({0, 0, schema::BossHeight}, ex, ey)));
  UdfFace* side = AddSchemaObject<UdfFace>(
      boss, "Face.Side", Surface::MakePlane(KovMathPlane({0, -5, schema::BossHeight / 2}, ex, ez)));
  // The numbers follow the order of the list below, top 0 and side 1. AddBoss stamps its faces in
  // the same order, so reordering one list alone would pair a top with a side.
  long long number = 0;
  for (Face* face : {top, side}) {
    face->SetProperty(keys::PyxAttribute, std::string(schema::Identifier));
    face->SetProperty(keys::PyxFaceNumber, number++);
  }
  return boss;
}

// A boss of the user feature at (x, y) on the plate: its top and side faces, numbered 0 and 1.
UdfInstance* AddBoss(ModelObject* owner, const std::string& name, double x, double y) {
  auto* boss = AddSchemaObject<UdfInstance>(owner, name, schema::UdfType);
  const KovMathVector ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
  Face* top = AddSchemaObject<Face>(
      boss, "Face.Top", Surface::MakePlane(KovMathPlane({x, y, schema::BossHeight}, ex, ey)));
  // The side plane lies 5 below the centre in y and halfway up the boss: Boss.1 at (25, 30) gets
  // its side through (25, 25).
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

// The rib: two elements, the second with a face made by the part's "Fillet.1", outside the rib.
UdfFeature* AddRib(Part* templ) {
  AddSchemaObject<SpecFeature>(templ, "Fillet.1");
  auto* rib = AddSchemaObject<UdfFeature>(templ, "Rib", schema::RibType);
  const KovMathVector ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
  auto* body = AddSchemaObject<UdfElement>(rib, "Rib Body.1");
  AddSchemaObject<SpecFeature>(body, "Sketch.1");
  AddSchemaObject<UdfFace>(body, "Face.Top", Surface::MakePlane(KovMathPlane({0, 40, 8}, ex, ey)));
  AddSchemaObject<UdfFace>(body, "Face.Side", Surface::MakePlane(KovMathPlane({0, 38, 4}, ex, ez)));
  auto* web = AddSchemaObject<UdfElement>(rib, "Rib Web.1");
  auto* pocket = AddSchemaObject<SpecFeature>(web, "Pocket.1");
  AddSchemaObject<SpecFeature>(pocket, "Sketch.2");
  UdfFace* front = AddSchemaObject<UdfFace>(web, "Face.Front",
                                            Surface::MakePlane(KovMathPlane({0, 42, 4}, ex, ez)));
  // The path is spelled out rather than derived, from the part's name down through rib, element
  // and pocket to the sketch. Renaming any object on the way requires the same change here, or the
  // path no longer leads to it.
  front->SetProperty(keys::MadeBy, std::string("Boss Template/Rib/Rib Web.1/Pocket.1/Sketch.2"));
  UdfFace* round = AddSchemaObject<UdfFace>(
      web, "Face.Round", Surface::MakeCylinder(KovMathLine({0, 44, 8}, ex), 2.0));
  round->SetProperty(keys::MadeBy, std::string("Boss Template/Fillet.1"));
  return rib;
}

// An instance of the rib: its faces answer what the rib's faces carry.
void AddRibInstance(ModelObject* owner, const std::string& name, double x) {
  auto* instance = AddSchemaObject<UdfInstance>(owner, name, schema::RibType);
  const KovMathVector ex(1, 0, 0), ey(0, 1, 0), ez(0, 0, 1);
  struct Row {
    const char* name;
    const char* source;
    Surface surface;
  };
  // Each surface is the rib's own one moved by (x, 20, 10): with x = 50, the top at (0, 40, 8)
  // comes to (50, 60, 18) and the side at (0, 38, 4) to (50, 58, 14). Move the rib's faces in
  // AddRib and these rows must follow.
  const Row rows[] = {
      {"Face.Top", "Rib Body.1/Face.Top", Surface::MakePlane(KovMathPlane({x, 60, 18}, ex, ey))},
      {"Face.Side", "Rib Body.1/Face.Side", Surface::MakePlane(KovMathPlane({x, 58, 14}, ex, ez))},
      {"Face.Front", "Rib Web.1/Face.Front", Surface::MakePlane(KovMathPlane({x, 62, 14}, ex, ez))},
      {"Face.Round", "Rib Web.1/Face.Round",
       Surface::MakeCylinder(KovMathLine({x, 64, 18}, ex), 2.0)}};
  for (const Row& row : rows) {
    Face* face = AddSchemaObject<Face>(instance, row.name, row.surface);
    // Completes the row's source to a full path, such as "Boss Template/Rib/Rib Web.1/Face.Front".
    // The instance's faces sit directly under it, without the element level, so this string alone
    // tells which element a face came from.
    face->SetProperty(keys::SourceFace, std::string("Boss Template/Rib/") + row.source);
  }
}

// The three labels must not be null, since strings are built from them. The result is null when no
// annotation could be made, and callers have to test it.
Annotation* AddSchemaFrame(View* view, const std::string& name, const char* a, const char* b,
                           const char* c) {
  Annotation* frame = NewAnnotation(view, "reference-frame", name, "KovTPSReferenceFrame");
  if (!frame) return nullptr;
  frame->SetProperty(keys::FrameDatum1, std::string(a));
  frame->SetProperty(keys::FrameDatum2, std::string(b));
  frame->SetProperty(keys::FrameDatum3, std::string(c));
  return frame;
}

// Without a face the text is returned bare, with neither a toleranced surface nor its content set.
// With one, the surface is named after the face, for instance "TTRS:Face.Top", so faces of the
// same name in different elements give equal names.
Annotation* AddSchemaText(View* view, const std::string& name, ModelObject* face,
                          const std::string& content, double x, double y) {
  Annotation* text = NewAnnotation(view, "text", name, "KovTPSText", x, y);
  if (!text || !face) return text;
  KovVar<TTRS> surface;
  surface.Attach(MakeTTRS("TTRS:" + face->Name(), {face}, 2));
  if (surface) text->SetTTRSItems({surface});
  // The content goes on the 2D representation, not on the annotation itself.
  if (DraftingAnnotation* drafting = text->Drafting()) drafting->SetProperty(keys::Text, content);
  return text;
}

View* AddSchemaFrontView(AnnotationSet* set) {
  auto* front = AddSchemaObject<View>(set, "Front View.1", KovMathPlane(), View::Front, 1.0);
  // Callers get the view back to place annotations in it, and the set already has it as its active
  // view.
  set->SetActiveView(front);
  return front;
}

}  // namespace

std::vector<KovVar<ModelObject>> BuildSchemaDocument() {
  // Has to come before the first object is made, so that the change log is already out while the
  // parts fill up.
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
  // The instance can precede the rib it refers to, because the link is only a path string and
  // nothing is looked up here.
  AddRibInstance(plate.Get(), "Rib.1", 50);

  // The boss has to exist before the schema sets, whose texts are attached to its faces.
  UdfFeature* boss = AddBossFeature(templ.Get());
  auto* plain = AddSchemaObject<SchemaSet>(templ.Get(), "Schema Set.1");
  View* plainView = AddSchemaFrontView(plain);
  // Faces are picked by position: index 0 is taken as the top and 1 as the side, which relies on
  // AddBossFeature creating them in that order.
  AddSchemaText(plainView, "Text.1", boss->Faces()[0], "Boss top", 10, 20);
  AddSchemaText(plainView, "Text.2", boss->Faces()[1], "Boss side", 10, -10);
  auto* rooted = AddSchemaObject<SchemaSet>(templ.Get(), "Schema Set.2");
  View* rootedView = AddSchemaFrontView(rooted);
  Annotation* frame = AddSchemaFrame(rootedView, "Reference Frame.1", "D", "E", "F");
  // The text is made in any case; only its tie to the frame needs both objects. The tie is the
  // frame's bare name, "Reference Frame.1", which the plate's frame with A, B and C bears too, so
  // it identifies a frame only within its own set.
  if (Annotation* text = AddSchemaText(rootedView, "Text.1", boss->Faces()[1], "Side to D", 30, 5);
      text && frame)
    text->SetProperty(keys::OnReferenceFrame, frame->Name());
  // The rib's set: texts on its top and on its web's front.
  UdfFeature* rib = AddRib(templ.Get());
  auto* ribSet = AddSchemaObject<SchemaSet>(templ.Get(), "Rib Set.1");
  View* ribView = AddSchemaFrontView(ribSet);
  // First and last stand for body and web because the rib has just these two elements. A third one
  // added after the web in AddRib would silently take its place here.
  UdfElement* body = rib->Elements().front();
  UdfElement* web = rib->Elements().back();
  AddSchemaText(ribView, "Text.1", body->Faces().front(), "Rib top", 10, 40);
  AddSchemaText(ribView, "Text.2", web->Faces().front(), "Rib front", 10, 50);
  // The plate comes first and the template second. The returned pointers need references of their
  // own, as the local ones let go when the function ends.
  return {KovVar<ModelObject>(plate.Get()), KovVar<ModelObject>(templ.Get())};
}

}  // namespace kovhost
