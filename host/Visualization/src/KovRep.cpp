// Representation trees: fathers, children and who owns a representation at each moment.
#include "KovRep.h"

#include <algorithm>
#include <cstdio>

#include "KovHostInterface.h"

// Keeps a two-way graph: a parent lists its children and a child representation lists its fathers,
// so attaching and detaching must change both sides together. Child representations are linked
// without a reference, other children with one. Teardown cuts the links upwards first, then
// downwards, and destroys child representations left without a father.
KOV_IMPLEMENT_CLASS(KovRep, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(Kov3DRep, KovRep)
KOV_IMPLEMENT_CLASS(Kov2DRep, KovRep)
KOV_HOST_METHODS_DEFINE(KovRep)

std::string KovDescribeValue(const KovGraphicAttributeSet& attributes) {
  char text[64];
  std::snprintf(text, sizeof text, "(style 0x%08X, colour 0x%08X)",
                static_cast<unsigned>(attributes._style),
                static_cast<unsigned>(attributes._colour));
  return text;
}

KovRep::KovRep(bool holdsChildren) {
  if (holdsChildren) _children = std::make_unique<KovListPtrKovBaseUnknown>();
}

KovRep::~KovRep() {
  Teardown();
}

void KovRep::Host_SetGraphicAttributeSet(const KovGraphicAttributeSet& attributes) {
  _attributes = attributes;
}

KovRep* KovRep::GetFather(int position) const {
  if (position < 1 || position > GetFatherCount()) return nullptr;
  return _fathers[static_cast<std::size_t>(position - 1)];
}

bool KovRep::IsAncestorOrSelf(const KovRep* rep) const {
  if (rep == this) return true;
  for (KovRep* father : _fathers)
    if (father->IsAncestorOrSelf(rep)) return true;
  return false;
}

HRESULT KovRep::AttachChild(KovBaseUnknown* child) {
  if (!child) return E_INVALIDARG;
  if (!_children || _destroyed) return E_FAIL;
  if (_children->Locate(child)) return S_FALSE;
  if (auto* rep = dynamic_cast<KovRep*>(child)) {
    // Refusing itself and its ancestors keeps the graph free of cycles, on which the recursive
    // walk could run forever: with A over B, B.AttachChild(A) gives E_FAIL.
    if (rep->_destroyed || IsAncestorOrSelf(rep)) return E_FAIL;
    rep->_fathers.push_back(this);
  } else {
    child->AddRef();
  }
  _children->Append(child);
  return S_OK;
}

HRESULT KovRep::DetachChild(KovBaseUnknown* child) {
  // Positions count from 1, so 0 covers a missing list, a null child and one not found.
  int position = _children && child ? _children->Locate(child) : 0;
  if (!position) return E_FAIL;
  _children->RemovePosition(position);
  if (auto* rep = dynamic_cast<KovRep*>(child)) {
    auto& fathers = rep->_fathers;
    fathers.erase(std::find(fathers.begin(), fathers.end(), this));
  } else {
    child->Release();
  }
  return S_OK;
}

void KovRep::Teardown() {
  // Set before any link is cut, so that AttachChild refuses this representation from here on, as
  // parent or as child.
  _destroyed = true;
  while (!_fathers.empty()) _fathers.back()->DetachChild(this);
  if (!_children) return;
  while (_children->Size() > 0) {
    KovBaseUnknown* child = (*_children)[_children->Size()];
    // The cast comes before DetachChild, which may release the last reference of a child that is
    // no representation.
    auto* rep = dynamic_cast<KovRep*>(child);
    DetachChild(child);
    if (rep && rep->_fathers.empty()) rep->Destroy();
  }
}

void KovRep::Host_Destroy() {
  if (_destroyed) return;
  Teardown();
  Release();
}
