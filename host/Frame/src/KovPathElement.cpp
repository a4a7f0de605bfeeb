// Paths of objects, their navigation and searches.
#include "KovPathElement.h"

#include "KovDescribe.h"
#include "KovFillDictionary.h"
#include "KovHostInterface.h"
#include "KovIDrwAnnotation.h"
#include "KovIDrwMarkupable.h"
#include "KovMetaClass.h"
#include "KovModelObject.h"

// Keeps a path as an ordered list from the top object at index 0 to the leaf at the end, with
// edits, searches and a cursor for walking it. Elements are matched with KovComCmp, not by
// comparing pointers. The searches rest on two helpers further down, which decide whether an
// object is of a named type or answers an interface. Host_Search and Host_FindElement add a
// reference that the caller must release; indexing and the cursor walks add none.
KOV_IMPLEMENT_CLASS(KovPathElement, KovBaseUnknown)

KovPathElement::KovPathElement() = default;
KovPathElement::KovPathElement(KovBaseUnknown* element) {
  if (element) _elements.emplace_back(element);
}
KovPathElement::KovPathElement(const KovPathElement& other)
    : KovBaseUnknown(other), _elements(other._elements) {}
KovPathElement& KovPathElement::operator=(const KovPathElement& other) {
  _elements = other._elements;
  // The old position means nothing in the new elements; both walks answer null until one of the
  // InitTo methods is called.
  _cursor = -1;
  return *this;
}
KovPathElement::~KovPathElement() = default;

KovBaseUnknown* KovPathElement::operator[](int position) const {
  // Answering null past either end is what lets GetElementRightOf ask for the position after the
  // leaf.
  if (position < 0 || position >= GetSize()) return nullptr;
  return _elements[static_cast<std::size_t>(position)].Get();
}

int KovPathElement::Locate(const KovBaseUnknown* element) const {
  for (int i = 0; i < GetSize(); ++i)
    if (KovComCmp(_elements[static_cast<std::size_t>(i)].Get(), element)) return i;
  return -1;
}

// In A/B/C, B is at 1 and the answer is C; for C, position 3 is out of range and gives null. An
// element not in the path also gives null.
KovBaseUnknown* KovPathElement::GetElementRightOf(const KovBaseUnknown* element) const {
  int at = Locate(element);
  return at < 0 ? nullptr : (*this)[at + 1];
}

KOV_HOST_METHODS_DEFINE(KovPathElement)

void KovPathElement::Host_AddChildElement(KovBaseUnknown* element) {
  if (element) _elements.emplace_back(element);
}

// Inserts directly after the brother: X with brother A turns A/B/C into A/X/B/C. When the brother
// isn't in the path, the element becomes the new leaf.
void KovPathElement::Host_AddBrotherElement(KovBaseUnknown* element, KovBaseUnknown* brother) {
  if (!element) return;
  int at = Locate(brother);
  if (at < 0) {
    _elements.emplace_back(element);
    return;
  }
  _elements.insert(_elements.begin() + at + 1, KovBaseUnknown_var(element));
}

void KovPathElement::RemoveLeafElement() {
  if (!_elements.empty()) _elements.pop_back();
}

void KovPathElement::Empty() {
  _elements.clear();
}

// Goes from the top down and tries each element before the object it places. What comes back is
// the object that answers the interface, not the interface pointer itself.
KovBaseUnknown* KovPathElement::Host_Search(const IID& iid) const {
  for (auto& element : _elements) {
    KovBaseUnknown* found = nullptr;
    if (kovhost::AnswersInterface(element.Get(), iid))
      found = element.Get();
    else if (auto* object = dynamic_cast<kovhost::ModelObject*>(element.Get()))
      if (kovhost::ModelObject* placed = object->PlacedObject();
          placed && kovhost::AnswersInterface(placed, iid))
        found = placed;
    if (found) {
      found->AddRef();
      return found;
    }
  }
  return nullptr;
}

// Takes out the first match only. The cursor isn't adjusted, so restart any walk in progress.
HRESULT KovPathElement::Host_RemoveElement(KovBaseUnknown* element) {
  const int position = Locate(element);
  if (position < 0) return E_FAIL;
  _elements.erase(_elements.begin() + position);
  return S_OK;
}

KovPathElement* KovPathElement::Host_Clone() const {
  return new KovPathElement(*this);
}

// Goes from the leaf up and ignores placed objects, unlike Host_Search: if both A and B in A/B
// answer, this gives B and Host_Search gives A.
KovBaseUnknown* KovPathElement::Host_FindElement(const IID& iid) const {
  for (auto it = _elements.rbegin(); it != _elements.rend(); ++it)
    if (kovhost::AnswersInterface(it->Get(), iid)) {
      (*it)->AddRef();
      return it->Get();
    }
  return nullptr;
}

// Copies from the top through the first match: in A/B/C with B matching, i is 1 and the new path
// is A/B. The caller owns it; without a match the answer is null.
KovPathElement* KovPathElement::Host_GetSubPath(const char* className) const {
  if (!className) return nullptr;
  for (int i = 0; i < GetSize(); ++i) {
    if (!kovhost::ElementIsOfType((*this)[i], className)) continue;
    auto* sub = new KovPathElement();
    if (!sub) return nullptr;
    for (int j = 0; j <= i; ++j) sub->_elements.push_back(_elements[static_cast<std::size_t>(j)]);
    return sub;
  }
  return nullptr;
}

