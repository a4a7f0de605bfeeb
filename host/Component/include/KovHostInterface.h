// Declaring the host once. An interface header lists its operations in one macro,
//
//   #define KovITPSPlaneChecker_OPS(X)                     (a backslash ends each line)
//     X(HRESULT, SetPlane, (const KovMathPlane&, int))
//     X(HRESULT, GetResult, (bool&), S_OK)
//   KOV_HOST_INTERFACE(KovITPSPlaneChecker, KovBaseUnknown)
//
// and gets from it: the abstract class with its identifier IID_<Name> (derived from the name, or
// given with KOV_HOST_INTERFACE_IID), its meta-object (kind 6), the handle <Name>_var and the TIE
// forwarder TIE<Name><T>. On the host's side only (KovHostDispatch.h) it also gets
// kovhost::Host<Name>, the default implementation whose every operation is journaled, answers
// what the script says, and otherwise runs Host_<Operation>, which answers the default (the
// optional fourth element of the entry, else a zero of the return type).
//
// A concrete host class or toolbox the library calls lists its operations the same way, each
// entry with its class and its kind (PLAIN, VIRTUAL, CONST, VIRTUAL_CONST; statics have none;
// BODY_ANSWERS for a plain operation whose body runs also when a script answers it, and asks the
// script what to answer: see KovHostDispatch.h):
//
//   #define KovCommand_METHODS(X, C)                            (a backslash ends each line)
//     X(C, VIRTUAL, void, RequestDelayedDestruction, ())
//     X(C, PLAIN, void, SetFather, (KovCommand*))
//   class KovCommand ... { public: KOV_HOST_METHODS(KovCommand) ... };
//   #define KovTPSPropTBToolbox_STATICS(X, C) X(C, HRESULT, RemoveFromTB, (KovBaseUnknown*))
//   class KovTPSPropTBToolbox { public: KOV_HOST_STATICS(KovTPSPropTBToolbox) };
//
// which declares each operation and its body Host_<Operation> (protected, virtual for members);
// the class's source file writes the bodies and KOV_HOST_METHODS_DEFINE(KovCommand) (or
// KOV_HOST_STATICS_DEFINE) there defines the operations: journaled and scriptable as an
// interface's are. An entry with one more element, the answer, gets its body from the list: it
// does nothing but answer that (0 for a void operation). The library sees declarations only; the
// dispatch is the host's.
#pragma once

#include <type_traits>
#include <typeinfo>
#include <utility>

#include "KovBaseUnknown.h"
#include "KovCallDepth.h"
#include "KovError.h"
#include "KovInterfaceRegistry.h"
#include "KovVar.h"

namespace kovhost {

// The default implementation of a host interface (see KOV_HOST_INTERFACE).
template <class I>
class Host;

// The base of generated TIE objects: holds its implementation for its lifetime and is reused by
// later requests for the same interface while it lives.
KOVHOST_API KovBaseUnknown* FindTie(KovBaseUnknown* impl, const IID& iid);
KOVHOST_API void RegisterTie(KovBaseUnknown* impl, const IID& iid, KovBaseUnknown* tie);
KOVHOST_API void UnregisterTie(KovBaseUnknown* impl, const IID& iid);

template <class I, class T>
class TieOf : public I {
 public:
  explicit TieOf(T* impl) : _impl(impl) {
    _impl->AddRef();
    RegisterTie(_impl, I::ClassId(), this);
  }
  ~TieOf() override {
    UnregisterTie(_impl, I::ClassId());
    _impl->Release();
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return _impl->QueryInterface(iid, out);
  }
  KovMetaClass* GetMetaObject() const override { return _impl->GetMetaObject(); }
  KovBaseUnknown* GetImpl(int n = 0) override { return _impl->GetImpl(n); }
  const KovBaseUnknown* IdentityObject() const override { return _impl->IdentityObject(); }
  T* TieImpl() const { return _impl; }

