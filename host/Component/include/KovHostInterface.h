// Declaring a host interface once. An interface header lists its operations in one macro,
//
//   #define KovITPSPlaneChecker_OPS(X)                     (a backslash ends each line)
//     X(HRESULT, SetPlane, (const KovMathPlane&, int))
//     X(HRESULT, GetResult, (bool&), S_OK)
//   KOV_HOST_INTERFACE(KovITPSPlaneChecker, KovBaseUnknown)
//
// and gets from it: the abstract class with its identifier IID_<Name> (derived from the name, or
// given with KOV_HOST_INTERFACE_IID), its meta-object (kind 6), the handle <Name>_var, the TIE
// forwarder TIE<Name><T>, and kovhost::Host<Name>, a default implementation whose every operation
// is journaled, answers what the script says, and otherwise runs Host_<Operation>, which answers
// the default (the optional fourth element of the entry, else a zero of the return type). A model
// class derives from the Host<> of each interface it answers and overrides Host_<Operation> where
// it has real behaviour.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>
#include <typeinfo>
#include <type_traits>
#include <utility>

#include "KovAccounting.h"
#include "KovInterfaceRegistry.h"
#include "KovBaseUnknown.h"
#include "KovDescribe.h"
#include "KovHostInstance.h"
#include "KovJournal.h"
#include "KovScript.h"
#include "KovVar.h"
#include "KovError.h"

namespace kovhost {

template <class I>
class Host;

// A zero of the return type, or the value the interface's list gives.
template <class R>
R PickDefault() {
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    return R{};
  }
}
template <class R, class V>
R PickDefault(V value) {
  return static_cast<R>(value);
}

// Records the call in the journal when it comes from the library, and answers where its line is
// so that its arguments can be described again once the call has returned (NoJournalLine when
// none was recorded). Shared by generated interfaces and hand-written host classes.
inline constexpr std::size_t NoJournalLine = static_cast<std::size_t>(-1);
KOVHOST_API std::size_t RecordCall(const KovBaseUnknown* self, const char* iface, const char* op,
                                   const std::string& args);
// Replaces the arguments of a recorded line: out-parameters are printed as the call left them.
KOVHOST_API void RecordCallArgs(std::size_t line, const std::string& args);
// The scripted answer for the call, or null.
KOVHOST_API const ScriptedAnswer* FindAnswer(const KovBaseUnknown* self, const char* iface, const char* op);
KOVHOST_API void ReportScriptMisuse(const char* iface, const char* op, const char* what);

template <class P>
constexpr bool IsOutputParameter() {
  if constexpr (std::is_lvalue_reference_v<P>) {
    using V = std::remove_reference_t<P>;
    if constexpr (std::is_class_v<V>) {
      if constexpr (IsComplete<V>) return !std::is_const_v<V> && !std::is_base_of_v<IUnknown, V>;
      else return false;
    }
    return !std::is_const_v<V>;
  } else if constexpr (std::is_pointer_v<P>) {
    using V = std::remove_pointer_t<P>;
    return !std::is_const_v<V> && (std::is_arithmetic_v<V> || std::is_pointer_v<V>);
  } else {
    return false;
  }
}

template <class P, class A>
void AssignOutput(const ScriptedAnswer& answer, std::size_t& next, A& arg, const char* iface, const char* op) {
  if constexpr (IsOutputParameter<P>()) {
    if (next >= answer.outputs.size()) return;
    const std::any& value = answer.outputs[next++];
    if constexpr (std::is_pointer_v<P>) {
      using V = std::remove_pointer_t<P>;
      if (!arg) return;
      if constexpr (std::is_pointer_v<V>) {
        using I = std::remove_cv_t<std::remove_pointer_t<V>>;
        if (IsObjectType<I>()) {
          KovBaseUnknown* object = nullptr;
          if (auto* p = std::any_cast<KovBaseUnknown*>(&value)) object = *p;
          else if (auto* q = std::any_cast<I*>(&value)) object = AsObject<I>(*q);
          else if (value.has_value() && !std::any_cast<std::nullptr_t>(&value))
            return ReportScriptMisuse(iface, op, "output is not an object");
          I* typed = ObjectAs<I>(object);
          if (typed) object->AddRef();
          *arg = typed;
        } else if (auto* p = std::any_cast<V>(&value)) {
          *arg = *p;
        } else {
          ReportScriptMisuse(iface, op, "output of the wrong type");
        }
      } else if (auto* p = std::any_cast<V>(&value)) {
        *arg = *p;
      } else {
        ReportScriptMisuse(iface, op, "output of the wrong type");
      }
    } else {
      using V = std::remove_reference_t<P>;
      if (auto* p = std::any_cast<V>(&value)) arg = *p;
      else ReportScriptMisuse(iface, op, "output of the wrong type");
    }
  }
}