// With three elements the cursor starts at 2, and NextFatherElement gives positions 2, 1 and 0,
// then null. An empty path starts at -1 and gives null at once.
void KovPathElement::InitToLeafElement() {
  _cursor = GetSize() - 1;
}
KovBaseUnknown* KovPathElement::NextFatherElement() {
  if (_cursor < 0) return nullptr;
  return (*this)[_cursor--];
}
// Both walks share one cursor, so starting this one abandons a walk towards the top.
void KovPathElement::InitToTopElement() {
  _cursor = 0;
}
KovBaseUnknown* KovPathElement::NextChildElement() {
  if (_cursor < 0 || _cursor >= GetSize()) return nullptr;
  return (*this)[_cursor++];
}

std::string KovPathElement::Describe() const {
  std::string out;
  for (auto& element : _elements) {
    if (!out.empty()) out += "/";
    out += kovhost::DescribeObject(element.Get());
  }
  return out.empty() ? "<empty path>" : out;
}

// Length, order and identity of the elements count; the cursor doesn't.
bool KovPathElement::IsSamePath(const KovPathElement& other) const {
  if (other.GetSize() != GetSize()) return false;
  for (int i = 0; i < GetSize(); ++i)
    if (!KovComCmp((*this)[i], other[i])) return false;
  return true;
}

namespace kovhost {

// Null entries are skipped, so the path can be shorter than the list. The caller owns the result.
KovPathElement* MakePath(std::initializer_list<KovBaseUnknown*> elements) {
  auto* path = new KovPathElement();
  if (!path) return nullptr;
  for (KovBaseUnknown* e : elements)
    if (e) path->AddChildElement(e);
  return path;
}

// Tries the name as a class of the element, then as the late type of its identity object, which
// must match exactly, and last as the name of an interface.
bool ElementIsOfType(KovBaseUnknown* element, const char* typeName) {
  if (!element || !typeName) return false;
  if (element->IsAKindOf(typeName)) return true;
  const KovBaseUnknown* identity = element->IdentityObject();
  if (const char* late = identity->GetLateType(); late && std::string(late) == typeName)
    return true;
  if (const InterfaceInfo* info = FindInterfaceByName(typeName))
    return AnswersInterface(element, info->iid);
  return false;
}

bool AnswersInterface(KovBaseUnknown* object, const IID& iid) {
  if (!object) return false;
  // For an extension, the extended object is the one whose class, late type and model kind are
  // examined below.
  KovBaseUnknown* identity = object->ExtendedObject() ? object->ExtendedObject() : object;
  if (iid == IID_IUnknown || iid == KovBaseUnknown::ClassId()) return true;
  if (const InterfaceInfo* info = FindInterface(iid))
    if (info->cast(identity) || info->cast(object)) {
      // The class has the interface, but the object may refuse it (a face that is no plane, an
      // interface a script took away): it answers what its QueryInterface answers.
      void* answered = nullptr;
      // A refusal is final: the creators and model kinds below are not tried. A pointer that is
      // handed over is only a test, so its reference is given back.
      if (FAILED(object->QueryInterface(iid, &answered)) || !answered) return false;
      if (KovBaseUnknown* held = info->toObject ? info->toObject(answered) : nullptr)
        held->Release();
      return true;
    }
  // Walks up the base classes, so a creator found for a base class counts for the classes derived
  // from it.
  for (const KovMetaClass* meta = identity->GetMetaObject(); meta; meta = meta->GetBaseMetaObject())
    if (FindInterfaceCreator(meta, iid)) return true;
  for (const KovMetaClass* extension : ExtensionsOf(identity->GetLateType()))
    if (FindInterfaceCreator(extension, iid)) return true;
  // What a model object adds by its kind (an annotation's facets) is its type as well, while no
  // script took it away.
  auto* model = dynamic_cast<ModelObject*>(identity);
  if (!model) return false;
  if (model->AnswersKindInterface(iid)) return true;
  // A shown annotation is, for whoever looks for the 2D annotation or a 2D element to link to, its
  // 2D representation (its QueryInterface hands these on): a pick on it is a pick on what it draws.
  if (!(iid == IID_KovIDrwAnnotation) && !(iid == IID_KovIDrwMarkupable)) return false;
  ModelObject* shown = model->Representation2D();
  // An object that is its own representation would recurse here without end, hence the comparison.
  if (!shown || shown == model || !AnswersInterface(shown, iid)) return false;
  const InterfaceInfo* info = FindInterface(iid);
  void* answered = nullptr;
  // The representation answering isn't enough: the object itself must hand the interface on, and
  // the reference gained by asking is released.
  if (!info || FAILED(object->QueryInterface(iid, &answered)) || !answered) return false;
  if (KovBaseUnknown* held = info->toObject ? info->toObject(answered) : nullptr) held->Release();
  return true;
}

}  // namespace kovhost
