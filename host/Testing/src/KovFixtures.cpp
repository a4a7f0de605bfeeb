// Building the fixtures in code, from the dimensions of KovFixtures.h.
#include "KovFixtures.h"

#include "KovAnnotation.h"
#include "KovAnnotationGroups.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovAxisSystem.h"
#include "KovBodies.h"
#include "KovDetails.h"
#include "KovFrmEditor.h"
#include "KovGeometry.h"
#include "KovITPSComponent.h"
#include "KovJournal.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovPathElement.h"
#include "KovSketch.h"
#include "KovTTRS.h"
#include "KovTextAttributeLinks.h"
#include "KovView.h"

namespace kovhost {

namespace {

using namespace bracket;

// Fixtures are the starting state, not changes: the log is kept away while they are built.
class NoChangeLog {
 public:
  // The old log is saved before it is cleared, so guards can nest: an inner one saves null and
  // puts null back, and only the outermost brings the real log back.
  NoChangeLog() : _saved(GetChangeLog()) { SetChangeLog(nullptr); }
  ~NoChangeLog() { SetChangeLog(_saved); }
  // A copy would put the log back a second time, at the end of its own life.
  NoChangeLog(const NoChangeLog&) = delete;
  NoChangeLog& operator=(const NoChangeLog&) = delete;