// What an out-pointer held on the way in (only pointers to pointers: their value may be anything
// before the call, so it is never read as an object).
template <class P, class A>
const void* PointeeOnEntry(A& arg) {
  if constexpr (std::is_pointer_v<P> && std::is_pointer_v<std::remove_pointer_t<P>>) {
    return arg ? static_cast<const void*>(*arg) : nullptr;
  } else {
    return nullptr;
  }
}

// An argument as the call left it. A pointer to a pointer is described by what it points to
// once the call wrote it; "&" when the call did not touch it.
template <class P, class A>
std::string DescribeOnReturn(A& arg, const void* onEntry) {
  if constexpr (std::is_pointer_v<P> && std::is_pointer_v<std::remove_pointer_t<P>>) {
    if (!arg || static_cast<const void*>(*arg) == onEntry) return "&";
    using V = std::remove_cv_t<std::remove_pointer_t<std::remove_pointer_t<P>>>;
    if (!*arg) return "&null";
    if constexpr (std::is_class_v<V> && HasValueDescription<V>) {
      return "&" + KovDescribeValue(**arg);
    } else if constexpr (std::is_class_v<V>) {
      if (IsObjectType<V>())
        if (KovBaseUnknown* object = AsObject<V>(*arg)) return "&" + DescribeObject(object);
      return "&ptr";
    } else {
      return "&ptr";
    }
  } else {
    return DescribeArg(arg);
  }
}

// The arguments as the call left them: its output parameters described again, the others as
// they were on entry (an input object may be gone once the call returned).
template <class... P, class... A, std::size_t... I>
std::string DescribeArgsOnReturn(std::array<std::string, sizeof...(P)>& parts,
                                 const std::array<const void*, sizeof...(P)>& onEntry, std::index_sequence<I...>,
                                 A&... args) {
  ((IsOutputParameter<P>() ? void(parts[I] = DescribeOnReturn<P>(args, onEntry[I])) : void()), ...);
  std::string out;
  for (std::size_t k = 0; k < parts.size(); ++k) out += (k ? ", " : "") + parts[k];
  return out;
}

template <class R>
R ScriptedReturn(const ScriptedAnswer& answer, const char* iface, const char* op) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    if (!answer.value.has_value()) return R{};
    if (auto* p = std::any_cast<R>(&answer.value)) return *p;
    if constexpr (std::is_integral_v<R> || std::is_enum_v<R>) {
      if (auto* i = std::any_cast<int>(&answer.value)) return static_cast<R>(*i);
      if (auto* b = std::any_cast<bool>(&answer.value)) return static_cast<R>(*b);
      if (auto* l = std::any_cast<long>(&answer.value)) return static_cast<R>(*l);
    }
    if constexpr (std::is_floating_point_v<R>) {
      if (auto* i = std::any_cast<int>(&answer.value)) return static_cast<R>(*i);
      if (auto* d = std::any_cast<double>(&answer.value)) return static_cast<R>(*d);
    }
    if constexpr (std::is_pointer_v<R> && std::is_class_v<std::remove_pointer_t<R>>) {
      if (auto* o = std::any_cast<KovBaseUnknown*>(&answer.value))
        return ObjectAs<std::remove_cv_t<std::remove_pointer_t<R>>>(*o);
    }
    ReportScriptMisuse(iface, op, "return value of the wrong type");
    return R{};
  }
}

