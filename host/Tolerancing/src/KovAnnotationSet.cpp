// Annotation sets. The active view is kept by name in the set's properties, so that activating
// a view is recorded and undone like any other property.
#include "KovAnnotationSet.h"

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovDftStandard.h"
#include "KovIID.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovView.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(AnnotationSet, ModelObject)
KOV_IMPLEMENT_CLASS(ResultSet, AnnotationSet)
KOV_IMPLEMENT_CLASS(LightSet, AnnotationSet)

std::vector<View*> AnnotationSet::GetViews() const {
  std::vector<View*> views;
  for (ModelObject* child : Children())
    if (auto* view = dynamic_cast<View*>(child)) views.push_back(view);
  return views;
}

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

HRESULT AnnotationSet::Host_SetActiveView(KovITPSView* view) {
  auto* v = dynamic_cast<View*>(AsObject(view));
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
// The 2D representations and leaders under each annotation are never annotations: the kind
// says so without the cast, which a walk of a large set would pay for each of them.
bool MayBeAnnotation(const ModelObject* object) {
  return object->Kind() != "drafting" && object->Kind() != "leader";
}

void CollectAnnotations(ModelObject* object, TPSList& list) {
  for (ModelObject* child : object->Children()) {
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

}  // namespace kovhost

namespace kovhost {

HRESULT AnnotationSet::Host_GetShowState(unsigned char& shown) {
  shown = Has(keys::Hidden) ? 0 : 1;
  return S_OK;
}

HRESULT AnnotationSet::Host_GetVisuForDisplay(unsigned char& displayed) {
  if (Has(keys::NotDisplayed)) displayed = 0;
  return S_OK;
}

HRESULT AnnotationSet::Host_GetStandardName(wchar_t** name) {
  if (!name) return E_INVALIDARG;
  const std::string standard = Text(keys::Standard, "ISO");
  auto* copy = new wchar_t[standard.size() + 1];
  for (std::size_t i = 0; i < standard.size(); ++i)
    copy[i] = static_cast<wchar_t>(static_cast<unsigned char>(standard[i]));
  copy[standard.size()] = L'\0';
  *name = copy;
  return S_OK;
}

HRESULT AnnotationSet::Host_GetStandard(KovIDftStandard** standard) {
  if (!standard) return E_INVALIDARG;
  *standard = NewDraftingStandard(Text(keys::Standard, "ISO"));
  return *standard ? S_OK : E_OUTOFMEMORY;
}

HRESULT AnnotationSet::Host_SetShowState(unsigned char shown) {
  if (shown)
    RemoveProperty(keys::Hidden);
  else
    SetProperty(keys::Hidden, true);
  return S_OK;
}

namespace {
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

HRESULT AnnotationSet::NewAnnotation(const char* kind, KovITPS** annotation) {
  if (!annotation) return E_INVALIDARG;
  *annotation = nullptr;
  const AnnotationKind* row = FindAnnotationKind(kind);
  if (!row || !row->named) return E_FAIL;
  View* view = GetActiveView();
  if (!view && !GetViews().empty()) view = GetViews().front();
  if (!view) return E_FAIL;
  // The kind identifier is the host's class identifier of the kind, else the late type's:
  // annotations of one kind compare equal.
  const IID typeId = row->typeId ? *row->typeId : IIDFromName(row->lateType);
  auto* made = new Annotation(
      kind, std::string(row->named) + "." + std::to_string(CountKind(this, kind) + 1),
      row->lateType, &typeId);
  if (!made) return E_OUTOFMEMORY;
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
HRESULT AnnotationSet::Host_CreateNoa(KovITPS** a) {
  return NewAnnotation("noa", a);
}

}  // namespace kovhost
