// Sets of objects in insertion order.
#include "KovSO.h"

#include "KovDescribe.h"
#include "KovHostInterface.h"
#include "KovPathElement.h"

// The default implementation of KovIModelEvents, a base of classes the library sees.
#define KOV_BASE_HOST kovhost::Host<KovIModelEvents>
// One vector of object references, with a cursor beside it, backs the set classes here. Adding
// appends without looking for duplicates, lookups scan from the front, and a removal takes out the
// first match alone. Plain elements match by pointer or object identity, while paths can also
// match by what they contain. A walk calls InitElementList, then NextElement until it answers
// null. The interactive set checks membership before it passes a model event on, so the set must
// be updated before the event is sent.
KOV_HOST_INTERFACE_BASE_DEFINE(KovIModelEvents)
#undef KOV_BASE_HOST

KOV_IMPLEMENT_CLASS(KovSO, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovCSO, KovSO)
KOV_IMPLEMENT_CLASS(KovHSO, KovSO)
KOV_IMPLEMENT_CLASS(KovPSO, KovSO)
KOV_IMPLEMENT_CLASS(KovISO, KovSO)

KOV_HOST_METHODS_DEFINE(KovSO)
KOV_HOST_METHODS_DEFINE(KovPSO)
// The sets answer scripts under their own classes too.
static const bool kovKeysOfTheSets [[maybe_unused]] =
    kovhost::RegisterOperationKeys("KovCSO", "" KovSO_METHODS(KOV_METHOD_KEY, KovSO)) &&
    kovhost::RegisterOperationKeys("KovHSO", "" KovSO_METHODS(KOV_METHOD_KEY, KovSO)) &&
    kovhost::RegisterOperationKeys("KovISO", "" KovSO_METHODS(KOV_METHOD_KEY, KovSO)) &&
    kovhost::RegisterOperationKeys("KovPSO", "" KovSO_METHODS(KOV_METHOD_KEY, KovSO));

KovSO::KovSO() = default;
// Only the elements are copied, not the source's walk position or dispatch count.
KovSO::KovSO(const KovSO& other) : KovBaseUnknown(other), _elements(other._elements) {}
KovSO::~KovSO() = default;

void KovSO::Host_AddElement(KovBaseUnknown* element, int) {
  if (element) _elements.emplace_back(element);
}

void KovSO::Host_RemoveElement(KovBaseUnknown* element, int) {
  // The first element that is the same object (KovComCmp), the element's identity asked once.
  const KovBaseUnknown* identity = element ? element->IdentityObject() : nullptr;
  for (auto it = _elements.begin(); it != _elements.end(); ++it)
    if (it->Get() == element ||
        (identity && it->Get() && it->Get()->IdentityObject() == identity)) {
      _elements.erase(it);
      return;
    }
}

void KovPSO::Host_AddPathElement(KovPathElement* path, int) {
  if (path) _elements.emplace_back(path);
}

namespace {
// Paths are equal here when they have the same length and the same object at each position, so A,
// B does not match B, A.
bool SameElements(const KovPathElement& a, const KovPathElement& b) {
  if (a.GetSize() != b.GetSize()) return false;
  for (int i = 0; i < a.GetSize(); ++i)
    if (!KovComCmp(a[i], b[i])) return false;
  return true;
}
}  // namespace

void KovPSO::Host_RemovePathElement(KovPathElement* path, int) {
  if (!path) return;
  for (auto it = _elements.begin(); it != _elements.end(); ++it) {
    // An element that is not a path gives null and is passed over.
    auto* held = dynamic_cast<KovPathElement*>(it->Get());
    if (held && SameElements(*held, *path)) {
      _elements.erase(it);
      return;
    }
  }
}

void KovSO::Host_Empty(int) {
  _elements.clear();
  _cursor = 0;
}

KovBaseUnknown* KovSO::operator[](int position) const {
  if (position < 0 || position >= GetSize()) return nullptr;
  return _elements[static_cast<std::size_t>(position)].Get();
}

int KovSO::IsInSO(const KovBaseUnknown* element) const {
  for (auto& e : _elements)
    if (e.Get() == element || KovComCmp(e.Get(), element)) return 1;
  return 0;
}

// Accepts more than IsInSO does: a path that is not itself held still counts when a held path
// answers IsSamePath for it.
int KovSO::Host_IsMember(KovBaseUnknown* element) const {
  if (IsInSO(element)) return 1;
  auto* path = dynamic_cast<KovPathElement*>(element);
  if (!path) return 0;
  for (auto& e : _elements)
    if (auto* member = dynamic_cast<KovPathElement*>(e.Get()); member && member->IsSamePath(*path))
      return 1;
  return 0;
}

void KovSO::Host_AddSO(KovSO* other, int) {
  // A set added to itself stops here, because push_back could reallocate the vector the loop is
  // reading.
  if (!other || other == this) return;
  for (auto& e : other->_elements) _elements.push_back(e);
}

void KovSO::InitElementList() {
  _cursor = 0;
}

KovBaseUnknown* KovSO::NextElement() {
  if (_cursor < 0 || _cursor >= GetSize()) return nullptr;
  // With two elements the calls answer the first, the second, then null; the cursor rests at 2, so
  // an element appended later is still reached.
  return _elements[static_cast<std::size_t>(_cursor++)].Get();
}

void KovSO::Host_DispatchChange() {
  ++_dispatches;
}

std::string KovSO::Describe() const {
  std::string out = kovhost::OrdinalName(this) + "{";
  bool first = true;
  for (auto& e : _elements) {
    if (!first) out += ", ";
    out += kovhost::DescribeObject(e.Get());
    first = false;
  }
  return out + "}";
}

// ---- the interactive set's model events --------------------------------------------------------
// A creation or a modification is told of an element the set holds, a deletion of one it no
// longer holds; anything else is a misuse the caller hears of (E_FAIL) and nobody is told.

HRESULT KovISO::Host_DispatchCreate(KovBaseUnknown* object) {
  if (!object) return E_INVALIDARG;
  if (!IsInSO(object)) return E_FAIL;
  DispatchChange();
  return S_OK;
}

HRESULT KovISO::Host_DispatchModify(KovBaseUnknown* object) {
  if (!object) return E_INVALIDARG;
  if (!IsInSO(object)) return E_FAIL;
  DispatchChange();
  return S_OK;
}

HRESULT KovISO::Host_DispatchDelete(KovBaseUnknown* object) {
  if (!object) return E_INVALIDARG;
  // The reverse of the other two tests: the object must already be out of the set, and one
  // remaining duplicate is enough for E_FAIL.
  if (IsInSO(object)) return E_FAIL;
  DispatchChange();
  return S_OK;
}
