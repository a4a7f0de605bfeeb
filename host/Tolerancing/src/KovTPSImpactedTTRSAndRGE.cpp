// The impact model's elements and their update of the model, and the lists that find an element
// by its object or its node (the index follows SetObjects, so that a pass over a tree of n
// elements searches in constant time).
#include "KovTPSImpactedTTRSAndRGE.h"

#include <algorithm>

#include "KovAnnotation.h"
#include "KovDescribe.h"
#include "KovGraphNode.h"
#include "KovHostInstance.h"
#include "KovIRGE.h"
#include "KovITTRS.h"
#include "KovITTRSFactory.h"
#include "KovModelKeys.h"
#include "KovScript.h"
#include "KovTTRS.h"

// Carries the changes of an impact tree into the model, one element at a time: an element pairs a
// former object and the geometry meant for it with the object that stands for it afterwards.
// Host_UpdateModel edits the object in place, makes a replacement or only swaps components, and
// leaves the result in `_actual`. A parent reads that result through Actual(), so children have to
// be updated before their parent. Lists index their elements' positions by object and node; an
// element knows the lists it is in, so a change of its object or node reaches their indexes.
KOV_IMPLEMENT_CLASS(KovTPSImpactedTTRSAndRGE, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovTPSImpactedTTRSAndRGE)

namespace {

// The object behind a pointer, as its identity.
KovBaseUnknown* IdentityOf(IUnknown* object) {
  // One object reached through two interfaces can have two addresses. Taking the identity here
  // lets elements be compared and indexed by plain address; where AsObject finds no object, the
  // answer is null.
  KovBaseUnknown* base = kovhost::AsObject(object);
  return base ? const_cast<KovBaseUnknown*>(base->IdentityObject()) : nullptr;
}

kovhost::ModelObject* ModelOf(KovBaseUnknown* object) {
  return dynamic_cast<kovhost::ModelObject*>(object);
}

}  // namespace

KovTPSImpactedTTRSAndRGE::KovTPSImpactedTTRSAndRGE(IUnknown* object, IUnknown* actual,
                                                   IUnknown* geometry, KovGraphNode* node)
    : _object(IdentityOf(object)),
      _actual(IdentityOf(actual)),
      _geometry(IdentityOf(geometry)),
      _node(node ? const_cast<KovBaseUnknown*>(node->IdentityObject()) : nullptr) {
  Rename();
}

KovTPSImpactedTTRSAndRGE::~KovTPSImpactedTTRSAndRGE() = default;

void KovTPSImpactedTTRSAndRGE::Rename() {
  // The former object's name comes first; the geometry's fills in for an element without one. With
  // neither, GetObjectName answers null.
  kovhost::ModelObject* named = ModelOf(_object.Get());
  if (!named) named = ModelOf(_geometry.Get());
  _name = named ? named->Name() : "";
}

const char* KovTPSImpactedTTRSAndRGE::GetObjectName() const {
  return _name.empty() ? nullptr : _name.c_str();
}

std::string KovTPSImpactedTTRSAndRGE::Describe() const {
  return kovhost::OrdinalName(this) + "{" + _name + "}";
}

std::vector<KovTPSImpactedTTRSAndRGE*> KovTPSImpactedTTRSAndRGE::GetChildren() const {
  std::vector<KovTPSImpactedTTRSAndRGE*> children;
  for (const KovBaseUnknown_WR& child : _children)
    if (auto* element = dynamic_cast<KovTPSImpactedTTRSAndRGE*>(child.Get()))
      children.push_back(element);
  return children;
}

void KovTPSImpactedTTRSAndRGE::Host_SetType(int type) {
  _type = type;
}

// The new keys are set first, then each list moves its entries from the old address to the new
// one. After the assignments, which may release the old objects, the old pointers serve only as
// addresses.
void KovTPSImpactedTTRSAndRGE::Rekey(KovBaseUnknown* object, KovBaseUnknown* node) {
  KovBaseUnknown* oldObject = _object.Get();
  KovBaseUnknown* oldNode = _node.Get();
  _object = object;
  _node = node;
  for (KovTPSImpactedTTRSAndRGEList* list : _lists) {
    if (oldObject != object) list->Rekey(this, oldObject, object);
    if (oldNode != node) list->Rekey(this, oldNode, node);
  }
}

void KovTPSImpactedTTRSAndRGE::Host_SetObjects(IUnknown* object, IUnknown* actual,
                                               IUnknown* geometry, KovGraphNode* node) {
  _actual = IdentityOf(actual);
  _geometry = IdentityOf(geometry);
  Rekey(IdentityOf(object), node ? const_cast<KovBaseUnknown*>(node->IdentityObject()) : nullptr);
  Rename();
}

void KovTPSImpactedTTRSAndRGE::Host_AddChildren(KovTPSImpactedTTRSAndRGE* child) {
  // Null, the element itself and a child already added are ignored without an error, so each child
  // is listed once, in the order of its first addition.
  if (!child || child == this || !_childSet.insert(child).second) return;
  _children.emplace_back(child);
}

void KovTPSImpactedTTRSAndRGE::Host_SetUpdated(bool updated) {
  _updated = updated;
}

