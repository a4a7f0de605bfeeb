// Building the fixtures in code, from the dimensions of KovFixtures.h.
#include "KovFixtures.h"

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovAxisSystem.h"
#include "KovFrmEditor.h"
#include "KovGeometry.h"
#include "KovJournal.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovPathElement.h"
#include "KovSketch.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace kovhost {

namespace {

using namespace bracket;

// Fixtures are the starting state, not changes: the log is kept away while they are built.
class NoChangeLog {
 public:
  NoChangeLog() : _saved(GetChangeLog()) { SetChangeLog(nullptr); }
  ~NoChangeLog() { SetChangeLog(_saved); }
  NoChangeLog(const NoChangeLog&) = delete;
  NoChangeLog& operator=(const NoChangeLog&) = delete;

 private:
  ChangeLog* _saved;
};

KovMathPlane PlaneAt(const KovMathPoint& origin, const KovMathVector& first,
                     const KovMathVector& second) {
  return KovMathPlane(origin, first, second);
}

void AddFaces(Part* part) {
  const double l = Length, w = Width, h = Height;
  const KovMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // Each face's origin is its centre; its in-plane directions make the normal point outwards.
  AddNew<Face>(part, "Face.Top", Surface::MakePlane(PlaneAt({l / 2, w / 2, h}, x, y)));
  AddNew<Face>(part, "Face.Bottom", Surface::MakePlane(PlaneAt({l / 2, w / 2, 0}, y, x)));
  AddNew<Face>(part, "Face.Front", Surface::MakePlane(PlaneAt({l / 2, 0, h / 2}, x, z)));
  AddNew<Face>(part, "Face.Back", Surface::MakePlane(PlaneAt({l / 2, w, h / 2}, z, x)));
  AddNew<Face>(part, "Face.Left", Surface::MakePlane(PlaneAt({0, w / 2, h / 2}, z, y)));
  AddNew<Face>(part, "Face.Right", Surface::MakePlane(PlaneAt({l, w / 2, h / 2}, y, z)));
}

void AddHoles(Part* part) {
  for (int i = 0; i < 4; ++i) {
    std::string n = std::to_string(i + 1);
    KovMathLine axis(KovMathPoint(HoleCentres[i][0], HoleCentres[i][1], 0), KovMathVector(0, 0, 1));
    Face* hole = AddNew<Face>(part, "Hole." + n, Surface::MakeCylinder(axis, HoleRadius));
    if (!hole) continue;
    AddNew<Axis>(hole, "Axis." + n, axis);
    if (i == 0) AddNew<Thread>(hole, "Thread.1", ThreadDiameter, ThreadPitch, ThreadDepth);
  }
}

void AddEdges(Part* part) {
  const double l = Length, w = Width, h = Height;
  // The bottom rectangle, the top rectangle, then the four vertical edges.
  const KovMathPoint corners[4] = {{0, 0, 0}, {l, 0, 0}, {l, w, 0}, {0, w, 0}};
  int n = 0;
  auto add = [&](const KovMathPoint& a, const KovMathPoint& b) {
    AddNew<Edge>(part, "Edge." + std::to_string(++n), a, b);
  };
  auto up = [h](const KovMathPoint& p) { return KovMathPoint(p.GetX(), p.GetY(), h); };
  for (int i = 0; i < 4; ++i) add(corners[i], corners[(i + 1) % 4]);
  for (int i = 0; i < 4; ++i) add(up(corners[i]), up(corners[(i + 1) % 4]));
  for (int i = 0; i < 4; ++i) add(corners[i], up(corners[i]));
}

void AddSketch(Part* part) {
  // On the top face: the two centre lines of the hole pattern.
  Sketch* sketch = AddNew<Sketch>(part, "Sketch.1", PlaneAt({0, 0, Height}, {1, 0, 0}, {0, 1, 0}));
  if (!sketch) return;
  AddNew<SketchLine>(sketch, "Line.1", KovMathPoint(HoleCentres[0][0], Width / 2, Height),
                     KovMathPoint(HoleCentres[1][0], Width / 2, Height));
  AddNew<SketchLine>(sketch, "Line.2", KovMathPoint(Length / 2, HoleCentres[0][1], Height),
                     KovMathPoint(Length / 2, HoleCentres[2][1], Height));
}

void AddAnnotationSet(Part* part) {
  AnnotationSet* set = AddNew<AnnotationSet>(part, "Annotation Set.1");
  if (!set) return;
  View* front = AddNew<View>(set, "Front View.1", KovMathPlane(), View::Front, 1.0);
  set->SetActiveView(front);
}

// The bracket's "Front View.1" gets a text on its top face, as the text command leaves one: its
// toleranced surface, its Z offset on the face, its 2D text with a leader to the face's centre.
// The set's drafting standard is "ISO".
void AnnotateBracket(Part* part) {
  auto* set = dynamic_cast<AnnotationSet*>(part->FindChild("Annotation Set.1"));
  auto* front = set ? dynamic_cast<View*>(set->FindChild("Front View.1")) : nullptr;
  ModelObject* top = part->FindChild("Face.Top");
  const AnnotationKind* kind = FindAnnotationKind("text");
  if (!front || !top || !kind) return;
  set->SetProperty(keys::Standard, std::string("ISO"));
  const IID typeId = IIDFromName(kind->lateType);
  auto* text = new Annotation("text", "Text.1", kind->lateType, &typeId);
  if (!text) return;
  front->AddChild(text);
  text->Release();
  text->SetProperty(keys::Z, Height);
  KovVar<TTRS> surface;
  surface.Attach(MakeTTRS("TTRS:Face.Top", {top}, 2));
  if (surface) text->SetTTRSItems({surface});
  KovVar<DraftingAnnotation> drafting;
  drafting.Attach(new DraftingAnnotation("Text 2D.1", 70.0, 45.0, kind));
  if (!drafting) return;
  drafting->SetProperty(keys::Text, std::string("Machined surface"));
  if (DraftingLeader* leader = drafting->AddLeader(Length / 2, Width / 2))
    leader->SetProperty(keys::Symbol, 1LL);
  text->Host_SetDftAnnotation(drafting.Get());
}

}  // namespace

