// Paths: the chain of objects from the root of the UI-active document down to a picked object
// ("Bracket/Face.Top"). Paths are what the selection sets, the pick agents and the edit
// extensions pass around. A path holds a reference on each of its elements.
#pragma once

#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovIID.h"
#include "KovVar.h"

class KovPathElement;

// AddBrotherElement inserts `element` beside `brother`, just after it (as a sibling carried by the
// path); appended when the brother is not in the path. Search answers the first element from the
// root that answers the interface, with a reference the caller releases (query it for the
// interface: KovITTRS_var ttrs(element)), null when none does; an instance of a product stands in
// the path for itself and the part it places, which is asked right after it. FindElement
// searches from the leaf up. GetSubPath answers a new path cut just after the first element
// whose class (or a base class, or late type) is `className`, null when no element is one; the
// caller releases it. Clone answers a new path of the same elements (one reference for the
// caller). RemoveElement takes an element (by identity) out of the path, those below it moving up
// one place; E_FAIL when the path does not hold it.
#define KovPathElement_METHODS(X, C)                                       \
  X(C, PLAIN, void, AddChildElement, (KovBaseUnknown*))                    \
  X(C, PLAIN, void, AddBrotherElement, (KovBaseUnknown*, KovBaseUnknown*)) \
  X(C, CONST, KovBaseUnknown*, Search, (const IID&))                       \
  X(C, CONST, KovBaseUnknown*, FindElement, (const IID&))                  \
  X(C, CONST, KovPathElement*, GetSubPath, (const char*))                  \
  X(C, CONST, KovPathElement*, Clone, ())                                  \
  X(C, PLAIN, HRESULT, RemoveElement, (KovBaseUnknown*))

class KOVHOST_API KovPathElement : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovPathElement)
 public:
  KOV_HOST_METHODS(KovPathElement)
  KovPathElement();
  // A path of one element.
  explicit KovPathElement(KovBaseUnknown* element);
  KovPathElement(const KovPathElement& other);
  KovPathElement& operator=(const KovPathElement& other);
  ~KovPathElement() override;

  int GetSize() const { return static_cast<int>(_elements.size()); }
  // The element at a 0-based position from the root; null outside the path.
  KovBaseUnknown* operator[](int position) const;
  KovBaseUnknown* GetRoot() const { return (*this)[0]; }
  KovBaseUnknown* GetLeaf() const { return (*this)[GetSize() - 1]; }
  // The father of the leaf (the element just above it), or null.
  KovBaseUnknown* GetFatherOfLeaf() const { return (*this)[GetSize() - 2]; }
  // The element just below `element` (to its right), or null.
  KovBaseUnknown* GetElementRightOf(const KovBaseUnknown* element) const;
  // The 0-based position of an element (by identity), or -1.
  int Locate(const KovBaseUnknown* element) const;

  void RemoveLeafElement();
  void Empty();

  // Search and FindElement as the interface itself.
  template <class I>
  KovVar<I> Search() const {
    KovBaseUnknown_var element;
    element.Attach(Search(I::ClassId()));
    return KovVar<I>(element.Get());
  }
  template <class I>
  KovVar<I> FindElement() const {
    KovBaseUnknown_var element;
    element.Attach(FindElement(I::ClassId()));
    return KovVar<I>(element.Get());
  }

  // Walking from the leaf up: InitToLeafElement, then each NextFatherElement answers the next
  // element (the first call the leaf itself), null past the root.
  void InitToLeafElement();
  KovBaseUnknown* NextFatherElement();
  // Walking from the root down.
  void InitToTopElement();
  KovBaseUnknown* NextChildElement();

  // "Bracket/Face.Top": the elements' descriptions joined with "/".
  std::string Describe() const override;
  bool IsSamePath(const KovPathElement& other) const;

 private:
  std::vector<KovBaseUnknown_var> _elements;
  int _cursor = -1;
};

using KovPathElement_var = KovVar<KovPathElement>;

namespace kovhost {
// A new path of the given elements, root first (one reference for the caller).
KOVHOST_API KovPathElement* MakePath(std::initializer_list<KovBaseUnknown*> elements);
// True when an element answers a type: an interface of that name, its class or a base class,
// or its late type.
KOVHOST_API bool ElementIsOfType(KovBaseUnknown* element, const char* typeName);
// True when the object answers the interface (by its class or through an extension), without
// making an interface object.
KOVHOST_API bool AnswersInterface(KovBaseUnknown* object, const IID& iid);
}  // namespace kovhost