KovBaseUnknown* KovTPSImpactedTTRSAndRGE::Actual() const {
  // While `_actual` is empty the former object stands for itself, so a parent can ask a child
  // whether or not it was updated.
  return _actual ? _actual.Get() : _object.Get();
}

HRESULT KovTPSImpactedTTRSAndRGE::Host_GetActualAssociatedObject(IUnknown** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  KovBaseUnknown* actual = Actual();
  if (!actual) return E_FAIL;
  actual->AddRef();
  *object = actual;
  return S_OK;
}

// For an element that needs no rebuild but whose children may have been replaced: each component
// equal to a child's former object becomes that child's actual one. With components (a, b) and a
// child that turned a into c, the factory is given (c, b). When no child changed, SetComponents is
// not called; an object that is no TTRS has nothing to swap and answers S_OK.
HRESULT KovTPSImpactedTTRSAndRGE::SwapUpdatedComponents(KovITTRSFactory* factory) {
  auto* ttrs = dynamic_cast<kovhost::TTRS*>(_object.Get());
  if (!_actual) _actual = _object;
  if (!ttrs) return S_OK;
  std::vector<KovVar<kovhost::ModelObject>> components = ttrs->Components();
  bool swapped = false;
  for (KovTPSImpactedTTRSAndRGE* child : GetChildren()) {
    KovBaseUnknown *before = child->_object.Get(), *after = child->Actual();
    if (!before || !after || before == after) continue;
    for (auto& component : components)
      if (component.Get() == before) {
        component = ModelOf(after);
        swapped = true;
      }
  }
  if (!swapped) return S_OK;
  KovListValKovBaseUnknown_var list;
  for (auto& component : components) list.Append(KovBaseUnknown_var(component.Get()));
  return factory->SetComponents(ttrs, list);
}

HRESULT KovTPSImpactedTTRSAndRGE::UpdateRGE(KovIRGEFactory* factory) {
  // The geometry meant: an RGE stands for the geometry it reaches.
  KovBaseUnknown* geometry = _geometry.Get();
  if (auto* rge = dynamic_cast<kovhost::RGE*>(geometry)) geometry = rge->Geometry();
  if (!geometry) return E_FAIL;
  auto* rge = dynamic_cast<kovhost::RGE*>(_object.Get());
  // An RGE already there is pointed at the geometry in place, so its users keep the same object.
  // With ReplacedType set, or without a former RGE, a new one is made and the former is left as it
  // is.
  if (rge && !(_type & ReplacedType)) {
    HRESULT hr = factory->SetGeometry(rge, geometry);
    if (SUCCEEDED(hr)) _actual = _object;
    return hr;
  }
  KovIRGE* made = nullptr;
  HRESULT hr = factory->CreateRGE(geometry, &made);
  if (FAILED(hr) || !made) return FAILED(hr) ? hr : E_FAIL;
  // Attach takes over the reference the factory gave with `made`, where an assignment would add a
  // second one.
  _actual.Attach(kovhost::AsObject(made));
  return S_OK;
}

HRESULT KovTPSImpactedTTRSAndRGE::UpdateTTRS(KovITTRSFactory* factory,
                                             const KovTPSImpactedAnnotationList& impacted) {
  // The components are gathered before anything is changed: one child without an actual object
  // ends the update with E_FAIL and the model as it was.
  KovListValKovBaseUnknown_var components;
  for (KovTPSImpactedTTRSAndRGE* child : GetChildren()) {
    KovBaseUnknown* actual = child->Actual();
    if (!actual) return E_FAIL;
    components.Append(KovBaseUnknown_var(actual));
  }
  auto* ttrs = dynamic_cast<kovhost::TTRS*>(_object.Get());
  if (ttrs && !(_type & ReplacedType)) {
    HRESULT hr = factory->SetComponents(ttrs, components);
    if (SUCCEEDED(hr)) _actual = _object;
    return hr;
  }
  KovITTRS* made = nullptr;
  // The replacement keeps the former surface's geometry type; an element without a former TTRS
  // asks for type 6.
  HRESULT hr = factory->CreateTTRS(KovUnicodeString(), ttrs ? ttrs->GetGeometryType() : 6, &made);
  if (FAILED(hr) || !made) return FAILED(hr) ? hr : E_FAIL;
  _actual.Attach(kovhost::AsObject(made));
  auto* replacement = dynamic_cast<kovhost::TTRS*>(_actual.Get());
  if (ttrs && replacement && ttrs->Bool(kovhost::keys::Multiple))
    replacement->SetProperty(kovhost::keys::Multiple, true);
  hr = factory->SetComponents(made, components);
  if (FAILED(hr) || !ttrs || !replacement) return hr;
  // The annotations in the scope take the new surface; the others keep the old one.
  for (const KovVar<KovTPSImpactedAnnotation>& entry : impacted) {
    KovITPS* annotation = nullptr;
    if (!entry || FAILED(entry->GetAnnotation(&annotation))) continue;
    KovVar<KovITPS> held;
    held.Attach(annotation);
    auto* model = dynamic_cast<kovhost::Annotation*>(kovhost::AsObject(annotation));
    if (!model) continue;
    // The items are changed in a vector of their own and written back only if the former surface
    // was among them, so annotations that do not use it are not touched.
    std::vector<KovVar<kovhost::TTRS>> items = model->TTRSItems();
    bool used = false;
    for (auto& item : items)
      if (item.Get() == ttrs) {
        item = replacement;
        used = true;
      }
    if (used) model->SetTTRSItems(std::move(items));
  }
  return S_OK;
}

