// The bracket after an edit that broke links: a pocket and three more holes were made, annotated,
// then deleted for good, so the RGEs that pointed to them reach nothing. Its annotation set holds
// the toleranced surfaces and their RGEs beside the front view (KovFixtures.h says what is where).
#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovFixtures.h"
#include "KovGeometry.h"
#include "KovModelKeys.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace kovhost {

namespace {

using namespace bracket;

// What the fixture is built of is its starting state: nothing reaches the transaction log.
class BuildingQuietly {
 public:
  BuildingQuietly() : _saved(GetChangeLog()) { SetChangeLog(nullptr); }
  ~BuildingQuietly() { SetChangeLog(_saved); }
  BuildingQuietly(const BuildingQuietly&) = delete;
  BuildingQuietly& operator=(const BuildingQuietly&) = delete;

 private:
  ChangeLog* _saved;
};

// The holes made after the first four, then deleted.
constexpr double ExtraHoleCentres[3][2] = {{50.0, 15.0}, {50.0, 45.0}, {30.0, 30.0}};

// A TTRS of the set on the geometry, with one RGE per element; the set holds both, in order.
TTRS* SetTTRS(AnnotationSet* set, const std::string& name, int type,
              const std::vector<ModelObject*>& geometry, int& rgeNumber) {
  TTRS* ttrs = AddNew<TTRS>(set, name, type);
  if (!ttrs) return nullptr;
  for (ModelObject* element : geometry)
    if (RGE* rge = AddNew<RGE>(set, "RGE." + std::to_string(++rgeNumber), element))
      ttrs->AddComponent(rge);
  return ttrs;
}

// An annotation of the view typed as the set types its kind, with its 2D representation.
Annotation* NewTypedAnnotation(View* view, const std::string& kind, const std::string& name,
                               const std::string& lateType, double x, double y,
                               const std::string& text, TTRS* ttrs) {
  const IID typeId = IIDFromName(lateType);
  auto* annotation = new Annotation(kind, name, lateType, &typeId);
  if (!annotation) return nullptr;
  view->AddChild(annotation);
  annotation->Release();
  if (auto* drafting = new DraftingAnnotation(name + " 2D", x, y)) {
    drafting->SetProperty(keys::Text, text);
    annotation->Host_SetDftAnnotation(drafting);
    drafting->Release();
  }
  if (ttrs) annotation->SetTTRSItems({KovVar<TTRS>(ttrs)});
  return annotation;
}

}  // namespace

KovVar<Part> BuildBrokenLinksBracket() {
  BuildingQuietly quiet;
  KovVar<Part> part = BuildBracket(true);
  if (!part) return part;
  auto* set = dynamic_cast<AnnotationSet*>(part->FindChild("Annotation Set.1"));
  View* view = set ? set->GetActiveView() : nullptr;
  if (!view) return part;

  // The edit: a pocket on the top (its floor halfway down) and three more holes.
  std::vector<ModelObject*> made;
  made.push_back(AddNew<Face>(
      part.Get(), "Face.Pocket",
      Surface::MakePlane(KovMathPlane(KovMathPoint(Length / 2, Width / 2, Height / 2),
                                      KovMathVector(1, 0, 0), KovMathVector(0, 1, 0)))));
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i + 5);
    KovMathLine axis(KovMathPoint(ExtraHoleCentres[i][0], ExtraHoleCentres[i][1], 0),
                     KovMathVector(0, 0, 1));
    Face* hole = AddNew<Face>(part.Get(), "Hole." + n, Surface::MakeCylinder(axis, HoleRadius));
    if (hole) AddNew<Axis>(hole, "Axis." + n, axis);
    made.push_back(hole);
  }

  // The annotations, made while the pocket and the new holes were there.
  int rges = 0;
  TTRS* top = SetTTRS(set, "TTRS.1", 2, {part->FindChild("Face.Top")}, rges);
  TTRS* pocket = SetTTRS(set, "TTRS.2", 2, {part->FindChild("Face.Pocket")}, rges);
  TTRS* pattern = AddNew<TTRS>(set, "Hole Pattern", 6);
  if (pattern) {
    pattern->SetProperty(keys::Multiple, true);
    for (int i = 1; i <= 7; ++i)
      if (TTRS* hole = SetTTRS(set, "TTRS." + std::to_string(i + 2), 6,
                               {part->FindChild("Hole." + std::to_string(i))}, rges))
        pattern->AddComponent(hole);
  }
  NewTypedAnnotation(view, "text", "Text.1", "KovTPSText", 20, 50, "Machined surface", top);
  NewTypedAnnotation(view, "datum", "Datum.A", "KovTPSNonSemanticDatum", 70, 50, "A", pocket);
  if (Annotation* position = NewTypedAnnotation(view, "gdt", "Position.1", "KovTPSNonSemanticGDT",
                                                50, 10, "0.2 A", pattern))
    position->SetProperty(keys::DatumReferences, std::string("Datum.A"));

  // Deleted for good: nothing keeps them, so the RGEs on them reach nothing.
  for (ModelObject* element : made)
    if (element) part->RemoveChild(element);
  return part;
}

}  // namespace kovhost