KovVar<Part> BuildBracket(bool withAnnotationSet) {
  NoChangeLog quiet;
  KovVar<Part> part;
  part.Attach(new Part("Bracket"));
  if (!part) return part;
  AddFaces(part);
  AddHoles(part);
  AddEdges(part);
  AddSketch(part);
  AddNew<AxisSystem>(part.Get(), "AxisSystem.1", KovMathAxis());
  if (withAnnotationSet) AddAnnotationSet(part);
  return part;
}

KovVar<Product> BuildBracketAssembly(KovVar<Part> bracket) {
  NoChangeLog quiet;
  KovVar<Product> product;
  product.Attach(new Product("Bracket Assembly"));
  if (!product) return product;
  AddNew<ProductInstance>(product.Get(), "Bracket.1", bracket.Get(), ProductInstance::Design);
  AddNew<ProductInstance>(product.Get(), "Bracket.2", bracket.Get(),
                          ProductInstance::Visualisation);
  return product;
}

bool LoadFixture(const std::string& name) {
  CallScope hostItself;  // building a fixture is the host calling itself: nothing is journaled
  std::vector<KovVar<ModelObject>> roots;
  if (name == "default" || name == "bare") {
    roots.emplace_back(BuildBracket(name == "default").Get());
  } else if (name == "assembly" || name == "annotated-assembly") {
    KovVar<Part> bracket = BuildBracket(true);
    if (name == "annotated-assembly") {
      NoChangeLog quiet;
      AnnotateBracket(bracket.Get());
    }
    roots.emplace_back(BuildBracketAssembly(bracket).Get());
    roots.emplace_back(bracket.Get());
  } else {
    return false;
  }
  // The designer works in the fixture's first root: every picked path starts there.
  KovVar<KovPathElement> active;
  active.Attach(Model::NewPath({roots.front().Get()}));
  Model::Current().SetRoots(std::move(roots));
  CallScope quiet;
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor(); editor && active)
    editor->SetUIActiveObject(*active);
  return true;
}

}  // namespace kovhost
