// Annotation sets. The active view is kept by name in the set's properties, so that activating
// a view is recorded and undone like any other property.
#include "KovAnnotationSet.h"

#include "KovAnnotation.h"
#include "KovObjectList.h"
#include "KovView.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(AnnotationSet, ModelObject)

namespace {
const char* const kActiveView = "active-view";
}  // namespace

std::vector<View*> AnnotationSet::GetViews() const {
  std::vector<View*> views;
  for (ModelObject* child : Children())
    if (auto* view = dynamic_cast<View*>(child)) views.push_back(view);
  return views;
}

View* AnnotationSet::GetActiveView() const {
  const PropertyValue* active = GetProperty(kActiveView);
  const std::string* name = active ? std::get_if<std::string>(active) : nullptr;
  return name ? dynamic_cast<View*>(FindChild(*name)) : nullptr;
}

void AnnotationSet::SetActiveView(View* view) {
  if (view) SetProperty(kActiveView, view->Name());
  else RemoveProperty(kActiveView);
}

HRESULT AnnotationSet::Host_GetActiveView(KovITPSView** view) {
  if (!view) return E_INVALIDARG;
  View* active = GetActiveView();
  *view = active;
  if (!active) return E_FAIL;
  active->AddRef();
  return S_OK;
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
void CollectAnnotations(ModelObject* object, TPSList& list) {
  for (ModelObject* child : object->Children()) {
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
