// Smart handles: a handle holds one reference for its lifetime. Made from a pointer of another
// interface it queries for its own; dereferencing an empty handle raises the host's error.
#pragma once

#include <type_traits>
#include <typeinfo>
#include <utility>

#include "KovBaseUnknown.h"

template <class T>
class KovVar {
 public:
  KovVar() = default;
  KovVar(std::nullptr_t) {}
  KovVar(T* p) : _p(p) {
    if (_p) _p->AddRef();
  }
  template <class U>
  requires(!std::is_convertible_v<U*, T*> && std::is_base_of_v<KovBaseUnknown, U>) KovVar(U* p) {
    Query(p);
  }
  KovVar(const KovVar& other) : KovVar(other._p) {}
  KovVar(KovVar&& other) noexcept : _p(std::exchange(other._p, nullptr)) {}
  template <class U>
  KovVar(const KovVar<U>& other) : KovVar(static_cast<U*>(other)) {}
  ~KovVar() {
    if (_p) _p->Release();
  }

  KovVar& operator=(KovVar other) noexcept {
    std::swap(_p, other._p);
    return *this;
  }
  KovVar& operator=(T* p) { return *this = KovVar(p); }
  KovVar& operator=(std::nullptr_t) { return *this = KovVar(); }

  T* operator->() const {
    if (!_p) kovhost::ThrowNullHandle(typeid(T).name());
    return _p;
  }
  T& operator*() const { return *operator->(); }
  operator T*() const { return _p; }
  bool operator!() const { return _p == nullptr; }
  bool IsNull() const { return _p == nullptr; }
  T* Get() const { return _p; }

  // Takes over a reference the caller already holds (an out parameter filled by the host).
  void Attach(T* p) {
    if (_p) _p->Release();
    _p = p;
  }
  // Gives the reference away.
  T* Detach() { return std::exchange(_p, nullptr); }
  // The address of the pointer, for an out parameter; the handle is emptied first.
  T** Out() {
    Attach(nullptr);
    return &_p;
  }

 private:
  template <class U>
  void Query(U* p) {
    if (!p) return;
    void* out = nullptr;
    if (SUCCEEDED(static_cast<KovBaseUnknown*>(p)->QueryInterface(T::ClassId(), &out)))
      _p = static_cast<T*>(out);
  }
  T* _p = nullptr;
};

using KovBaseUnknown_var = KovVar<KovBaseUnknown>;

// A weak reference: answers the object while it lives, null afterwards.
class KOVHOST_API KovBaseUnknown_WR {
 public:
  KovBaseUnknown_WR() = default;
  KovBaseUnknown_WR(KovBaseUnknown* object);
  KovBaseUnknown_WR& operator=(KovBaseUnknown* object);
  KovBaseUnknown* Get() const;
  operator KovBaseUnknown*() const { return Get(); }
  bool IsNull() const { return Get() == nullptr; }

 private:
  std::shared_ptr<kovhost::WeakBlock> _block;
};
