// The list model of the declarative toolkit: rows, each holding one element (an object the
// model keeps a reference on), shown by the list views that take the model as their source.
// Reset empties it, AppendList appends elements as rows at its root, RemoveList removes one row;
// each change is shown at once by those views.
#pragma once

#include <functional>
#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovVar.h"

// RemoveList takes a 0-based row: E_INVALIDARG outside the rows, else S_OK. AppendList skips
// null elements.
#define KovVidMdlStandardList_METHODS(X, C)                               \
  X(C, PLAIN, void, Reset, ())                                            \
  X(C, PLAIN, HRESULT, AppendList, (const KovListValKovBaseUnknown_var&)) \
  X(C, PLAIN, HRESULT, RemoveList, (int))

class KOVHOST_API KovVidMdlStandardList : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovVidMdlStandardList)
 public:
  KOV_HOST_METHODS(KovVidMdlStandardList)
  KovVidMdlStandardList();
  ~KovVidMdlStandardList() override;

  int GetRowCount() const { return static_cast<int>(_rows.size()); }
  // The element of a 0-based row (no reference for the caller), null outside the rows.
  KovBaseUnknown* GetRowElement(int row) const;

  // ---- for the toolkit --------------------------------------------------------------------
  // Called after every change of the rows (the views showing the model rebuild their rows).
  using Observer = std::function<void()>;
  int HostObserve(Observer observer);
  void HostStopObserving(int ticket);

 private:
  void Changed();
  std::vector<KovBaseUnknown_var> _rows;
  std::vector<std::pair<int, Observer>> _observers;
  int _nextTicket = 1;
};
