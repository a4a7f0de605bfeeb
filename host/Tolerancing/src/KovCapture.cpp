// Captures: the views they show, the current flag and the annotations they hold, kept as
// properties (names joined with ",") so that changes are recorded and dumped.
#include "KovCapture.h"

#include <sstream>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovView.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(Capture, ModelObject)

namespace {
std::vector<std::string> SplitCommaList(const std::string& text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) out.push_back(item);
  return out;
}
std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}
Annotation* FindAnnotation(const ModelObject* scope, const std::string& name) {
  for (ModelObject* child : scope->Children()) {
    if (auto* annotation = dynamic_cast<Annotation*>(child);
        annotation && annotation->Name() == name)
      return annotation;
    if (Annotation* found = FindAnnotation(child, name)) return found;
  }
  return nullptr;
}
}  // namespace

std::vector<std::string> Capture::ViewNames() const {
  return SplitCommaList(Text(keys::Views));
}

void Capture::AddView(const std::string& viewName) {
  std::vector<std::string> views = ViewNames();
  views.push_back(viewName);
  SetProperty(keys::Views, Join(views));
}

void Capture::RenameView(const std::string& before, const std::string& after) {
  std::vector<std::string> views = ViewNames();
  for (std::string& name : views)
    if (name == before) name = after;
  SetProperty(keys::Views, Join(views));
}

void Capture::RemoveView(const std::string& viewName) {
  if (!Shows(viewName)) return;
  std::vector<std::string> views = ViewNames();
  std::erase(views, viewName);
  SetProperty(keys::Views, Join(views));
}

bool Capture::Shows(const std::string& viewName) const {
  for (const auto& name : ViewNames())
    if (name == viewName) return true;
  return false;
}

std::vector<std::string> Capture::ComponentNames() const {
  return SplitCommaList(Text(keys::Components));
}

bool Capture::IsCurrentCapture() const {
  return Bool(keys::Current);
}

AnnotationSet* Capture::OwningSet() const {
  return dynamic_cast<AnnotationSet*>(Owner());
}

unsigned char Capture::Host_IsCurrent() {
  return IsCurrentCapture() ? 1 : 0;
}

HRESULT Capture::Host_SetCurrent(unsigned char current) {
  if (!current) {
    RemoveProperty(keys::Current);
    return S_OK;
  }
  if (AnnotationSet* set = OwningSet())
    for (Capture* other : CapturesOf(set))
      if (other != this) other->RemoveProperty(keys::Current);
  SetProperty(keys::Current, true);
  return S_OK;
}

HRESULT Capture::Host_GetComponents(KovIUnknownList** list) {
  if (!list) return E_INVALIDARG;
  auto* components = new UnknownList();
  if (!components) return E_OUTOFMEMORY;
  if (AnnotationSet* set = OwningSet())
    for (const auto& name : ComponentNames())
      if (Annotation* annotation = FindAnnotation(set, name))
        components->Append(static_cast<KovITPSComponent*>(annotation));
  *list = components;
  return S_OK;
}

HRESULT Capture::Host_SetComponents(KovIUnknownList* list) {
  std::vector<std::string> names;
  int count = 0;
  if (list) list->GetCount(&count);
  for (int i = 0; i < count; ++i) {
    IUnknown* item = nullptr;
    if (FAILED(list->GetItem(i, &item)) || !item) continue;
    auto* object = dynamic_cast<ModelObject*>(AsObject(item));
    if (object) names.push_back(object->Name());
    item->Release();
  }
  SetProperty(keys::Components, Join(names));
  return S_OK;
}

Capture* AddCapture(AnnotationSet* set, const std::string& name,
                    const std::vector<std::string>& views, bool current) {
  if (!set) return nullptr;
  auto* capture = new Capture(name);
  if (!capture) return nullptr;
  set->AddChild(capture);
  capture->Release();
  for (const auto& view : views) capture->AddView(view);
  if (current) capture->Host_SetCurrent(1);
  return capture;
}

std::vector<Capture*> CapturesOf(AnnotationSet* set) {
  std::vector<Capture*> captures;
  if (!set) return captures;
  for (ModelObject* child : set->Children())
    if (auto* capture = dynamic_cast<Capture*>(child)) captures.push_back(capture);
  return captures;
}

}  // namespace kovhost
