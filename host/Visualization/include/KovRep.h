// Representations: the nodes of what a viewer draws. A representation has graphic attributes,
// fathers (the bags it is shown in) and, for bags, children. Ownership follows the tree: a new
// representation belongs to its creator; attached to a first father it belongs to its fathers;
// removed from its last father it belongs to whoever removed it. Destroy ends a representation:
// it leaves its fathers, destroys the children no other father shows, and gives the owning
// reference back. A bag may also hold nodes that are not representations; it holds a reference
// on each of those.
#pragma once

#include <memory>
#include <vector>

#include "KovBaseUnknown.h"
#include "KovGraphicAttributeSet.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovListPtrKovBaseUnknown.h"
#include "KovTypes.h"

// Destroy ends the representation (see above); a second call does nothing.
#define KovRep_METHODS(X, C)                                                 \
  X(C, PLAIN, void, SetGraphicAttributeSet, (const KovGraphicAttributeSet&)) \
  X(C, PLAIN, void, Destroy, ())

class KOVHOST_API KovRep : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovRep)
 public:
  KOV_HOST_METHODS(KovRep)
  const KovGraphicAttributeSet& GetGraphicAttributeSet() const { return _attributes; }

  // The bags this representation is shown in.
  int GetFatherCount() const { return static_cast<int>(_fathers.size()); }
  // 1-based; null outside 1..GetFatherCount().
  KovRep* GetFather(int position) const;

  // The children of a bag in insertion order; null for a representation that holds none.
  const KovListPtrKovBaseUnknown* GetChildren() const { return _children.get(); }

  bool IsDestroyed() const { return _destroyed; }

 protected:
  explicit KovRep(bool holdsChildren = false);
  ~KovRep() override;

  // For bags. E_INVALIDARG for no child, E_FAIL for a destroyed child, this representation or one
  // of its ancestors (no cycles), S_FALSE when the child is already here.
  HRESULT AttachChild(KovBaseUnknown* child);
  // E_FAIL when it is not a child here.
  HRESULT DetachChild(KovBaseUnknown* child);

 private:
  void Teardown();
  bool IsAncestorOrSelf(const KovRep* rep) const;
  KovGraphicAttributeSet _attributes;
  std::vector<KovRep*> _fathers;
  std::unique_ptr<KovListPtrKovBaseUnknown> _children;
  bool _destroyed = false;
};

// The two families a viewer tells apart.
class KOVHOST_API Kov3DRep : public KovRep {
  KOV_DECLARE_CLASS(Kov3DRep)
 protected:
  using KovRep::KovRep;
};

class KOVHOST_API Kov2DRep : public KovRep {
  KOV_DECLARE_CLASS(Kov2DRep)
 protected:
  using KovRep::KovRep;
};
