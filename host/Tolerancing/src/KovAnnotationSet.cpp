// Annotation sets. The active view is kept by name in the set's properties, so that activating
// a view is recorded and undone like any other property.
#include "KovAnnotationSet.h"

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovCapture.h"
#include "KovDescribe.h"
#include "KovDftStandard.h"
#include "KovIID.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovPart.h"
#include "KovSketch.h"
#include "KovTolerancingGeometry.h"
#include "KovView.h"

namespace kovhost {

// Gives a set its views, annotations, captures and geometries as lists, makes new views and
// annotations in it, and keeps its active view, drafting standard and visibility as properties.
// Annotations made here go under a view and not directly under the set, so finding or counting
// them takes a recursive walk, while views and geometries are read from the direct children. The
// type-specific create calls all go through NewAnnotation, which needs at least one view to exist
// first. Objects handed out carry a reference for the caller, except the notification dispatcher,
// which the set keeps.
KOV_IMPLEMENT_CLASS(AnnotationSet, ModelObject)
KOV_IMPLEMENT_CLASS(ResultSet, AnnotationSet)
KOV_IMPLEMENT_CLASS(LightSet, AnnotationSet)

std::vector<View*> AnnotationSet::GetViews() const {
  std::vector<View*> views;
  for (ModelObject* child : Children())
    if (auto* view = dynamic_cast<View*>(child)) views.push_back(view);
  return views;
}

// The stored name is looked up among the children at each call, so the result is null when no name
// is stored, when no child bears it, or when the child found is not a view.
View* AnnotationSet::GetActiveView() const {
  const std::string* name = Find<std::string>(keys::ActiveView);
  return name ? dynamic_cast<View*>(FindChild(*name)) : nullptr;
}

void AnnotationSet::SetActiveView(View* view) {
  if (view)
    SetProperty(keys::ActiveView, view->Name());
  else
    RemoveProperty(keys::ActiveView);
}

HRESULT AnnotationSet::Host_GetActiveView(KovITPSView** view) {
  return HandOut(GetActiveView(), view);
}

HRESULT AnnotationSet::Host_SetActiveView(KovITPSView* view, int) {
  auto* v = dynamic_cast<View*>(AsObject(view));
  // Only a view owned directly by this set is accepted, because GetActiveView looks the name up
  // among this set's children and would not find a view of another set.
  if (!v || v->Owner() != this) return E_INVALIDARG;
  SetActiveView(v);
  return S_OK;
}

HRESULT AnnotationSet::Host_GetDisplayObject(KovBaseUnknown** display) {
  if (!display) return E_INVALIDARG;
  *display = this;
  AddRef();
  return S_OK;
}

namespace {
// The 2D representations and leaders under each annotation, and the toleranced surfaces and
// their elements the set holds, are never annotations: the kind says so without the cast, which
// a walk of a large set would pay for each of them.
bool MayBeAnnotation(const ModelObject* object) {
  const std::string& kind = object->Kind();
  return kind != "drafting" && kind != "leader" && kind != "ttrs" && kind != "rge";
}

// Appends in depth-first order, an annotation before those nested under it. Objects that are not
// annotations, such as views, are not appended but are still descended into. It is a template so
// that the same walk fills both the TPSList of Host_GetComponents and the UnknownList of
// Host_GetObjects.
template <class List>
void CollectAnnotations(ModelObject* object, List& list) {
  for (ModelObject* child : object->Children()) {
    // Skipping here drops the whole subtree as well, so an annotation placed under one of the
    // excluded kinds would be neither listed nor, in CountKind, counted.
    if (!MayBeAnnotation(child)) continue;
    if (auto* annotation = dynamic_cast<Annotation*>(child)) list.Append(annotation);
    CollectAnnotations(child, list);
  }
}
}  // namespace

HRESULT AnnotationSet::Host_GetComponents(KovITPSList** list) {
  if (!list) return E_INVALIDARG;
  auto* components = new TPSList();
  if (!components) return E_OUTOFMEMORY;
  CollectAnnotations(this, *components);
  *list = components;
  return S_OK;
}

HRESULT AnnotationSet::Host_GetViews(KovITPSViewList** list) {
  if (!list) return E_INVALIDARG;
  auto* views = new ViewList();
  if (!views) return E_OUTOFMEMORY;
  for (View* view : GetViews()) views->Append(view);
  *list = views;
  return S_OK;
}

HRESULT AnnotationSet::Host_GetGeometries(KovIUnknownList** list) {
  if (!list) return E_INVALIDARG;
  auto* geometries = new UnknownList();
  if (!geometries) return E_OUTOFMEMORY;
  for (ModelObject* child : Children())
    if (auto* geometry = dynamic_cast<TolerancingGeometry*>(child))
      geometries->Append(static_cast<KovITPSGeometry*>(geometry));
  *list = geometries;
  return S_OK;
}

HRESULT AnnotationSet::Host_GetCaptures(KovITPSCaptureList** list) {
  if (!list) return E_INVALIDARG;
  auto* captures = new CaptureList();
  if (!captures) return E_OUTOFMEMORY;
  for (Capture* capture : CapturesOf(this)) captures->Append(capture);
  *list = captures;
  return S_OK;
}

HRESULT AnnotationSet::Host_GetPart(KovIPrtPart** part) {
  if (!part) return E_INVALIDARG;
  *part = nullptr;
  // A set whose owner is not a part answers E_FAIL and leaves the caller's pointer null.
  auto* owner = dynamic_cast<Part*>(Owner());
  if (!owner) return E_FAIL;
  *part = owner;
  owner->AddRef();
  return S_OK;
}

HRESULT AnnotationSet::Host_GetObjects(KovIUnknownList** list) {
  if (!list) return E_INVALIDARG;
  *list = nullptr;
  auto* objects = new UnknownList();
  if (!objects) return E_OUTOFMEMORY;
  CollectAnnotations(this, *objects);
  *list = objects;
  return S_OK;
}

// ---- the drafting standard ----------------------------------------------------------------

HRESULT AnnotationSet::Host_SetStandard(const wchar_t* standard) {
  // Empty text removes the property instead of storing an empty value, so Host_GetStandardName
  // then falls back to "ISO".
  const std::string text = Utf8Of(KovUnicodeString(standard));
  if (text.empty())
    RemoveProperty(keys::Standard);
  else
    SetProperty(keys::Standard, text);
  return S_OK;
}

HRESULT AnnotationSet::Host_GetStandard(wchar_t** standard) {
  if (!standard) return E_INVALIDARG;
  *standard = KovUnicodeString(Text(keys::Standard)).ConvertToWCharCopy();
  return *standard ? S_OK : E_OUTOFMEMORY;
}

// Unlike the string form of Host_GetStandard, this one names a default, "ISO", when no standard
// has been set. The overload returning a KovIDftStandard uses the same default.
HRESULT AnnotationSet::Host_GetStandardName(wchar_t** name) {
  if (!name) return E_INVALIDARG;
  *name = KovUnicodeString(Text(keys::Standard, "ISO")).ConvertToWCharCopy();
  return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT AnnotationSet::Host_GetStandard(KovIDftStandard** standard) {
  if (!standard) return E_INVALIDARG;
  *standard = NewDraftingStandard(Text(keys::Standard, "ISO"));
  return *standard ? S_OK : E_OUTOFMEMORY;
}

// ---- its view factory -----------------------------------------------------------------------

HRESULT AnnotationSet::Host_CreateView(const KovMathPlane& plane, int type, KovITPSView** view) {
  if (!view) return E_INVALIDARG;
  *view = nullptr;
  struct Named {
    int type;
    const char* name;
  };
  static constexpr Named kNames[] = {{View::Front, "Front View."},
                                     {View::Section, "Section View."},
                                     {View::SectionCut, "Section Cut."},
                                     {View::Axonometric, "Axonometric View."}};
  // A type without a row in the table is refused before anything is created.
  const Named* named = nullptr;
  for (const Named& n : kNames)
    if (n.type == type) named = &n;
  if (!named) return E_INVALIDARG;
  // The number is one more than the count of views of the same type already in the set: with two
  // front views and one section view, the next front view is "Front View.3".
  int sameType = 0;
  for (View* v : GetViews())
    if (v->GetViewType() == type) ++sameType;
  auto* made = new View(named->name + std::to_string(sameType + 1), plane, type);
  if (!made) return E_OUTOFMEMORY;
  AddChild(made);
  *view = made;
  return S_OK;
}

}  // namespace kovhost

namespace kovhost {

// Visibility rests on whether the hidden property is present, not on its value, so a set without
// it is shown.
HRESULT AnnotationSet::Host_GetShowState(unsigned char& shown) {
  shown = Has(keys::Hidden) ? 0 : 1;
  return S_OK;
}

// The output is written only when the property is present. Otherwise the caller's value stays as
// it was, so the caller must initialise it.
HRESULT AnnotationSet::Host_GetVisuForDisplay(unsigned char& displayed) {
  if (Has(keys::NotDisplayed)) displayed = 0;
  return S_OK;
}

HRESULT AnnotationSet::Host_GetVisuSet(KovBaseUnknown** set) {
  if (!set) return E_INVALIDARG;
  AddRef();
  *set = static_cast<ModelObject*>(this);
  return S_OK;
}

HRESULT AnnotationSet::Host_SetShowState(unsigned char shown) {
  if (shown)
    RemoveProperty(keys::Hidden);
  else
    SetProperty(keys::Hidden, true);
  return S_OK;
}

namespace {
// Counts annotations of one kind at any depth below the object, the object itself excluded.
int CountKind(const ModelObject* object, const std::string& kind) {
  int n = 0;
  for (const ModelObject* child : object->Children()) {
    if (!MayBeAnnotation(child)) continue;
    if (child->Kind() == kind && dynamic_cast<const Annotation*>(child)) ++n;
    n += CountKind(child, kind);
  }
  return n;
}
}  // namespace

// The number is taken from the whole set and not from one view: with two texts in one view and one
// in another, the next text ends in ".4". It must be asked for before the new annotation is added,
// or that one would be counted too. A kind without a table name uses the kind string itself.
std::string AnnotationSet::NextAnnotationName(const std::string& kind) const {
  const AnnotationKind* row = FindAnnotationKind(kind);
  return std::string(row && row->named ? row->named : kind.c_str()) + "." +
         std::to_string(CountKind(this, kind) + 1);
}

HRESULT AnnotationSet::NewAnnotation(const char* kind, KovITPS** annotation) {
  if (!annotation) return E_INVALIDARG;
  *annotation = nullptr;
  const AnnotationKind* row = FindAnnotationKind(kind);
  if (!row || !row->named) return E_FAIL;
  // The annotation goes to the active view, or to the first view when none is active. A set
  // without views fails here, before anything is allocated.
  View* view = GetActiveView();
  if (!view && !GetViews().empty()) view = GetViews().front();
  if (!view) return E_FAIL;
  // The kind identifier is the host's class identifier of the kind, else the late type's:
  // annotations of one kind compare equal.
  const IID typeId = row->typeId ? *row->typeId : IIDFromName(row->lateType);
  auto* made = new Annotation(kind, NextAnnotationName(kind), row->lateType, &typeId);
  if (!made) return E_OUTOFMEMORY;
  // The view takes its own reference, and the one from construction passes to the caller.
  view->AddChild(made);
  *annotation = made;
  return S_OK;
}

HRESULT AnnotationSet::Host_CreateText(KovITPS** a) {
  return NewAnnotation("text", a);
}
HRESULT AnnotationSet::Host_CreateFlagNote(KovITPS** a) {
  return NewAnnotation("flag-note", a);
}
HRESULT AnnotationSet::Host_CreateRoughness(KovITPS** a) {
  return NewAnnotation("roughness", a);
}
HRESULT AnnotationSet::Host_CreateNonSemanticDatum(KovITPS** a) {
  return NewAnnotation("datum", a);
}
HRESULT AnnotationSet::Host_CreateNonSemanticTarget(KovITPS** a) {
  return NewAnnotation("datum-target", a);
}
HRESULT AnnotationSet::Host_CreateNonSemanticGDT(KovITPS** a) {
  return NewAnnotation("gdt", a);
}
HRESULT AnnotationSet::Host_CreateWeld(KovITPS** a) {
  return NewAnnotation("weld", a);
}
HRESULT AnnotationSet::Host_CreateNoa(KovITPS** a, int mode) {
  const HRESULT made = NewAnnotation("noa", a);
  // Only mode 1 marks the new annotation as a reference; any other mode leaves it as NewAnnotation
  // made it.
  if (SUCCEEDED(made) && a && *a && mode == 1)
    if (auto* noa = dynamic_cast<ModelObject*>(AsObject(*a)))
      noa->SetProperty(keys::NoaReference, true);
  return made;
}

// The sketch is created on first request and found by its name afterwards, so repeated calls
// return the same child.
HRESULT AnnotationSet::DittoSketch(KovBaseUnknown** sketch) {
  if (!sketch) return E_INVALIDARG;
  ModelObject* found = FindChild("Dittos");
  if (!found) {
    auto* made = new Sketch("Dittos", KovMathPlane());
    if (!made) return E_OUTOFMEMORY;
    AddChild(made);
    // The set holds the sketch from AddChild on, so the construction reference is dropped here.
    // The AddRef below then serves the caller alike for a found and a new sketch.
    made->Release();
    found = made;
  }
  found->AddRef();
  *sketch = found;
  return S_OK;
}

KovNotificationDispatcher* AnnotationSet::Host_GetDispatcher() {
  // Created on first use. Attach takes over the construction reference, and the pointer is
  // returned without AddRef, so callers must not release it.
  if (!_dispatcher) _dispatcher.Attach(new KovNotificationDispatcher());
  return _dispatcher.Get();
}
HRESULT AnnotationSet::Host_Dispatch(KovNotification* notification) {
  if (!notification) return E_INVALIDARG;
  notification->AddRef();
  Host_GetDispatcher()->Publish(notification);
  return S_OK;
}

}  // namespace kovhost