HRESULT KovTPSImpactedTTRSAndRGE::Host_UpdateModel(KovITTRSFactory* ttrsFactory,
                                                   KovIRGEFactory* rgeFactory, KovBaseUnknown*,
                                                   const KovTPSImpactedAnnotationList& impacted,
                                                   int) {
  // A failure scripted for this element's object (or geometry).
  if (kovhost::HostInstance* instance = kovhost::HostInstance::Current()) {
    KovBaseUnknown* key = _object ? _object.Get() : _geometry.Get();
    // The scripted answer is looked for before the arguments are checked and is returned in place
    // of the update, so the model stays unchanged.
    if (const kovhost::ScriptedAnswer* answer =
            key ? instance->GetScript().Take(key, "KovTPSImpactedTTRSAndRGE", "UpdateModel")
                : nullptr)
      return kovhost::ScriptedReturn<HRESULT>(*answer, "KovTPSImpactedTTRSAndRGE", "UpdateModel");
  }
  if (!ttrsFactory || !rgeFactory) return E_INVALIDARG;
  // An element already updated, or of neither kind, only takes over its children's replacements.
  // Where both type bits are set, RGEType is tested first and wins.
  if (_updated || !(_type & (TTRSType | RGEType))) return SwapUpdatedComponents(ttrsFactory);
  if (_type & RGEType) return UpdateRGE(rgeFactory);
  return UpdateTTRS(ttrsFactory, impacted);
}

// ---- lists ------------------------------------------------------------------------------------

KovTPSImpactedTTRSAndRGEList::~KovTPSImpactedTTRSAndRGEList() {
  RemoveAll();
}

KovTPSImpactedTTRSAndRGE* KovTPSImpactedTTRSAndRGEList::operator[](int position) const {
  if (position < 0 || position >= Size()) return nullptr;
  return _items[static_cast<std::size_t>(position)].Get();
}

void KovTPSImpactedTTRSAndRGEList::Index(const void* key, int position) {
  if (!key) return;
  std::vector<int>& positions = _byKey[key];
  // Positions stay sorted so that Find can answer the lowest one from the front: with key
  // positions 2 and 5, an element at 1 taking that key gives 1, 2, 5.
  positions.insert(std::lower_bound(positions.begin(), positions.end(), position), position);
}

void KovTPSImpactedTTRSAndRGEList::Unindex(const void* key, int position) {
  auto it = _byKey.find(key);
  if (it == _byKey.end()) return;
  std::erase(it->second, position);
  if (it->second.empty()) _byKey.erase(it);
}

void KovTPSImpactedTTRSAndRGEList::Append(KovTPSImpactedTTRSAndRGE* element) {
  if (!element) return;
  // The position is the size before the item goes in. An element appended twice has two positions
  // but one entry in `_lists`, so a rekey visits this list once and moves both.
  const int position = Size();
  _items.emplace_back(element);
  _positions[element].push_back(position);
  if (std::find(element->_lists.begin(), element->_lists.end(), this) == element->_lists.end())
    element->_lists.push_back(this);
  Index(element->_object.Get(), position);
  Index(element->_node.Get(), position);
}

void KovTPSImpactedTTRSAndRGEList::Rekey(KovTPSImpactedTTRSAndRGE* element, const void* before,
                                         const void* after) {
  auto it = _positions.find(element);
  if (it == _positions.end()) return;
  for (int position : it->second) {
    if (before) Unindex(before, position);
    Index(after, position);
  }
}

void KovTPSImpactedTTRSAndRGEList::RemoveAll() {
  // The elements forget this list first, since `_lists` holds plain pointers and an element can
  // outlive the list. The references move to a local vector and drop at the end, when the list is
  // already empty, so an element destroyed by that meets no half-cleared index.
  for (auto& [element, positions] : _positions)
    std::erase(const_cast<KovTPSImpactedTTRSAndRGE*>(element)->_lists, this);
  _positions.clear();
  _byKey.clear();
  std::vector<KovVar<KovTPSImpactedTTRSAndRGE>> items = std::move(_items);
  _items.clear();
}

KovTPSImpactedTTRSAndRGE* KovTPSImpactedTTRSAndRGEList::Find(const KovBaseUnknown* key) const {
  if (!key) return nullptr;
  auto it = _byKey.find(key->IdentityObject());
  if (it == _byKey.end() || it->second.empty()) return nullptr;
  return (*this)[it->second.front()];
}

std::string KovDescribeValue(const KovTPSImpactedTTRSAndRGEList& list) {
  return "KovTPSImpactedTTRSAndRGEList[" + std::to_string(list.Size()) + "]";
}