// One journaled, scriptable host operation. P are the declared parameter types.
template <class R, class... P, class Fn>
R Dispatch(const KovBaseUnknown* self, const char* iface, const char* op, Fn&& real,
           std::add_lvalue_reference_t<P>... args) {
  CallScope scope;
  if (!scope.Outermost()) return real();
  const std::array<const void*, sizeof...(P)> onEntry{PointeeOnEntry<P>(args)...};
  std::array<std::string, sizeof...(P)> parts{DescribeArg(args)...};
  std::string described;
  for (std::size_t k = 0; k < parts.size(); ++k) described += (k ? ", " : "") + parts[k];
  const std::size_t line = RecordCall(self, iface, op, described);
  // The line is written before the call (what the call makes the host do comes after it) and
  // its output parameters again when the call returns, however it returns.
  auto describe = [&] {
    if constexpr ((IsOutputParameter<P>() || ...))
      RecordCallArgs(line, DescribeArgsOnReturn<P...>(parts, onEntry, std::index_sequence_for<P...>{}, args...));
  };
  struct OnReturn {
    decltype(describe)& run;
    ~OnReturn() { run(); }
  } onReturn{describe};
  if (const ScriptedAnswer* answer = FindAnswer(self, iface, op)) {
    [[maybe_unused]] std::size_t next = 0;
    (AssignOutput<P>(*answer, next, args, iface, op), ...);
    return ScriptedReturn<R>(*answer, iface, op);
  }
  return real();
}

// For hand-written host classes: journals the call and tells whether a script answers it. The
// arguments are the host function's own parameters; those it may write (non-const lvalues) are
// described again when the HostCall goes, at the end of the function.
class KOVHOST_API HostCall {
 public:
  template <class... A>
  HostCall(const KovBaseUnknown* self, const char* cls, const char* op, A&&... args) : _cls(cls), _op(op) {
    if (!_scope.Outermost()) return;
    _line = RecordCall(self, cls, op, DescribeArgs(args...));
    _answer = FindAnswer(self, cls, op);
    if constexpr ((IsWritten<A>() || ...)) {
      _onReturn = [parts = std::vector<std::string>{DescribeArgs(args)...}, &args...]() mutable {
        std::size_t at = 0;
        ((IsWritten<A>() ? void(parts[at] = DescribeArg(args)) : void(), ++at), ...);
        std::string out;
        for (std::size_t k = 0; k < parts.size(); ++k) out += (k ? ", " : "") + parts[k];
        return out;
      };
    }
  }
  ~HostCall() {
    if (_onReturn) RecordCallArgs(_line, _onReturn());
  }
  HostCall(const HostCall&) = delete;
  HostCall& operator=(const HostCall&) = delete;
  const ScriptedAnswer* Answer() const { return _answer; }
  template <class R>
  R Return() const { return ScriptedReturn<R>(*_answer, _cls, _op); }

 private:
  // A parameter the function may write: a non-const lvalue of a value type (not an object,
  // whose description is its name).
  template <class A>
  static constexpr bool IsWritten() {
    if constexpr (!std::is_lvalue_reference_v<A>) {
      return false;
    } else {
      using V = std::remove_reference_t<A>;
      if constexpr (std::is_const_v<V> || std::is_pointer_v<V>) return false;
      else if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) return true;
      else return HasValueDescription<V>;
    }
  }
  CallScope _scope;
  const char* _cls;
  const char* _op;
  const ScriptedAnswer* _answer = nullptr;
  std::size_t _line = NoJournalLine;
  std::function<std::string()> _onReturn;
};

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
  HRESULT QueryInterface(const IID& iid, void** out) override { return _impl->QueryInterface(iid, out); }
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
KOVHOST_API void AddExtension(KovBaseUnknown* object, const KovMetaClass* meta, KovBaseUnknown* extension);