 private:
  ChangeLog* _saved;
};

KovMathPlane PlaneAt(const KovMathPoint& origin, const KovMathVector& first,
                     const KovMathVector& second) {
  return KovMathPlane(origin, first, second);
}

// Six planar faces of a box with one corner at the origin, reaching to (l, w, h). The defaults
// give the bracket; the cover passes its own thickness as h. Other functions find the faces by
// these names.
void AddFaces(Part* part, double l = Length, double w = Width, double h = Height) {
  const KovMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // Each face's origin is its centre; its in-plane directions make the normal point outwards.
  AddNew<Face>(part, "Face.Top", Surface::MakePlane(PlaneAt({l / 2, w / 2, h}, x, y)));
  // The order of the two directions decides the side: x by y gives +z on the top, y by x gives -z
  // here. In the same way x by z gives -y on the front and z by x gives +y on the back.
  AddNew<Face>(part, "Face.Bottom", Surface::MakePlane(PlaneAt({l / 2, w / 2, 0}, y, x)));
  AddNew<Face>(part, "Face.Front", Surface::MakePlane(PlaneAt({l / 2, 0, h / 2}, x, z)));
  AddNew<Face>(part, "Face.Back", Surface::MakePlane(PlaneAt({l / 2, w, h / 2}, z, x)));
  AddNew<Face>(part, "Face.Left", Surface::MakePlane(PlaneAt({0, w / 2, h / 2}, z, y)));
  AddNew<Face>(part, "Face.Right", Surface::MakePlane(PlaneAt({l, w / 2, h / 2}, y, z)));
}

// Hole n uses entry n - 1 of HoleCentres. Its axis starts on the bottom plane, z = 0, points up,
// and is a child of the hole rather than of the part.
void AddHoles(Part* part) {
  for (int i = 0; i < 4; ++i) {
    std::string n = std::to_string(i + 1);
    KovMathLine axis(KovMathPoint(HoleCentres[i][0], HoleCentres[i][1], 0), KovMathVector(0, 0, 1));
    Face* hole = AddNew<Face>(part, "Hole." + n, Surface::MakeCylinder(axis, HoleRadius));
    if (!hole) continue;
    AddNew<Axis>(hole, "Axis." + n, axis);
    // Just the first hole is threaded, so the bracket has both a threaded hole and plain ones.
    if (i == 0) AddNew<Thread>(hole, "Thread.1", ThreadDiameter, ThreadPitch, ThreadDepth);
  }
}

void AddEdges(Part* part) {
  const double l = Length, w = Width, h = Height;
  // The bottom rectangle, the top rectangle, then the four vertical edges.
  const KovMathPoint corners[4] = {{0, 0, 0}, {l, 0, 0}, {l, w, 0}, {0, w, 0}};
  // Captured by reference in the lambda below, so the count carries on from one loop to the next.
  int n = 0;
  auto add = [&](const KovMathPoint& a, const KovMathPoint& b) {
    AddNew<Edge>(part, "Edge." + std::to_string(++n), a, b);
  };
  auto up = [h](const KovMathPoint& p) { return KovMathPoint(p.GetX(), p.GetY(), h); };
  // The remainder closes the rectangle: for i = 3 it gives corner 0, so Edge.4 runs from (0, w, 0)
  // back to the origin.
  for (int i = 0; i < 4; ++i) add(corners[i], corners[(i + 1) % 4]);
  for (int i = 0; i < 4; ++i) add(up(corners[i]), up(corners[(i + 1) % 4]));
  for (int i = 0; i < 4; ++i) add(corners[i], up(corners[i]));
}

void AddSketch(Part* part) {
  // On the top face: the two centre lines of the hole pattern.
  Sketch* sketch = AddNew<Sketch>(part, "Sketch.1", PlaneAt({0, 0, Height}, {1, 0, 0}, {0, 1, 0}));
  if (!sketch) return;
  // The line ends come from the hole table: Line.1 takes its x values from centres 0 and 1, Line.2
  // its y values from centres 0 and 2. Reordering HoleCentres would therefore change the sketch as
  // well as the hole names.
  AddNew<SketchLine>(sketch, "Line.1", KovMathPoint(HoleCentres[0][0], Width / 2, Height),
                     KovMathPoint(HoleCentres[1][0], Width / 2, Height));
  AddNew<SketchLine>(sketch, "Line.2", KovMathPoint(Length / 2, HoleCentres[0][1], Height),
                     KovMathPoint(Length / 2, HoleCentres[2][1], Height));
}

// The set starts with one empty view, which is made active. The annotating functions look up both
// by name, and the broken-links fixture asks the set for its active view, so the names and the
// activation both matter.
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
  // All lookups are checked before the first change, so a part built without an annotation set is
  // left as it was.
  if (!front || !top || !kind) return;
  set->SetProperty(keys::Standard, std::string("ISO"));
  const IID typeId = IIDFromName(kind->lateType);
  auto* text = new Annotation("text", "Text.1", kind->lateType, &typeId);
  if (!text) return;
  // The view must hold the text before the reference from new is released; from then on the view
  // keeps it alive for the lines below.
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
  // The front view lies on the default XY plane, so the face centre's x and y in the part serve
  // directly as view coordinates.
  if (DraftingLeader* leader = drafting->AddLeader(Length / 2, Width / 2))
    leader->SetProperty(keys::Symbol, 1LL);
  text->Host_SetDftAnnotation(drafting.Get());
}

// An annotation of the front view on the TTRS of one face, with its 2D representation.
Annotation* Annotate(View* view, const char* kind, const std::string& name, const char* lateType,
                     const IID& typeId, const char* face, annotated::Point2D at, double z) {
  // The part is reached by going up twice, from view to set to part, so the view must sit directly
  // in a set that sits directly in the part.
  auto* part = dynamic_cast<Part*>(view->Owner() ? view->Owner()->Owner() : nullptr);
  auto* annotation = new Annotation(kind, name, lateType, &typeId);
  if (!annotation || !part) return nullptr;
  view->AddChild(annotation);
  annotation->Release();
  auto* drafting = new DraftingAnnotation(name + " 2D", at.x, at.y);
  if (drafting) {
    annotation->Host_SetDftAnnotation(drafting);
    drafting->Release();
  }
  // Any child of the part will do, not just a planar face: the diameter dimension passes "Hole.1".
  // If the name is not found the annotation is still made, but without a TTRS, which is why
  // AddAnnotations checks TTRSItems before it reads the first one.
  if (ModelObject* geometry = part->FindChild(face)) {
    KovVar<TTRS> ttrs;
    ttrs.Attach(MakeTTRS(std::string("TTRS:") + face, {geometry}, 2));
    if (ttrs) annotation->SetTTRSItems({ttrs});
  }
  annotation->Host_SetZ(z);
  return annotation;
}

// Puts annotations of several kinds in the front view, each through Annotate, which makes the
// object, its 2D representation and its TTRS. The code here then adds what is particular to the
// kind, and last ties the text to the first dimension. Positions and Z offsets come from the
// annotated namespace.
void AddAnnotations(Part* part) {
  using namespace annotated;
  // A part without the set or the view gets no annotations at all.
  auto* view =
      dynamic_cast<View*>(part->FindChild("Annotation Set.1")
                              ? part->FindChild("Annotation Set.1")->FindChild("Front View.1")
                              : nullptr);
  if (!view) return;
  auto point = [](Point2D p) { return KovMathPoint2D(p.x, p.y); };
  Annotation* dimension =
      Annotate(view, "dimension", "Dimension.1", "KovTPSDimension", IIDFromName("KovTPSDimension"),
               "Face.Front", DimensionPosition, DimensionZ);
  if (dimension && dimension->Drafting()) {
    DraftingAnnotation* drafting = dimension->Drafting();
    // The first three points describe the dimension line; the last two are where the extension
    // lines start.
    drafting->SetDimensionLines(point(DimensionLine[0]), point(DimensionLine[1]),
                                point(DimensionLine[2]), point(ExtensionOrigins[0]),
                                point(ExtensionOrigins[1]));
    drafting->SetProperty(keys::Width, DimensionBoxWidth);
    drafting->SetProperty(keys::Height, DimensionBoxHeight);
    drafting->SetProperty(keys::DimensionType, 0LL);
    // A distance between the two end faces, measured from them.
    ModelObject* left = part->FindChild("Face.Left");
    // Annotate tied the dimension to Face.Front. What it measures lies between the end faces, at x
    // = 0 and x = Length, so it is given one TTRS over both.
    ModelObject* right = part->FindChild("Face.Right");
    if (left && right) {
      KovVar<TTRS> ttrs;
      ttrs.Attach(MakeTTRS("TTRS:Face.Left+Face.Right", {left, right}, 2));
      if (ttrs) dimension->SetTTRSItems({ttrs});
    }
    dimension->SetProperty(keys::OrientedKind, 1LL);
    dimension->SetProperty(keys::DimensionTypeAttribute, 1LL);
    dimension->SetProperty(keys::LinearDimSubType, 0LL);
  }
  // The same annotation type as Dimension.1, but on a hole. It is placed at the first point of its
  // own line.
  if (Annotation* diameter = Annotate(view, "dimension", "Dimension.2", "KovTPSDimension",
                                      IIDFromName("KovTPSDimension"), "Hole.1",
                                      {DiameterLine[0].x, DiameterLine[0].y}, DimensionZ);
      diameter && diameter->Drafting()) {
    // There are no separate extension origins for the diameter, so the first two points of its
    // line are passed again.
    diameter->Drafting()->SetDimensionLines(point(DiameterLine[0]), point(DiameterLine[1]),
                                            point(DiameterLine[2]), point(DiameterLine[0]),
                                            point(DiameterLine[1]));
    diameter->Drafting()->SetProperty(keys::DimensionType, 5LL);
  }
  // The result is not needed: the roughness gets nothing beyond what Annotate sets.
  Annotate(view, "roughness", "Roughness.1", "KovTPSRoughness", IID_KovITPSRoughness, "Face.Top",
           RoughnessPosition, RoughnessZ);
  // The datum keeps its letter under the Label property, while the datum target and the text below
  // keep theirs under Text. Code that reads them has to ask for the right key.
  if (Annotation* datum =
          Annotate(view, "datum", "Datum.1", "KovTPSNonSemanticDatum", IID_KovITPSNonSemanticDatum,
                   "Face.Bottom", DatumPosition, DatumZ);
      datum && datum->Drafting())
    datum->Drafting()->SetProperty(keys::Label, std::string("A"));
  if (Annotation* target =
          Annotate(view, "datum-target", "Datum Target.1", "KovTPSNonSemanticTarget",
                   IID_KovITPSNonSemanticTarget, "Face.Left", DatumTargetPosition, DatumTargetZ);
      target && target->Drafting())
    target->Drafting()->SetProperty(keys::Text, std::string("A1"));
  Annotation* text = Annotate(view, "text", "Text.1", "KovTPSText", IIDFromName("KovTPSText"),
                              "Face.Back", TextPosition, TextZ);
  if (text && text->Drafting()) {
    text->Drafting()->SetProperty(keys::Text, std::string("Note"));
    // Its attribute links: a hole's diameter, and an attribute of the face of its own TTRS, whose
    // path ends at that TTRS.
    auto linkTo = [&](std::vector<KovBaseUnknown*> chain, const char* attribute) {
      // The path runs from the part down to the object that owns the attribute, for example part,
      // Hole.1 for "Diameter". A null element is skipped, so a missing child shortens the path
      // instead of stopping the link.
      KovPathElement_var path;
      path.Attach(new KovPathElement());
      if (!path) return;
      for (KovBaseUnknown* element : chain)
        if (element) path->AddChildElement(element);
      AddAttributeLink(text->Drafting(), path.Get(), attribute);
    };
    linkTo({part, part->FindChild("Hole.1")}, "Diameter");
    // The TTRS list is empty if Face.Back was not found, and indexing it would then be undefined.
    // The cast names the interface through which the TTRS joins the chain of KovBaseUnknown
    // pointers.
    if (!text->TTRSItems().empty())
      linkTo(
          {part, part->FindChild("Face.Back"), static_cast<KovITTRS*>(text->TTRSItems()[0].Get())},
          "Area");
  }
  // Both are needed here, since either may be null. The position link is set on the text and
  // refers to the dimension, not the other way round.
  if (text && dimension) {
    text->SetLink(Annotation::LinkKind::Position, dimension);
    MakeGroup({dimension, text});
  }
}

// A text of a view, on a face of its part, with the content it shows.
void AddText(View* view, const std::string& name, ModelObject* face, const std::string& content,
             double x, double y) {
  // NewAnnotation comes before the check of the face, so with a null face the text still exists,
  // without surface or content.
  Annotation* text = NewAnnotation(view, "text", name, "KovTPSText", x, y);
  if (!text || !face) return;
  KovVar<TTRS> surface;
  surface.Attach(MakeTTRS("TTRS:" + face->Name(), {face}, 2));
  if (surface) text->SetTTRSItems({surface});
  if (DraftingAnnotation* drafting = text->Drafting()) drafting->SetProperty(keys::Text, content);
}

// An ordinary set holding one front view on the XY plane, active.
View* AddSetWithFrontView(Part* part, const std::string& name) {
  // Returns the view rather than the set, because callers put their texts in it; null means that
  // no set could be made.
  AnnotationSet* set = AddNew<AnnotationSet>(part, name);
  if (!set) return nullptr;
  View* front = AddNew<View>(set, "Front View.1", KovMathPlane(), View::Front, 1.0);
  set->SetActiveView(front);
  return front;
}

// A small part of one planar face, "Face.Top" at the given height.
KovVar<Part> BuildSlab(const std::string& name, double height) {
  // The face has the bracket's length and width and is centred on them, so slabs differ in name
  // and height alone.
  KovVar<Part> part;
  part.Attach(new Part(name));
  if (part)
    AddNew<Face>(
        part.Get(), "Face.Top",
        Surface::MakePlane(PlaneAt({Length / 2, Width / 2, height}, {1, 0, 0}, {0, 1, 0})));
  return part;
}

// The two documents of the import fixture (KovFixtures.h), document 1 first.
std::pair<std::vector<KovVar<ModelObject>>, std::vector<KovVar<ModelObject>>>
BuildImportDocuments() {
  // BuildBracket has a guard of its own, which ends by putting back the null it found. What is
  // built after that call therefore stays out of the log too.
  NoChangeLog quiet;
  KovVar<Part> bracket = BuildBracket(true);
  if (bracket) {
    // What a logical import reroutes onto: the bracket's body, and a geometrical set holding
    // the bracket's middle plane across its length, about which a copy can be mirrored.
    AddNew<Body>(bracket.Get(), "PartBody");
    // The plane stands at x = Length / 2 and is spanned by y and z, so mirroring about it takes a
    // point at x to Length - x.
    if (auto* wireframe = AddNew<GeometricalSet>(bracket.Get(), "Geometrical Set.1"))
      AddNew<ReferencePlane>(wireframe, "Plane.1",
                             PlaneAt({Length / 2, Width / 2, Height / 2}, {0, 1, 0}, {0, 0, 1}));
  }

  KovVar<Part> cover;
  cover.Attach(new Part("Cover"));
  if (cover) {
    // The cover has the bracket's outline but its own thickness, and faces only: no holes, edges
    // or sketch.
    AddFaces(cover.Get(), Length, Width, importing::CoverThickness);
    if (View* front = AddSetWithFrontView(cover.Get(), "Annotation Set.1")) {
      // Text.2 sits at y = -10, outside the outline in the view, since the front face lies at y =
      // 0.
      AddText(front, "Text.1", cover->FindChild("Face.Top"), "Painted surface", 40.0, 30.0);
      AddText(front, "Text.2", cover->FindChild("Face.Front"), "Sealing face", 60.0, -10.0);
    }
    AddNew<ResultSet>(cover.Get(), "Result Set.1");
    AddNew<LightSet>(cover.Get(), "Light Set.1");
  }
  KovVar<Part> plate = BuildSlab("Plate", importing::PlateThickness);
  // The parts differ on purpose in what they hold: the cover has one annotation set with texts,
  // the plate two sets without any, the spacer no annotation set. Both views of the plate share a
  // name, so a view is told apart by its set.
  if (plate) {
    AddSetWithFrontView(plate.Get(), "Annotation Set.1");
    AddSetWithFrontView(plate.Get(), "Annotation Set.2");
  }
  KovVar<Part> spacer = BuildSlab("Spacer", importing::SpacerThickness);
  if (spacer) AddNew<LightSet>(spacer.Get(), "Light Set.1");
  KovVar<Representation> notes;
  notes.Attach(new Representation("Notes", "KovNotes"));

  KovVar<Product> assembly;
  assembly.Attach(new Product("Import Assembly"));
  if (assembly) {
    // LoadFixture looks up "Bracket.1" by name to make it the active object, so the name must stay
    // in step with it.
    AddNew<ProductInstance>(assembly.Get(), "Bracket.1", bracket.Get(), ProductInstance::Design);
    AddNew<ProductInstance>(assembly.Get(), "Cover.1", cover.Get(), ProductInstance::Design);
    AddNew<ProductInstance>(assembly.Get(), "Plate.1", plate.Get(), ProductInstance::Design);
    AddNew<ProductInstance>(assembly.Get(), "Spacer.1", spacer.Get(), ProductInstance::Design);
    AddNew<ProductInstance>(assembly.Get(), "Notes.1", notes.Get(), ProductInstance::Design);
  }

  KovVar<Part> lid = BuildSlab("Lid", importing::LidThickness);
  if (lid)
    if (View* front = AddSetWithFrontView(lid.Get(), "Annotation Set.1"))
      AddText(front, "Text.1", lid->FindChild("Face.Top"), "Lid top", 50.0, 30.0);
  KovVar<Product> lidAssembly;
  lidAssembly.Attach(new Product("Lid Assembly"));
  if (lidAssembly) {
    AddNew<ProductInstance>(lidAssembly.Get(), "Lid.1", lid.Get(), ProductInstance::Design);
    // This instance is given the same bracket part as Bracket.1 of the first document. The part is
    // listed as a root in the first document only.
    AddNew<ProductInstance>(lidAssembly.Get(), "Bracket.3", bracket.Get(), ProductInstance::Design);
  }

  std::vector<KovVar<ModelObject>> first, second;
  // The assembly must come first, because LoadFixture takes the front root as the assembly.
  // Objects that could not be made are left out. Each entry holds the object by its own smart
  // pointer, so it outlives the local ones.
  for (ModelObject* root : std::initializer_list<ModelObject*>{
           assembly.Get(), bracket.Get(), cover.Get(), plate.Get(), spacer.Get(), notes.Get()})
    if (root) first.emplace_back(root);
  for (ModelObject* root : std::initializer_list<ModelObject*>{lidAssembly.Get(), lid.Get()})
    if (root) second.emplace_back(root);
  // Without the moves the braces would copy both vectors.
  return {std::move(first), std::move(second)};
}

// The editor of a document works in the object at that path (every picked path starts there).
void SetUIActive(int document, const std::vector<ModelObject*>& chain) {
  // Documents count from 0, and the one named must already be in the model. Without an editor or a
  // path nothing happens.
  KovVar<KovPathElement> active;
  active.Attach(Model::NewPath(chain));
  CallScope quiet;
  if (KovFrmEditor* editor = DocumentEditor(document); editor && active)
    editor->SetUIActiveObject(*active);
}

}  // namespace

