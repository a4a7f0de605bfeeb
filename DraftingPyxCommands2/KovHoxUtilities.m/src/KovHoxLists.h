// The host's lists (KovITPSList, KovITTRSList, KovITPSViewList, KovITPSCaptureList,
// KovIUnknownList) as ranges: `for (KovVar<KovITPS> item : kovlib::Items(list))`. The list is
// asked its count once, when the range is made, then each item by its index as the loop reaches
// it, as a hand-written loop asks; each item is held for its turn of the loop.
#pragma once

#include <type_traits>

#include "KovVar.h"

namespace kovlib {

namespace detail {
template <class List, class Item>
Item* ItemOf(HRESULT (List::*)(int, Item**));
}  // namespace detail

// The item interface of a list: what its GetItem hands out.
template <class List>
using ListItem = std::remove_pointer_t<decltype(detail::ItemOf(&List::GetItem))>;

template <class List>
class ListItems {
 public:
  using ItemType = ListItem<List>;

  // A null list is an empty range and is asked nothing.
  explicit ListItems(List* list) : _list(list) {
    if (_list) _list->GetCount(&_count);
    if (_count < 0) _count = 0;
  }

  int size() const { return _count; }

  // The item at an index, with its reference; null when the list gives none (a failed call's
  // answer is not taken).
  KovVar<ItemType> Item(int index) const {
    ItemType* raw = nullptr;
    const HRESULT hr = _list->GetItem(index, &raw);
    KovVar<ItemType> item;
    item.Attach(raw);
    if (FAILED(hr)) item = nullptr;
    return item;
  }

  class iterator {
   public:
    iterator(const ListItems* items, int index) : _items(items), _index(index) {}
    KovVar<ItemType> operator*() const { return _items->Item(_index); }
    iterator& operator++() {
      ++_index;
      return *this;
    }
    bool operator!=(const iterator& other) const { return _index != other._index; }

   private:
    const ListItems* _items;
    int _index;
  };
  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(this, _count); }

 private:
  List* _list;
  int _count = 0;
};

template <class List>
ListItems<List> Items(List* list) {
  return ListItems<List>(list);
}
template <class List>
ListItems<List> Items(const KovVar<List>& list) {
  return ListItems<List>(list.Get());
}

// The first item of a list, or null when it is empty: its count, then item 0 when there is one.
template <class List>
KovVar<ListItem<List>> FirstItem(List* list) {
  ListItems<List> items(list);
  if (items.size() == 0) return nullptr;
  return items.Item(0);
}
template <class List>
KovVar<ListItem<List>> FirstItem(const KovVar<List>& list) {
  return FirstItem(list.Get());
}

}  // namespace kovlib
