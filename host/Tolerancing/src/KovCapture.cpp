// Captures: what they show (views, annotations, geometries, other captures: names joined with ","),
// the current flag, the active-view state and the viewpoint, kept as properties so that changes
// are recorded and dumped. Lists are resolved by name against one index of the set, made per
// call, so that a capture's lists cost the set's size once, not once per shown object.
#include "KovCapture.h"

#include <sstream>
#include <unordered_map>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovDescribe.h"
#include "KovIPyxCaptureContainer.h"
#include "KovITPS.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovTolerancingGeometry.h"
#include "KovView.h"

namespace kovhost {

// Keeps what a capture shows as comma-joined names in its properties and turns them back into
// objects on request. The list setters go through Store, which drops items lying outside the owner
// and writes the remaining names with SetShown. Annotations, views, geometries and captures are
// read back through Collect, which splits the names, indexes the owning set and appends what it
// finds. A stored name that matches no object is skipped on reading. The on/off states remove
// their property when switched off, so an absent property reads as false.
KOV_IMPLEMENT_CLASS(Capture, ModelObject)
KOV_IMPLEMENT_CLASS(TolerancingGeometry, ModelObject)

namespace {
// Empty text means no items, not one empty item. The pieces keep their order, so "A,B" gives A and
// then B.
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

// The objects of a set of one kind named in `names` (annotations anywhere below it, the others its
// own), found in one walk of the set: the index holds the wanted names only.
struct SetIndex {
  std::unordered_map<std::string, ModelObject*> objects;
};
void IndexAnnotations(const ModelObject* scope, SetIndex& index) {
  for (ModelObject* child : scope->Children()) {
    // 2D representations and leaders are never annotations: the kind says so without a cast.
    if (child->Kind() == "drafting" || child->Kind() == "leader") continue;
    auto it = index.objects.find(child->Name());
    // Only a slot that is still null is filled, so of two annotations with the same name the first
    // one met in the depth-first walk is used.
    if (it != index.objects.end() && !it->second && dynamic_cast<Annotation*>(child)) {
      it->second = child;
      continue;
    }
    // Annotations hold their 2D representations, never other annotations: only what holds
    // annotations (views, and whatever else is no annotation) is walked further.
    if (child->Kind() != "view" && dynamic_cast<Annotation*>(child)) continue;
    IndexAnnotations(child, index);
  }
}
SetIndex IndexOf(const AnnotationSet* set, const char* key, const std::vector<std::string>& names) {
  SetIndex index;
  if (!set || names.empty()) return index;
  // Each wanted name starts with a null object and keeps it when nothing matches. Callers must
  // therefore test the pointer as well as the iterator.
  for (const std::string& name : names) index.objects.emplace(name, nullptr);
  if (std::string_view(key) == keys::Components) {
    IndexAnnotations(set, index);
    return index;
  }
  for (ModelObject* child : set->Children()) {
    auto it = index.objects.find(child->Name());
    if (it == index.objects.end() || it->second) continue;
    // The type is tested before the slot is filled, so a view and a capture sharing a name cannot
    // take each other's place. A key that is neither views nor captures is looked up as
    // geometries.
    const bool wanted = std::string_view(key) == keys::Views ? dynamic_cast<View*>(child) != nullptr
                        : std::string_view(key) == keys::Captures
                            ? dynamic_cast<Capture*>(child) != nullptr
                            : dynamic_cast<TolerancingGeometry*>(child) != nullptr;
    if (wanted) it->second = child;
  }
  return index;
}

// The search starts at the owner, so a set does not lie in itself. A null object or a null set
// gives false.
bool InSet(const ModelObject* object, const ModelObject* set) {
  for (const ModelObject* o = object ? object->Owner() : nullptr; o; o = o->Owner())
    if (o == set) return true;
  return false;
}

// An item of a list as the model object it is (null for another kind of object).
template <class Item>
ModelObject* ModelOf(Item* item) {
  return dynamic_cast<ModelObject*>(AsObject(item));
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

// Whole names are compared: renaming "Front" leaves "Front 2" alone. The position in the list is
// kept.
void Capture::RenameView(const std::string& before, const std::string& after) {
  std::vector<std::string> views = ViewNames();
  for (std::string& name : views)
    if (name == before) name = after;
  SetProperty(keys::Views, Join(views));
}

void Capture::RemoveView(const std::string& viewName) {
  // Returning early avoids writing the property, and so recording a change, when the view is not
  // listed.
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

// An empty list removes the property, which ComponentNames and Collect then read as nothing shown.
void Capture::SetShown(const std::string& key, const std::vector<std::string>& names) {
  if (names.empty())
    RemoveProperty(key);
  else
    SetProperty(key, Join(names));
}

AnnotationSet* Capture::OwningSet() const {
  return dynamic_cast<AnnotationSet*>(Owner());
}

unsigned char Capture::Host_IsCurrent() {
  return IsCurrentCapture() ? 1 : 0;
}

HRESULT Capture::Host_IsCurrent(unsigned char& current) {
  current = IsCurrentCapture() ? 1 : 0;
  return S_OK;
}

HRESULT Capture::Host_SetCurrent(unsigned char current) {
  if (!current) {
    RemoveProperty(keys::Current);
    return S_OK;
  }
  // At most one capture of a set stays current, so the flag is taken from the siblings before this
  // one gets it. Without an owning set only this capture's own flag changes.
  if (AnnotationSet* set = OwningSet())
    for (Capture* other : CapturesOf(set))
      if (other != this) other->RemoveProperty(keys::Current);
  SetProperty(keys::Current, true);
  return S_OK;
}

HRESULT Capture::Host_GetActiveViewState(unsigned char& state) {
  state = Bool(keys::ActiveViewState) ? 1 : 0;
  return S_OK;
}

HRESULT Capture::Host_SetActiveViewState(unsigned char state) {
  if (state)
    SetProperty(keys::ActiveViewState, true);
  else
    RemoveProperty(keys::ActiveViewState);
  return S_OK;
}

HRESULT Capture::Host_SetActiveView(KovITPSView* view) {
  ModelObject* object = ModelOf(view);
  if (!object) {
    RemoveProperty(keys::ActiveView);
    return S_OK;
  }
  // The view must have the same direct owner as the capture, which is stricter than the InSet test
  // in Store. Only its name is kept.
  if (object->Owner() != Owner()) return E_INVALIDARG;
  SetProperty(keys::ActiveView, object->Name());
  return S_OK;
}

HRESULT Capture::Host_GetComponents(KovIUnknownList** list) {
  if (!list) return E_INVALIDARG;
  auto* components = new UnknownList();
  if (!components) return E_OUTOFMEMORY;
  const std::vector<std::string> names = ComponentNames();
  SetIndex index = IndexOf(OwningSet(), keys::Components, names);
  // The index for this key holds nothing but annotations, so the cast below cannot give null.
  // Results follow the order of the stored names.
  for (const auto& name : names)
    if (auto it = index.objects.find(name); it != index.objects.end() && it->second)
      components->Append(static_cast<KovITPSComponent*>(dynamic_cast<Annotation*>(it->second)));
  *list = components;
  return S_OK;
}

HRESULT Capture::Host_SetComponents(KovIUnknownList* list) {
  return Store<IUnknown>(keys::Components, list);
}

// Shared reader behind the typed getters. The caller's pointer is cleared first, so it stays null
// if no list can be made.
template <class List, class ListI>
HRESULT Capture::Collect(const char* key, ListI** list) {
  if (!list) return E_INVALIDARG;
  *list = nullptr;
  auto* made = new List();
  if (!made) return E_OUTOFMEMORY;
  const std::vector<std::string> names = SplitCommaList(Text(key));
  SetIndex index = IndexOf(OwningSet(), key, names);
  for (const auto& name : names) {
    auto it = index.objects.find(name);
    if (it == index.objects.end() || !it->second) continue;
    using Item = std::remove_pointer_t<decltype(made->Items().front().Get())>;
    // The item type above comes from an unevaluated decltype, so front() is never run on the empty
    // list. An object for which ObjectAs gives null is left out.
    if (auto* item = ObjectAs<Item>(it->second)) made->Append(item);
  }
  *list = made;
  return S_OK;
}

// Shared writer behind the list setters; it replaces the stored list rather than adding to it. Of
// three items with one from another set, two names are stored and the result is still S_OK.
template <class Item, class ListI>
HRESULT Capture::Store(const char* key, ListI* list) {
  if (!list) return E_INVALIDARG;
  std::vector<std::string> names;
  int count = 0;
  list->GetCount(&count);
  for (int i = 0; i < count; ++i) {
    Item* item = nullptr;
    if (FAILED(list->GetItem(i, &item)) || !item) continue;
    ModelObject* object = ModelOf(item);
    // Only what lies in the capture's own set can be shown by it.
    if (object && InSet(object, Owner())) names.push_back(object->Name());
    // The name has been copied by now, so the reference obtained from GetItem can be given back.
    item->Release();
  }
  SetShown(key, names);
  return S_OK;
}

HRESULT Capture::Host_GetAnnotations(KovITPSList** list) {
  return Collect<TPSList>(keys::Components, list);
}
// Uses the same key as Host_SetComponents, so either call replaces what the other stored.
HRESULT Capture::Host_SetAnnotations(KovITPSList* list) {
  return Store<KovITPS>(keys::Components, list);
}
HRESULT Capture::Host_GetViews(KovITPSViewList** list) {
  return Collect<ViewList>(keys::Views, list);
}
HRESULT Capture::Host_SetViews(KovITPSViewList* list) {
  return Store<KovITPSView>(keys::Views, list);
}
HRESULT Capture::Host_GetGeometries(KovIUnknownList** list) {
  return Collect<UnknownList>(keys::Geometries, list);
}
HRESULT Capture::Host_SetGeometries(KovIUnknownList* list) {
  return Store<IUnknown>(keys::Geometries, list);
}
HRESULT Capture::Host_GetCaptures(KovITPSCaptureList** list) {
  return Collect<CaptureList>(keys::Captures, list);
}
HRESULT Capture::Host_SetCaptures(KovITPSCaptureList* list) {
  return Store<KovITPSCapture>(keys::Captures, list);
}

HRESULT Capture::Host_GetContainer(KovIPyxCaptureContainer** container) {
  if (!container) return E_INVALIDARG;
  *container = nullptr;
  AnnotationSet* set = OwningSet();
  if (!set) return E_FAIL;
  *container = set;
  // The caller receives its own reference to the set and must release it.
  set->AddRef();
  return S_OK;
}

HRESULT Capture::Host_Get3DVisu(unsigned char& on) {
  on = Bool(keys::Visu3D) ? 1 : 0;
  return S_OK;
}

HRESULT Capture::Host_Set3DVisu(unsigned char on) {
  if (on)
    SetProperty(keys::Visu3D, true);
  else
    RemoveProperty(keys::Visu3D);
  return S_OK;
}

// The plane is kept as its descriptive text, not as separate numbers.
HRESULT Capture::Host_SetViewpointPlane(const KovMathPlane& plane) {
  SetProperty(keys::Viewpoint, KovDescribeValue(plane));
  return S_OK;
}

HRESULT Capture::Host_SetViewOption(unsigned char option) {
  if (option)
    SetProperty(keys::ViewOption, true);
  else
    RemoveProperty(keys::ViewOption);
  return S_OK;
}

HRESULT Capture::Host_GetPath(KovPathElement** path) {
  if (!path) return E_INVALIDARG;
  std::vector<ModelObject*> chain;
  // Inserting at the front puts the outermost owner first and this capture last: a capture C in a
  // set S in a part P gives P, S, C.
  for (ModelObject* o = this; o; o = o->Owner()) chain.insert(chain.begin(), o);
  *path = Model::NewPath(chain);
  return *path ? S_OK : E_FAIL;
}

Capture* AddCapture(AnnotationSet* set, const std::string& name,
                    const std::vector<std::string>& views, bool current) {
  if (!set) return nullptr;
  auto* capture = new Capture(name);
  if (!capture) return nullptr;
  // The set must hold the capture before the creation reference is released, and Host_SetCurrent
  // below needs the owner to find the siblings. The returned pointer carries no reference for the
  // caller.
  set->AddChild(capture);
  capture->Release();
  for (const auto& view : views) capture->AddView(view);
  if (current) capture->Host_SetCurrent(1);
  return capture;
}

// Looks at direct children only and returns them in child order, without adding references. A null
// set gives an empty list.
std::vector<Capture*> CapturesOf(AnnotationSet* set) {
  std::vector<Capture*> captures;
  if (!set) return captures;
  for (ModelObject* child : set->Children())
    if (auto* capture = dynamic_cast<Capture*>(child)) captures.push_back(capture);
  return captures;
}

// Ownership works as in AddCapture: the set keeps the geometry and the caller gets a borrowed
// pointer, or null without a set.
TolerancingGeometry* AddTolerancingGeometry(AnnotationSet* set, const std::string& name) {
  if (!set) return nullptr;
  auto* geometry = new TolerancingGeometry(name);
  if (!geometry) return nullptr;
  set->AddChild(geometry);
  geometry->Release();
  return geometry;
}

}  // namespace kovhost