// BuildBracket guards its own work; the guard here covers the annotations, since AddAnnotations
// has none.
KovVar<Part> BuildAnnotatedBracket() {
  KovVar<Part> part = BuildBracket(true);
  NoChangeLog quiet;
  if (part) AddAnnotations(part);
  return part;
}

// Without the annotation set the part is the "bare" fixture. AddAnnotations and AnnotateBracket
// look for that set and do nothing on such a part.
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

// Both instances refer to one part, the first in design mode and the second in visualisation mode,
// so the two modes can be compared on the same geometry.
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

// Fixtures of one document fill roots and share the ending, which installs them and sets the
// active object. Those of two documents install themselves and return early. An unknown name
// returns false before the model is touched.
bool LoadFixture(const std::string& name) {
  CallScope hostItself;  // building a fixture is the host calling itself: nothing is journaled
  std::vector<KovVar<ModelObject>> roots;
  if (name == "default" || name == "bare") {
    // The vector entry takes its hold on the part before the temporary returned by the builder
    // dies at the end of the statement.
    roots.emplace_back(BuildBracket(name == "default").Get());
  } else if (name == "broken-links") {
    roots.emplace_back(BuildBrokenLinksBracket().Get());
  } else if (name == "annotated") {
    roots.emplace_back(BuildAnnotatedBracket().Get());
  } else if (name == "assembly" || name == "annotated-assembly") {
    KovVar<Part> bracket = BuildBracket(true);
    if (name == "annotated-assembly") {
      // AnnotateBracket has no guard of its own, and the one in BuildBracket has already ended.
      NoChangeLog quiet;
      AnnotateBracket(bracket.Get());
    }
    // The assembly goes in before the bracket, so it is the front root and becomes the active
    // object below.
    roots.emplace_back(BuildBracketAssembly(bracket).Get());
    roots.emplace_back(bracket.Get());
  } else if (name == "noa") {
    KovVar<Part> bracket = BuildBracket(true);
    KovVar<ModelObject> details = BuildDetailsDrawing();
    if (!bracket || !details) return false;
    auto* front =
        dynamic_cast<View*>(bracket->FindChild("Annotation Set.1")
                                ? bracket->FindChild("Annotation Set.1")->FindChild("Front View.1")
                                : nullptr);
    AddNoaReference(front, bracket->FindChild("Face.Top"),
                    dynamic_cast<Detail*>(details->FindChild("Detail.2")));
    // The order gives the documents their numbers: the bracket becomes document 0 and the details
    // document 1, as the two SetUIActive calls expect.
    Model& model = Model::Current();
    model.SetRoots({KovVar<ModelObject>(bracket.Get())});
    model.AddDocument({details});
    SetUIActive(0, {bracket.Get()});
    SetUIActive(1, {details.Get()});
    // Going on to the shared ending would call front() on a roots vector that is still empty.
    return true;
  } else if (name == "schema") {
    roots = BuildSchemaDocument();
    if (roots.empty()) return false;
  } else if (name == "import") {
    auto [first, second] = BuildImportDocuments();
    if (first.empty() || second.empty()) return false;
    // Both pointers are read before the vectors are moved from; the model then keeps the objects
    // alive.
    ModelObject* assembly = first.front().Get();
    ModelObject* lidAssembly = second.front().Get();
    Model& model = Model::Current();
    model.SetRoots(std::move(first));
    model.AddDocument(std::move(second));
    // The designer edits the bracket in the first document, through its instance.
    SetUIActive(0, {assembly, assembly->FindChild("Bracket.1")});
    SetUIActive(1, {lidAssembly});
    return true;
  } else {
    return false;
  }
  // The designer works in the fixture's first root: every picked path starts there.
  KovVar<KovPathElement> active;
  // The path has to be made before SetRoots, which moves the vector away and leaves no front root
  // to read.
  active.Attach(Model::NewPath({roots.front().Get()}));
  Model::Current().SetRoots(std::move(roots));
  CallScope quiet;
  // A fixture counts as loaded even when there is no current editor to tell.
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor(); editor && active)
    editor->SetUIActiveObject(*active);
  return true;
}

}  // namespace kovhost
