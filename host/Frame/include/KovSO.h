// Sets of objects: the editor's current selection (CSO), highlighted set (HSO), interactive set
// (ISO), dialog-object set (SDO) and pre-selection (PSO). A set keeps its elements in insertion order, duplicates
// allowed (the selection decides), and holds a reference on each.
#pragma once

#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovIModelEvents.h"
#include "KovVar.h"

class KovPathElement;

class KOVHOST_API KovSO : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovSO)
 public:
  KovSO();
  KovSO(const KovSO& other);
  ~KovSO() override;

  // The last argument (dispatch, or "take the reference") is recorded, never read.
  void AddElement(KovBaseUnknown* element, int flag = 0);
  // Removes the first occurrence (by identity); the flag is recorded.
  void RemoveElement(KovBaseUnknown* element, int flag = 0);
  void Empty(int flag = 0);
  int GetSize() const { return static_cast<int>(_elements.size()); }
  // 0-based; null outside the set.
  KovBaseUnknown* operator[](int position) const;
  int IsInSO(const KovBaseUnknown* element) const;
  // Adds every element of another set.
  void AddSO(KovSO* other, int flag = 0);

  void InitElementList();
  // The next element of the walk started by InitElementList, null at the end.
  KovBaseUnknown* NextElement();

  // Tells the set's listeners it changed; the stand-in counts the dispatches.
  void DispatchChange();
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
// removed by what it leads through, not by its identity.
class KOVHOST_API KovPSO : public KovSO {
  KOV_DECLARE_CLASS(KovPSO)
 public:
  void AddPathElement(KovPathElement* path, int flag = 0);
  // Removes the first path through the same elements; the flag is recorded.
  void RemovePathElement(KovPathElement* path, int flag = 0);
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
