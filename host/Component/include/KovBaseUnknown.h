// The root class of the component model. Every host and library object derives from it (always
// virtually, so that an object answering many interfaces has one identity and one reference
// count). QueryInterface is generic: it finds interfaces the object's class implements, TIE and BOA
// objects registered for its class, and the data and code extensions of its late type.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "IUnknown.h"
#include "KovHostExport.h"
#include "KovMetaClass.h"

namespace kovhost {
struct ObjectSide;
struct WeakBlock;
// The host allocator: answers null when a test scripted the next allocation of that class to fail.
KOVHOST_API void* Allocate(std::size_t size, const char* className) noexcept;
KOVHOST_API void Deallocate(void* p, std::size_t size) noexcept;
}  // namespace kovhost

class KOVHOST_API KovBaseUnknown : public IUnknown {
 public:
  KovBaseUnknown();
  // A copy is a new object: its own identity and reference count.
  KovBaseUnknown(const KovBaseUnknown&);
  KovBaseUnknown& operator=(const KovBaseUnknown&) { return *this; }

  HRESULT QueryInterface(const IID& iid, void** out) override;
  ULONG AddRef() override final;
  ULONG Release() override final;

  static KovMetaClass* MetaObject();
  static const IID& ClassId();
  virtual KovMetaClass* GetMetaObject() const;
  // The class name.
  const char* IsA() const;
  int IsAKindOf(const char* className) const;

  // The object that carries the late type behind this interface object: the extended object of
  // an extension, the implementation of a TIE, or the object itself.
  virtual KovBaseUnknown* GetImpl(int = 0);
  // True when the implementation behind this object is gone.
  virtual int IsNull() const { return 0; }
  // Identity through any interface of the same object.
  int IsEqual(const KovBaseUnknown* other) const;

  // The late type whose extensions QueryInterface looks for; by default the meta-object's.
  virtual const char* GetLateType() const;

  // The object whose identity this one carries (see GetImpl); never null.
  virtual const KovBaseUnknown* IdentityObject() const;
  // How the journal and the dumps print this object: model objects by name, others as
  // "Class#n" (their kind and ordinal).
  virtual std::string Describe() const;
  // The name of a model object; null for objects without one.
  virtual const char* GetObjectName() const { return nullptr; }

  static void* operator new(std::size_t size) noexcept {
    return kovhost::Allocate(size, "KovBaseUnknown");
  }
  static void* operator new(std::size_t, void* where) noexcept { return where; }
  static void operator delete(void* p, std::size_t size) noexcept { kovhost::Deallocate(p, size); }

  // For the runtime: the extended object of an extension (null for other objects).
  KovBaseUnknown* ExtendedObject() const { return _extended; }
  void AttachAsExtensionOf(KovBaseUnknown* extended) { _extended = extended; }
  kovhost::ObjectSide& Side();
  int RefCount() const { return _refCount; }
  // True when a script took the interface away from this object.
  bool IsInterfaceRemoved(const IID& iid) const;
  bool IsAlive() const;

 protected:
  virtual ~KovBaseUnknown();

 private:
  friend struct kovhost::ObjectSide;
  int _refCount = 1;
  unsigned _alive;
  KovBaseUnknown* _extended = nullptr;
  kovhost::ObjectSide* _side = nullptr;
};

// Identity of two interface pointers: true when both denote the same object.
KOVHOST_API int KovComCmp(const KovBaseUnknown* a, const KovBaseUnknown* b);

namespace kovhost {
// Takes an interface away from one object, or gives it back (scripts only).
KOVHOST_API void RemoveInterfaceOf(KovBaseUnknown* object, const IID& iid, bool removed);
[[noreturn]] KOVHOST_API void ThrowNullHandle(const char* typeName);

// Hands a held object out through an out pointer, with a reference for the caller; `missing`
// (and a null out pointer) when nothing is held. A null out pointer is E_INVALIDARG.
template <class T, class U>
HRESULT HandOut(T* held, U** out, HRESULT missing = E_FAIL) {
  if (!out) return E_INVALIDARG;
  *out = held;
  if (!held) return missing;
  held->AddRef();
  return S_OK;
}
}  // namespace kovhost
