// The stand-in's lists of the annotation model: one template behind every list interface.
#pragma once

#include <algorithm>
#include <vector>

#include "KovModelObject.h"
#include "KovTPSLists.h"

namespace kovhost {

// Implements the annotation model's list operations over one vector of KovVar holders, with the
// list interface and its item type as template parameters. Calls through the interface arrive in
// the Host_ methods, while host code uses Items and Append on the same vector, so both see one
// order.
template <class ListI, class ItemI>
class ObjectList : public virtual KovBaseUnknown, public Host<ListI> {
 public:
  HRESULT Host_GetCount(int* count) override {
    if (!count) return E_INVALIDARG;
    *count = static_cast<int>(_items.size());
    return S_OK;
  }
  HRESULT Host_GetItem(int index, ItemI** item) override {
    if (!item) return E_INVALIDARG;
    *item = nullptr;
    // With three items, 0 to 2 pass and 3 is refused; *item is already null by then, so the caller
    // keeps no stale pointer.
    if (index < 0 || index >= static_cast<int>(_items.size())) return E_INVALIDARG;
    *item = _items[static_cast<std::size_t>(index)];
    // A null entry has no reference to take and is answered as null with S_OK.
    if (*item) (*item)->AddRef();
    return S_OK;
  }
  HRESULT Host_Add(int position, ItemI* item) override {
    // An insertion outside the vector would be undefined, so the position moves to the nearer end:
    // with three items, 7 becomes 3 (an append) and -1 becomes 0.
    position = std::clamp(position, 0, static_cast<int>(_items.size()));
    _items.insert(_items.begin() + position, KovVar<ItemI>(item));
    return S_OK;
  }
  HRESULT Host_Remove(ItemI* item) override {
    // Both sides are converted to objects before the comparison, and the search stops at the first
    // match, so an item added twice stays in the list once.
    auto it = std::find_if(_items.begin(), _items.end(), [&](const KovVar<ItemI>& i) {
      return KovComCmp(AsObject<ItemI>(i.Get()), AsObject<ItemI>(item));
    });
    if (it == _items.end()) return E_FAIL;
    _items.erase(it);
    return S_OK;
  }
  // For the host: the items without going through the journal.
  const std::vector<KovVar<ItemI>>& Items() const { return _items; }
  void Append(ItemI* item) { _items.emplace_back(item); }

 private:
  std::vector<KovVar<ItemI>> _items;
};

using TPSList = ObjectList<KovITPSList, KovITPS>;
using TTRSList = ObjectList<KovITTRSList, KovITTRS>;
using ViewList = ObjectList<KovITPSViewList, KovITPSView>;
using CaptureList = ObjectList<KovITPSCaptureList, KovITPSCapture>;
using PyxCaptureList = ObjectList<KovIPyxCaptureList, KovIPyxCapture>;
using UnknownList = ObjectList<KovIUnknownList, IUnknown>;

}  // namespace kovhost
