// Extraction views: their first view, the lookup of those referring to a view, the toolbox that
// makes one along a sketch with its first view and capture, and the extraction-view services.
#include "KovExtractionView.h"

#include "KovAnnotationSet.h"
#include "KovCapture.h"
#include "KovDescribe.h"
#include "KovFrmEditor.h"
#include "KovITPSExtractionViewServices.h"
#include "KovInstantiateComponent.h"
#include "KovModelKeys.h"
#include "KovSketch.h"
#include "KovTzvToolbox.h"
#include "KovZuhEditorToolbox.h"
#include "KovZuhViewCreationToolbox.h"

namespace kovhost {

// Makes, finds, describes and deletes extraction views, each of which refers to a first view and
// may carry the sketch it was cut along. Creation turns the sketch into a cutting plane, adds the
// first view to the annotation set, then the extraction view on the same plane, and last a capture
// naming the first view. The set's list of children is the shared record: lookup scans it and
// deletion takes both views out of it. Checking a sketch is a separate call that creation does not
// make itself.
KOV_IMPLEMENT_CLASS(ExtractionView, View)

ExtractionView::ExtractionView(const std::string& name, const KovMathPlane& plane, View* firstView)
    : View("extraction-view", name, "KovTPSExtractionView", plane, Section),
      _firstView(firstView) {}

// The first view and sketch are added to the base text only when present, so a missing one leaves
// no empty entry.
std::string ExtractionView::DumpDetails() const {
  std::string out = View::DumpDetails();
  if (_firstView) out += " first-view=" + Quote(_firstView->Name());
  if (ModelObject* sketch = GetSketch()) out += " sketch=" + Quote(sketch->Name());
  return out;
}

ExtractionView* AddExtractionView(AnnotationSet* set, const std::string& name, View* firstView) {
  if (!set || !firstView) return nullptr;
  auto* made = new ExtractionView(name, firstView->GetPlane(), firstView);
  if (!made) return nullptr;
  set->AddChild(made);
  // The set took its own reference in AddChild, so the one from construction is dropped. The
  // returned pointer is borrowed and lasts as long as the set keeps the view.
  made->Release();
  return made;
}

// Only siblings in the view's own set are searched. A null view or one without an owner gives an
// empty list, and the pointers returned are borrowed.
std::vector<ExtractionView*> ExtractionViewsReferringTo(const View* view) {
  std::vector<ExtractionView*> found;
  const ModelObject* set = view ? view->Owner() : nullptr;
  if (!set) return found;
  for (ModelObject* child : set->Children())
    if (child->Kind() == "extraction-view")
      if (auto* extraction = dynamic_cast<ExtractionView*>(child);
          extraction && extraction->FirstView() == view)
        found.push_back(extraction);
  return found;
}

namespace {

// Keeps the order of the sketch's children, which decides the line that CutPlane uses.
std::vector<SketchLine*> LinesOf(const Sketch* sketch) {
  std::vector<SketchLine*> lines;
  if (sketch)
    for (ModelObject* child : sketch->Children())
      if (auto* line = dynamic_cast<SketchLine*>(child)) lines.push_back(line);
  return lines;
}

// Across the sketch through its first line: the line's direction, then the sketch's normal
// (turned over when inverted); the sketch's own plane when it has no line.
KovMathPlane CutPlane(const Sketch* sketch, bool inverted) {
  KovMathPlane plane = sketch->GetPlane();
  std::vector<SketchLine*> lines = LinesOf(sketch);
  KovMathVector normal(plane.GetNormal());
  if (inverted) normal = -normal;
  if (!lines.empty()) {
    const KovMathVector along = lines.front()->GetEnd() - lines.front()->GetStart();
    // A line from (0,0,0) to (10,0,0) in a sketch with normal (0,0,1) gives a plane through the
    // origin along (10,0,0) and (0,0,1); inverting makes the second direction (0,0,-1), so the cut
    // faces the other way. A zero-length first line has no direction and falls through to the
    // sketch's plane.
    if (along.Norm() > 0) return KovMathPlane(lines.front()->GetStart(), along, normal);
  }
  // Reversing one direction of the two is enough to turn the plane's normal over; reversing both
  // would leave it unchanged.
  if (inverted)
    plane.SetDirections(plane.GetFirstDirection(), -KovMathVector(plane.GetSecondDirection()));
  return plane;
}

AnnotationSet* SetOfEditor(KovFrmEditor* editor) {
  KovIPyxSet_var set;
  if (FAILED(KovZuhEditorToolbox::RetrieveOrCreateSet(editor, set, nullptr)) || !set)
    return nullptr;
  // The smart pointer lets go on return, so the caller gets a borrowed set.
  return dynamic_cast<AnnotationSet*>(AsObject(set.Get()));
}

class ExtractionViewServices : public virtual KovBaseUnknown,
                               public Host<KovITPSExtractionViewServices> {
  KOV_DECLARE_CLASS(ExtractionViewServices)
 public:
  HRESULT Host_CheckSketch(KovISketch* sketch, unsigned char& valid, int family, int) override {
    valid = 0;
    auto* s = dynamic_cast<Sketch*>(AsObject(sketch));
    if (!s) return E_INVALIDARG;
    if (family != 0 && family != 1) return E_INVALIDARG;
    // Family 0 needs one line and family 1 needs two, so a single-line sketch is valid for the
    // first and not for the second. An unsuitable sketch still returns S_OK with valid at 0;
    // errors are kept for wrong arguments.
    const std::size_t needed = family == 0 ? 1 : 2;
    valid = !s->Bool(keys::SketchBroken) && LinesOf(s).size() >= needed ? 1 : 0;
    return S_OK;
  }
  HRESULT Host_DeleteExtractionView(KovITPSExtractionView* view) override {
    auto* extraction = dynamic_cast<ExtractionView*>(AsObject(view));
    if (!extraction || !extraction->Owner()) return E_INVALIDARG;
    // Keeps the extraction view alive while the set drops its children.
    KovVar<ExtractionView> held(extraction);
    ModelObject* set = extraction->Owner();
    // The first view goes too, but only when it belongs to the same set, since RemoveChild is
    // called on that set.
    if (View* first = extraction->FirstView(); first && first->Owner() == set)
      set->RemoveChild(first);
    set->RemoveChild(extraction);
    return S_OK;
  }
};
KOV_IMPLEMENT_CLASS(ExtractionViewServices, KovBaseUnknown)
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_ExtractionViewServices, ExtractionViewServices)

}  // namespace

}  // namespace kovhost