 protected:
  T* _impl;
};

// Data and code extensions: one instance per extended object, made on first request and
// destroyed with it; its reference count and identity are the extended object's.
KOVHOST_API KovBaseUnknown* FindExtension(KovBaseUnknown* object, const KovMetaClass* meta);
KOVHOST_API void AddExtension(KovBaseUnknown* object, const KovMetaClass* meta,
                              KovBaseUnknown* extension);

template <class Impl>
Impl* ExtensionOf(KovBaseUnknown* object) {
  if (!object) return nullptr;
  if (auto* self = dynamic_cast<Impl*>(object)) return self;
  KovBaseUnknown* owner = object->ExtendedObject() ? object->ExtendedObject() : object;
  const KovMetaClass* meta = Impl::MetaObject();
  if (auto* existing = FindExtension(owner, meta)) return dynamic_cast<Impl*>(existing);
  // A class that is no extension (it implements the interface itself) is only ever the object.
  if constexpr (std::is_default_constructible_v<Impl>) {
    Impl* extension = new Impl();
    if (!extension) return nullptr;
    AddExtension(owner, meta, extension);
    return extension;
  } else {
    return nullptr;
  }
}

template <class Tie, class Impl>
KovBaseUnknown* CreateTie(KovBaseUnknown* object) {
  Impl* impl = ExtensionOf<Impl>(object);
  if (!impl) return nullptr;
  using I = typename Tie::InterfaceType;
  if (KovBaseUnknown* tie = FindTie(impl, I::ClassId())) {
    tie->AddRef();
    return tie;
  }
  return new Tie(impl);
}

template <class Impl>
KovBaseUnknown* CreateBoa(KovBaseUnknown* object) {
  Impl* impl = ExtensionOf<Impl>(object);
  if (impl) impl->AddRef();
  return impl;
}

}  // namespace kovhost

// ---- the declaration macros ---------------------------------------------------------------

#define KOV_NARG(...) KOV_NARG_(__VA_ARGS__ __VA_OPT__(, ) 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define KOV_NARG_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, N, ...) N
#define KOV_CAT(a, b) KOV_CAT_(a, b)
#define KOV_CAT_(a, b) a##b

#define KOV_PARAMS(...) KOV_CAT(KOV_PARAMS_, KOV_NARG(__VA_ARGS__))(__VA_ARGS__)
#define KOV_PARAMS_0()
#define KOV_PARAMS_1(t0) t0 a0
#define KOV_PARAMS_2(t0, t1) t0 a0, t1 a1
#define KOV_PARAMS_3(t0, t1, t2) t0 a0, t1 a1, t2 a2
#define KOV_PARAMS_4(t0, t1, t2, t3) t0 a0, t1 a1, t2 a2, t3 a3
#define KOV_PARAMS_5(t0, t1, t2, t3, t4) t0 a0, t1 a1, t2 a2, t3 a3, t4 a4
#define KOV_PARAMS_6(t0, t1, t2, t3, t4, t5) t0 a0, t1 a1, t2 a2, t3 a3, t4 a4, t5 a5
#define KOV_PARAMS_7(t0, t1, t2, t3, t4, t5, t6) t0 a0, t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6
#define KOV_PARAMS_8(t0, t1, t2, t3, t4, t5, t6, t7) \
  t0 a0, t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7
#define KOV_PARAMS_9(t0, t1, t2, t3, t4, t5, t6, t7, t8) \
  t0 a0, t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8
#define KOV_PARAMS_10(t0, t1, t2, t3, t4, t5, t6, t7, t8, t9) \
  t0 a0, t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9
#define KOV_PARAMS_11(t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10) \
  t0 a0, t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9, t10 a10
#define KOV_PARAMS_12(t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11) \
  t0 a0, t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7, t8 a8, t9 a9, t10 a10, t11 a11

#define KOV_ARGS(...) KOV_CAT(KOV_ARGS_, KOV_NARG(__VA_ARGS__))
#define KOV_ARGS_0
#define KOV_ARGS_1 a0
#define KOV_ARGS_2 a0, a1
#define KOV_ARGS_3 a0, a1, a2
#define KOV_ARGS_4 a0, a1, a2, a3
#define KOV_ARGS_5 a0, a1, a2, a3, a4
#define KOV_ARGS_6 a0, a1, a2, a3, a4, a5
#define KOV_ARGS_7 a0, a1, a2, a3, a4, a5, a6
#define KOV_ARGS_8 a0, a1, a2, a3, a4, a5, a6, a7
#define KOV_ARGS_9 a0, a1, a2, a3, a4, a5, a6, a7, a8
#define KOV_ARGS_10 a0, a1, a2, a3, a4, a5, a6, a7, a8, a9
#define KOV_ARGS_11 a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10
#define KOV_ARGS_12 a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11

#define KOV_TYPES(...) __VA_ARGS__
#define KOV_COMMA_TYPES(...) __VA_OPT__(, ) __VA_ARGS__
#define KOV_COMMA_ARGS(...) __VA_OPT__(, ) KOV_ARGS(__VA_ARGS__)

