// Sets of objects: the editor's current selection (CSO), highlighted set (HSO), interactive set
// (ISO), dialog-object set (SDO) and pre-selection (PSO). A set keeps its elements in insertion
// order, duplicates allowed (the selection decides), and holds a reference on each.
#pragma once

#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovIModelEvents.h"
#include "KovVar.h"

class KovPathElement;
class KovSO;

// The last argument of AddElement, RemoveElement, Empty and AddSO (dispatch, or "take the
// reference") is recorded, never read. RemoveElement removes the first occurrence (by identity);
// AddSO adds every element of another set. DispatchChange tells the set's listeners it changed;
// the stand-in counts the dispatches. IsMember answers 1 when the set holds the element, or, for
// a path, a path through the same elements (whoever hands a path over builds it anew).
#define KovSO_METHODS(X, C)                                \
  X(C, CONST, int, IsMember, (KovBaseUnknown*))            \
  X(C, PLAIN, void, AddElement, (KovBaseUnknown*, int))    \
  X(C, PLAIN, void, RemoveElement, (KovBaseUnknown*, int)) \
  X(C, PLAIN, void, Empty, (int))                          \
  X(C, PLAIN, void, AddSO, (KovSO*, int))                  \
  X(C, PLAIN, void, DispatchChange, ())

class KOVHOST_API KovSO : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovSO)
 public:
  KOV_HOST_METHODS(KovSO)
  // Each set's operations are journaled and scripted under its own class ("KovCSO::AddElement").
  static constexpr bool kovJournalAsOwnClass = true;
  KovSO();
  KovSO(const KovSO& other);
  ~KovSO() override;

  void AddElement(KovBaseUnknown* element) { AddElement(element, 0); }
  void RemoveElement(KovBaseUnknown* element) { RemoveElement(element, 0); }
  void Empty() { Empty(0); }
  int GetSize() const { return static_cast<int>(_elements.size()); }
  // 0-based; null outside the set.
  KovBaseUnknown* operator[](int position) const;
  int IsInSO(const KovBaseUnknown* element) const;
  void AddSO(KovSO* other) { AddSO(other, 0); }

  void InitElementList();
  // The next element of the walk started by InitElementList, null at the end.
  KovBaseUnknown* NextElement();

  int DispatchCount() const { return _dispatches; }

  // "KovSO#3{Bracket/Face.Top}".
  std::string Describe() const override;

 protected:
  std::vector<KovBaseUnknown_var> _elements;
  int _cursor = 0;
  int _dispatches = 0;
};

class KOVHOST_API KovCSO : public KovSO {
  KOV_DECLARE_CLASS(KovCSO)
};
class KOVHOST_API KovHSO : public KovSO {
  KOV_DECLARE_CLASS(KovHSO)
};
// The pre-selection holds paths. Whoever hands a path over builds it anew each time, so a path is
// removed by what it leads through, not by its identity: RemovePathElement removes the first path
// through the same elements. The flags are recorded.
#define KovPSO_METHODS(X, C)                                \
  X(C, PLAIN, void, AddPathElement, (KovPathElement*, int)) \
  X(C, PLAIN, void, RemovePathElement, (KovPathElement*, int))
class KOVHOST_API KovPSO : public KovSO {
  KOV_DECLARE_CLASS(KovPSO)
 public:
  KOV_HOST_METHODS(KovPSO)
  void AddPathElement(KovPathElement* path) { AddPathElement(path, 0); }
  void RemovePathElement(KovPathElement* path) { RemovePathElement(path, 0); }
};
// The interactive set answers KovIModelEvents: whoever changes the set then dispatches the
// change through it, so the viewers learn of it. The dispatches add and remove nothing.
class KOVHOST_API KovISO : public KovSO, public kovhost::Host<KovIModelEvents> {
  KOV_DECLARE_CLASS(KovISO)
 public:
  HRESULT Host_DispatchCreate(KovBaseUnknown* object) override;
  HRESULT Host_DispatchModify(KovBaseUnknown* object) override;
  HRESULT Host_DispatchDelete(KovBaseUnknown* object) override;
};