HRESULT KovZuhViewCreationToolbox::Host_CreateExtractionView(KovFrmEditor* editor,
                                                             KovISketch* sketch,
                                                             KovTPSExtractionViewType kind,
                                                             int inverted,
                                                             KovITPSExtractionView** view) {
  using namespace kovhost;
  if (view) *view = nullptr;
  // The range test relies on the enumeration running from the aligned section view to the offset
  // section cut.
  if (kind < KovTPSAlignedSectionView || kind > KovTPSOffsetSectionCut) return E_INVALIDARG;
  auto* s = dynamic_cast<Sketch*>(AsObject(sketch));
  AnnotationSet* set = SetOfEditor(editor ? editor : KovFrmEditor::GetCurrentEditor());
  if (!s || !set) return E_FAIL;
  const bool cut = kind == KovTPSAlignedSectionCut || kind == KovTPSOffsetSectionCut;
  const KovMathPlane plane = CutPlane(s, inverted != 0);
  KovVar<View> first;
  first.Attach(new View(set->FreeChildName(cut ? "Section Cut" : "Section View"), plane,
                        cut ? View::SectionCut : View::Section));
  if (!first) return E_OUTOFMEMORY;
  // Added before the extraction view, which refers to it, and before the capture, which finds it
  // by name.
  set->AddChild(first.Get());
  KovVar<ExtractionView> made;
  made.Attach(new ExtractionView(set->FreeChildName("Extraction View"), plane, first.Get()));
  if (!made) return E_OUTOFMEMORY;
  made->SetSketch(s);
  made->SetProperty(keys::ExtractionKind, static_cast<long long>(kind));
  set->AddChild(made.Get());
  AddCapture(set, set->FreeChildName("Capture"), {first->Name()}, false);
  // Detach passes the creation reference to the caller. When no output is asked for, the smart
  // pointer releases it and the set alone keeps the view.
  if (view) *view = static_cast<KovITPSExtractionView*>(made.Detach());
  return S_OK;
}

HRESULT KovTzvToolbox::Host_GetFirstViewUnderExtractionView(KovITPSExtractionView* view,
                                                            KovITPSView** first) {
  if (!first) return E_INVALIDARG;
  *first = nullptr;
  auto* extraction = dynamic_cast<kovhost::ExtractionView*>(kovhost::AsObject(view));
  if (!extraction || !extraction->FirstView()) return E_FAIL;
  *first = static_cast<KovITPSView*>(extraction->FirstView());
  (*first)->AddRef();
  return S_OK;
}
