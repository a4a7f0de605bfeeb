// The one implementation behind the host's value lists and raw collections: a vector seen
// through the host's 1-based positions. A position outside 1..Size() is a caller's fault and
// throws std::out_of_range instead of reading past the end.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kovhost {

template <class T>
class IndexedList {
 public:
  IndexedList() = default;
  IndexedList(std::initializer_list<T> values) : _items(values) {}

  int Size() const { return static_cast<int>(_items.size()); }

  T& operator[](int position) { return _items[Index(position)]; }
  const T& operator[](int position) const { return _items[Index(position)]; }

  void Append(const T& value) { _items.push_back(value); }
  // Inserts so that the value ends up at `position`; Size() + 1 appends.
  void InsertAt(int position, const T& value) {
    if (position == Size() + 1) {
      Append(value);
      return;
    }
    _items.insert(_items.begin() + Index(position), value);
  }
  void RemovePosition(int position) { _items.erase(_items.begin() + Index(position)); }
  void RemoveAll() { _items.clear(); }
  void Swap(int first, int second) { std::swap(_items[Index(first)], _items[Index(second)]); }

  // The 1-based position of the first value equal to `value` at or after `from`, or 0.
  int Locate(const T& value, int from = 1) const {
    if (from < 1 || from > Size()) return 0;
    const auto found = std::find(_items.begin() + (from - 1), _items.end(), value);
    return found == _items.end() ? 0 : static_cast<int>(found - _items.begin()) + 1;
  }

  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  friend bool operator==(const IndexedList& a, const IndexedList& b) {
    return a._items == b._items;
  }

 private:
  std::size_t Index(int position) const {
    if (position < 1 || position > Size()) {
      throw std::out_of_range("position " + std::to_string(position) + " outside 1.." +
                              std::to_string(Size()));
    }
    return static_cast<std::size_t>(position - 1);
  }

  std::vector<T> _items;
};

}  // namespace kovhost