#define KOV_OP_PURE(R, Op, Params, ...) virtual R Op(KOV_PARAMS Params) = 0;
#define KOV_OP_TIE(R, Op, Params, ...)       \
  R Op(KOV_PARAMS Params) override {         \
    kovhost::IntoLibrary into;               \
    return this->_impl->Op(KOV_ARGS Params); \
  }
// The operation names of a list, "Op1,Op2,": the keys a script may answer.
#define KOV_OP_NAME(R, Op, ...) #Op ","

namespace kovhost {
// What an interface's registration answered, kept by each loaded object for itself (hidden): the
// first call in each object registers the interface or finds it registered, so that no object
// binds to another's copy when it is loaded.
template <class Interface>
__attribute__((visibility("hidden"))) inline const InterfaceInfo* RegisteredInterface = nullptr;
}  // namespace kovhost

// Every translation unit that sees an interface registers it at load (the first one to run
// registers it; the others find it registered), through a variable of its own: no symbol that
// a library loaded later would have to bind to the host's copy, as an inline member would be.
#define KOV_INTERFACE_CLASS(Name, Base, ...)                                                       \
  inline constexpr IID IID_##Name = __VA_ARGS__;                                                   \
  class KOVHOST_API Name : public virtual Base {                                                   \
   public:                                                                                         \
    static const IID& ClassId() { return IID_##Name; }                                             \
    __attribute__((hot, noinline)) static KovMetaClass* MetaObject() { /* see KOV_DECLARE_CLASS */ \
      const kovhost::InterfaceInfo*& info = kovhost::RegisteredInterface<Name>;                    \
      if (!info)                                                                                   \
        info = kovhost::RegisterInterface(#Name, IID_##Name, &kovhost::CastTo<Name>,               \
                                          Base::MetaObject(), &typeid(Name*),                      \
                                          &kovhost::ToObject<Name>, "" Name##_OPS(KOV_OP_NAME));   \
      return info->meta;                                                                           \
    }                                                                                              \
    static const char* kovInterfaceName() { return #Name; }                                        \
    Name##_OPS(KOV_OP_PURE)                                                                        \
  };                                                                                               \
  namespace {                                                                                      \
  [[maybe_unused]] KovMetaClass* const kovRegistered##Name = Name::MetaObject();                   \
  }                                                                                                \
  using Name##_var = KovVar<Name>;                                                                 \
  template <class T>                                                                               \
  class TIE##Name : public kovhost::TieOf<Name, T> {                                               \
   public:                                                                                         \
    using InterfaceType = Name;                                                                    \
    explicit TIE##Name(T* impl) : kovhost::TieOf<Name, T>(impl) {}                                 \
    Name##_OPS(KOV_OP_TIE)                                                                         \
  };
#define KOV_HOST_INTERFACE_IID(Name, Base, ...) \
  KOV_INTERFACE_CLASS(Name, Base, __VA_ARGS__)  \
  KOV_HOST_SIDE_OF(Name)

#define KOV_HOST_INTERFACE(Name, Base) \
  KOV_HOST_INTERFACE_IID(Name, Base, kovhost::IIDFromName(#Name))

// An interface whose default implementation is a base of host classes the library sees (a
// manipulation agent is a handle observable, the editor a properties toolbar manager): its
// kovhost::Host<Name> is declared on every side and defined in the host's source, where
//   #define KOV_BASE_HOST kovhost::Host<Name>
//   KOV_HOST_INTERFACE_BASE_DEFINE(Name)
//   #undef KOV_BASE_HOST
// defines its operations as KOV_HOST_INTERFACE's are.
#define KOV_OP_HOST_DECL(R, Op, Params, ...) \
  R Op(KOV_PARAMS Params) override;          \
  virtual R Host_##Op(KOV_TYPES Params);
#define KOV_HOST_INTERFACE_BASE(Name, Base) \
  KOV_HOST_INTERFACE_BASE_IID(Name, Base, kovhost::IIDFromName(#Name))
#define KOV_HOST_INTERFACE_BASE_IID(Name, Base, ...)   \
  KOV_INTERFACE_CLASS(Name, Base, __VA_ARGS__)         \
  namespace kovhost {                                  \
  template <>                                          \
  class KOVHOST_API Host<Name> : public virtual Name { \
   public:                                             \
    using Name::kovInterfaceName;                      \
    Name##_OPS(KOV_OP_HOST_DECL)                       \
  };                                                   \
  }

// Creators of interface objects, named as the dictionary's interface entries name them.
#define KOV_TIE_CREATOR(Interface, Class)                               \
  KovBaseUnknown* CreateTIE##Interface##Class(KovBaseUnknown* object) { \
    return kovhost::CreateTie<TIE##Interface<Class>, Class>(object);    \
  }
#define KOV_BOA_CREATOR(Interface, Class)                               \
  KovBaseUnknown* CreateBOA##Interface##Class(KovBaseUnknown* object) { \
    return kovhost::CreateBoa<Class>(object);                           \
  }

// ---- concrete host classes and toolboxes ----------------------------------------------------

#define KOV_SPEC_LEAD_PLAIN
#define KOV_SPEC_LEAD_VIRTUAL virtual
#define KOV_SPEC_LEAD_CONST
#define KOV_SPEC_LEAD_VIRTUAL_CONST virtual
#define KOV_SPEC_TAIL_PLAIN
#define KOV_SPEC_TAIL_VIRTUAL
#define KOV_SPEC_TAIL_CONST const
#define KOV_SPEC_TAIL_VIRTUAL_CONST const
#define KOV_SPEC_LEAD_BODY_ANSWERS
#define KOV_SPEC_TAIL_BODY_ANSWERS
// An operation whose body a host subclass replaces: the subclass overrides Host_<Op>, or names
// the operation again in its own list (its entry then replaces the base's body too).
#define KOV_SPEC_LEAD_PLAIN_OPEN
#define KOV_SPEC_LEAD_VIRTUAL_OPEN virtual
#define KOV_SPEC_TAIL_PLAIN_OPEN
#define KOV_SPEC_TAIL_VIRTUAL_OPEN

// The body of an operation is virtual only when it is open: every other body is called by its
// own class's entry alone, and leaves no slot in the vtables of the classes derived from it (the
// library's commands, agents and panels copy each slot of their host bases, and the loader binds
// each copy when the library is loaded).
// The host's one-unit check (KovHostUnityCheck) makes each closed body a final virtual instead,
// so that a subclass replacing one fails to compile there rather than being passed by.
#define KOV_BODY_OF_PLAIN CLOSED
#define KOV_BODY_OF_VIRTUAL CLOSED
#define KOV_BODY_OF_CONST CLOSED
#define KOV_BODY_OF_VIRTUAL_CONST CLOSED
#define KOV_BODY_OF_BODY_ANSWERS CLOSED
#define KOV_BODY_OF_PLAIN_OPEN OPEN
#define KOV_BODY_OF_VIRTUAL_OPEN OPEN
#define KOV_BODY_LEAD_OPEN virtual
#define KOV_BODY_TAIL_OPEN
#ifdef KOV_CHECK_CLOSED_BODIES
#define KOV_BODY_LEAD_CLOSED virtual
#define KOV_BODY_TAIL_CLOSED final
#else
#define KOV_BODY_LEAD_CLOSED
#define KOV_BODY_TAIL_CLOSED
#endif

#define KOV_METHOD_DECL(C, Spec, R, Op, Params, ...)                                              \
  KOV_SPEC_LEAD_##Spec R Op(KOV_PARAMS Params) KOV_SPEC_TAIL_##Spec;                              \
                                                                                                  \
 protected:                                                                                       \
  KOV_CAT(KOV_BODY_LEAD_, KOV_BODY_OF_##Spec)                                                     \
  R Host_##Op(KOV_TYPES Params) KOV_SPEC_TAIL_##Spec KOV_CAT(KOV_BODY_TAIL_, KOV_BODY_OF_##Spec); \
                                                                                                  \
 public:
#define KOV_STATIC_DECL(C, R, Op, Params, ...) \
  static R Op(KOV_PARAMS Params);              \
                                               \
 protected:                                    \
  static R Host_##Op(KOV_TYPES Params);        \
                                               \
 public:
// Used in a public section; it leaves the section public.
#define KOV_HOST_METHODS(Class) Class##_METHODS(KOV_METHOD_DECL, Class)
#define KOV_HOST_STATICS(Class) Class##_STATICS(KOV_STATIC_DECL, Class)

// The host's side: the dispatch of every operation (journal, scripts, the body). Only the host,
// its tests and its applications see it.
#ifdef KOVHOST_HOST_SIDE
#include "KovHostDispatch.h"
#else
#define KOV_HOST_SIDE_OF(Name)
#endif