template <class Impl>
Impl* ExtensionOf(KovBaseUnknown* object) {
  if (!object) return nullptr;
  if (auto* self = dynamic_cast<Impl*>(object)) return self;
  KovBaseUnknown* owner = object->ExtendedObject() ? object->ExtendedObject() : object;
  const KovMetaClass* meta = Impl::MetaObject();
  if (auto* existing = FindExtension(owner, meta)) return dynamic_cast<Impl*>(existing);
  Impl* extension = new Impl();
  if (!extension) return nullptr;
  AddExtension(owner, meta, extension);
  return extension;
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
#define KOV_PARAMS_8(t0, t1, t2, t3, t4, t5, t6, t7) t0 a0, t1 a1, t2 a2, t3 a3, t4 a4, t5 a5, t6 a6, t7 a7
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
#define KOV_OP_TIE(R, Op, Params, ...) \
  R Op(KOV_PARAMS Params) override {   \
    kovhost::IntoLibrary into;         \
    return this->_impl->Op(KOV_ARGS Params); \
  }
#define KOV_OP_HOST(R, Op, Params, ...)                                                           \
  R Op(KOV_PARAMS Params) override {                                                              \
    return kovhost::Dispatch<R KOV_COMMA_TYPES Params>(                                           \
        this, kovInterfaceName(), #Op, [&]() -> R { return this->Host_##Op(KOV_ARGS Params); }    \
        KOV_COMMA_ARGS Params);                                                                   \
  }                                                                                               \
  virtual R Host_##Op(KOV_TYPES Params) { return kovhost::PickDefault<R>(__VA_ARGS__); }

#define KOV_HOST_INTERFACE_IID(Name, Base, IIDValue)                                             \
  inline constexpr IID IID_##Name = IIDValue;                                                   \
  class KOVHOST_API Name : public virtual Base {                                                \
   public:                                                                                      \
    static const IID& ClassId() { return IID_##Name; }                                          \
    static KovMetaClass* MetaObject() {                                                         \
      static const kovhost::InterfaceInfo* info =                                               \
          kovhost::RegisterInterface(#Name, IID_##Name, &kovhost::CastTo<Name>, Base::MetaObject(),    \
                                     &typeid(Name*), &kovhost::ToObject<Name>);                       \
      return info->meta;                                                                        \
    }                                                                                           \
    static const char* kovInterfaceName() { return #Name; }                                     \
    Name##_OPS(KOV_OP_PURE)                                                                     \
                                                                                                \
   private:                                                                                     \
    static inline KovMetaClass* const kovRegistered = MetaObject();                             \
  };                                                                                            \
  using Name##_var = KovVar<Name>;                                                              \
  template <class T>                                                                            \
  class TIE##Name : public kovhost::TieOf<Name, T> {                                            \
   public:                                                                                      \
    using InterfaceType = Name;                                                                 \
    explicit TIE##Name(T* impl) : kovhost::TieOf<Name, T>(impl) {}                              \
    Name##_OPS(KOV_OP_TIE)                                                                      \
  };                                                                                            \
  namespace kovhost {                                                                           \
  template <>                                                                                   \
  class KOVHOST_API Host<Name> : public virtual Name {                                          \
   public:                                                                                      \
    using Name::kovInterfaceName;                                                               \
    Name##_OPS(KOV_OP_HOST)                                                                     \
  };                                                                                            \
  }

#define KOV_HOST_INTERFACE(Name, Base) KOV_HOST_INTERFACE_IID(Name, Base, kovhost::IIDFromName(#Name))

// Creators of interface objects, named as the dictionary's interface entries name them.
#define KOV_TIE_CREATOR(Interface, Class)                                      \
  KovBaseUnknown* CreateTIE##Interface##Class(KovBaseUnknown* object) {        \
    return kovhost::CreateTie<TIE##Interface<Class>, Class>(object);           \
  }
#define KOV_BOA_CREATOR(Interface, Class)                                      \
  KovBaseUnknown* CreateBOA##Interface##Class(KovBaseUnknown* object) {        \
    return kovhost::CreateBoa<Class>(object);                                  \
  }
