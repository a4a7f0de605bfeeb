// The host's side of every declared operation (KovHostInterface.h): the journal line, the
// scripted answer (status and outputs), then the real body. Host code only: the host library, its
// tests and its applications include it (through KovHostInterface.h with KOVHOST_HOST_SIDE); the
// library never sees it.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "KovAccounting.h"
#include "KovDescribe.h"
#include "KovHostInstance.h"
#include "KovHostInterface.h"
#include "KovJournal.h"
#include "KovScript.h"

namespace kovhost {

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
KOVHOST_API const ScriptedAnswer* FindAnswer(const KovBaseUnknown* self, const char* iface,
                                             const char* op);
KOVHOST_API void ReportScriptMisuse(const char* iface, const char* op, const char* what);

template <class P>
constexpr bool IsOutputParameter() {
  if constexpr (std::is_lvalue_reference_v<P>) {
    using V = std::remove_reference_t<P>;
    if constexpr (std::is_class_v<V>) {
      if constexpr (IsComplete<V>)
        return !std::is_const_v<V> && !std::is_base_of_v<IUnknown, V>;
      else
        return false;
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
void AssignOutput(const ScriptedAnswer& answer, std::size_t& next, A& arg, const char* iface,
                  const char* op) {
  if constexpr (IsOutputParameter<P>()) {
    if (next >= answer.outputs.size()) return;
    const std::any& value = answer.outputs[next++];
    if constexpr (std::is_pointer_v<P>) {
      using V = std::remove_pointer_t<P>;
      if (!arg) return;
      // An out pointer to an object, const or not (a string of characters is given as it is).
      if constexpr (std::is_pointer_v<V> &&
                    std::is_class_v<std::remove_cv_t<std::remove_pointer_t<V>>>) {
        using I = std::remove_cv_t<std::remove_pointer_t<V>>;
        if (IsObjectType<I>()) {
          KovBaseUnknown* object = nullptr;
          if (auto* p = std::any_cast<KovBaseUnknown*>(&value))
            object = *p;
          else if (auto* q = std::any_cast<I*>(&value))
            object = AsObject<I>(*q);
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
      if (auto* p = std::any_cast<V>(&value))
        arg = *p;
      else
        ReportScriptMisuse(iface, op, "output of the wrong type");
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
    if constexpr (std::is_same_v<V, wchar_t>) {
      // A wide text handed out (the caller frees it) prints as its text.
      return "&" + Quote(Utf8Of(KovUnicodeString(*arg)));
    } else if constexpr (std::is_class_v<V> && HasValueDescription<V>) {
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
                                 const std::array<const void*, sizeof...(P)>& onEntry,
                                 std::index_sequence<I...>, A&... args) {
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
    if constexpr (std::is_pointer_v<R>) {
      // Returns(nullptr): a null of whatever pointer the operation answers.
      if (std::any_cast<std::nullptr_t>(&answer.value)) return nullptr;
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
      RecordCallArgs(line, DescribeArgsOnReturn<P...>(parts, onEntry,
                                                      std::index_sequence_for<P...>{}, args...));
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

// The journaled construction of a host object the library builds: "Class::Class(args)", with
// the new object as the receiver. Nothing is scripted: a constructor answers nothing.
template <class... A>
void JournalConstruction(const KovBaseUnknown* self, const char* cls, const A&... args) {
  CallScope scope;
  if (scope.Outermost()) RecordCall(self, cls, cls, DescribeArgs(args...));
}

// The class a listed member operation is journaled and scripted under: the class whose list
// declares it, or the receiver's own class for classes whose operations are told apart by it
// (the editor's sets: "KovCSO::AddElement"), which say so with kovJournalAsOwnClass.
template <class C>
const char* JournalOwner(const C* self, const char* declared) {
  if constexpr (requires { C::kovJournalAsOwnClass; })
    return self->IsA();
  else
    return declared;
}

// The receiver of a listed member operation: the object itself, or none for a host class that is
// no object (it journals as a service does).
template <class T>
const KovBaseUnknown* ReceiverOf(const T* self) {
  if constexpr (std::is_base_of_v<KovBaseUnknown, T>) {
    return self;
  } else {
    return nullptr;
  }
}

// An operation of kind BODY_ANSWERS: journaled as every other, but its body runs on every call,
// also when a script answers it (a message box is shown whatever the designer's scripted reply);
// the body asks ScriptedOr what to answer. Such an operation has no output parameters.
struct KOVHOST_API BodyAnswer {
  const ScriptedAnswer* answer = nullptr;
  const char* iface = "";
  const char* op = "";
};
KOVHOST_API BodyAnswer SwapBodyAnswer(const BodyAnswer& next);
KOVHOST_API const BodyAnswer& CurrentBodyAnswer();

template <class R, class... P, class Fn>
R DispatchToBody(const KovBaseUnknown* self, const char* iface, const char* op, Fn&& real,
                 std::add_lvalue_reference_t<P>... args) {
  static_assert(!(IsOutputParameter<P>() || ...),
                "a BODY_ANSWERS operation has no output parameters");
  struct Answering {
    BodyAnswer saved;
    explicit Answering(const BodyAnswer& now) : saved(SwapBodyAnswer(now)) {}
    ~Answering() { SwapBodyAnswer(saved); }
  };
  CallScope scope;
  if (!scope.Outermost()) {
    Answering none(BodyAnswer{});
    return real();
  }
  std::array<std::string, sizeof...(P)> parts{DescribeArg(args)...};
  std::string described;
  for (std::size_t k = 0; k < parts.size(); ++k) described += (k ? ", " : "") + parts[k];
  RecordCall(self, iface, op, described);
  Answering now(BodyAnswer{FindAnswer(self, iface, op), iface, op});
  return real();
}

// In the body of a BODY_ANSWERS operation: the return value the script gives to this call, else
// `otherwise`.
template <class R>
R ScriptedOr(R otherwise) {
  const BodyAnswer& now = CurrentBodyAnswer();
  return now.answer ? ScriptedReturn<R>(*now.answer, now.iface, now.op) : otherwise;
}

}  // namespace kovhost

#define KOV_OP_HOST(R, Op, Params, ...)                                                            \
  R Op(KOV_PARAMS Params) override {                                                               \
    return kovhost::Dispatch<R KOV_COMMA_TYPES Params>(this, kovInterfaceName(), #Op, [&]() -> R { \
      return this->Host_##Op(KOV_ARGS Params);                                                     \
    } KOV_COMMA_ARGS Params);                                                                      \
  }                                                                                                \
  virtual R Host_##Op(KOV_TYPES Params) {                                                          \
    return kovhost::PickDefault<R>(__VA_ARGS__);                                                   \
  }

// kovhost::Host<Name>: an interface's default implementation (see KovHostInterface.h).
#define KOV_HOST_SIDE_OF(Name)                         \
  namespace kovhost {                                  \
  template <>                                          \
  class KOVHOST_API Host<Name> : public virtual Name { \
   public:                                             \
    using Name::kovInterfaceName;                      \
    Name##_OPS(KOV_OP_HOST)                            \
  };                                                   \
  }

// The operations of an interface declared with KOV_HOST_INTERFACE_BASE, in the host source that
// #defines KOV_BASE_HOST as its kovhost::Host<Name>.
#define KOV_OP_BASE_DEF(R, Op, Params, ...)                                                        \
  R KOV_BASE_HOST::Op(KOV_PARAMS Params) {                                                         \
    return kovhost::Dispatch<R KOV_COMMA_TYPES Params>(this, kovInterfaceName(), #Op, [&]() -> R { \
      return this->Host_##Op(KOV_ARGS Params);                                                     \
    } KOV_COMMA_ARGS Params);                                                                      \
  }                                                                                                \
  R KOV_BASE_HOST::Host_##Op(KOV_TYPES Params) {                                                   \
    return kovhost::PickDefault<R>(__VA_ARGS__);                                                   \
  }
#define KOV_HOST_INTERFACE_BASE_DEFINE(Name) Name##_OPS(KOV_OP_BASE_DEF)

// The definitions of a concrete class's or a toolbox's listed operations, and the registration of
// their keys ("Class::Operation") with the scripts.
#define KOV_DISPATCH_PLAIN kovhost::Dispatch
#define KOV_DISPATCH_VIRTUAL kovhost::Dispatch
#define KOV_DISPATCH_CONST kovhost::Dispatch
#define KOV_DISPATCH_VIRTUAL_CONST kovhost::Dispatch
#define KOV_DISPATCH_BODY_ANSWERS kovhost::DispatchToBody
#define KOV_DISPATCH_PLAIN_OPEN kovhost::Dispatch
#define KOV_DISPATCH_VIRTUAL_OPEN kovhost::Dispatch
#define KOV_METHOD_DEF(C, Spec, R, Op, Params, ...)                                     \
  R C::Op(KOV_PARAMS Params) KOV_SPEC_TAIL_##Spec {                                     \
    return KOV_DISPATCH_##Spec<R KOV_COMMA_TYPES Params>(                               \
        kovhost::ReceiverOf(this), kovhost::JournalOwner(this, #C), #Op,                \
        [&]() -> R { return this->Host_##Op(KOV_ARGS Params); } KOV_COMMA_ARGS Params); \
  }                                                                                     \
  __VA_OPT__(R C::Host_##Op(KOV_TYPES Params)                                           \
                 KOV_SPEC_TAIL_##Spec { return kovhost::PickDefault<R>(__VA_ARGS__); })
#define KOV_STATIC_DEF(C, R, Op, Params, ...)                                         \
  R C::Op(KOV_PARAMS Params) {                                                        \
    return kovhost::Dispatch<R KOV_COMMA_TYPES Params>(nullptr, #C, #Op, [&]() -> R { \
      return C::Host_##Op(KOV_ARGS Params);                                           \
    } KOV_COMMA_ARGS Params);                                                         \
  }                                                                                   \
  __VA_OPT__(R C::Host_##Op(KOV_TYPES Params) { return kovhost::PickDefault<R>(__VA_ARGS__); })
#define KOV_METHOD_KEY(C, Spec, R, Op, Params, ...) #Op ","
#define KOV_STATIC_KEY(C, R, Op, Params, ...) #Op ","
#define KOV_HOST_METHODS_DEFINE(Class)                                                         \
  Class##_METHODS(KOV_METHOD_DEF, Class) static const bool kovKeysOf##Class [[maybe_unused]] = \
      ::kovhost::RegisterOperationKeys(#Class, "" Class##_METHODS(KOV_METHOD_KEY, Class));
#define KOV_HOST_STATICS_DEFINE(Class)                                            \
  Class##_STATICS(KOV_STATIC_DEF, Class) static const bool kovStaticKeysOf##Class \
      [[maybe_unused]] =                                                          \
          ::kovhost::RegisterOperationKeys(#Class, "" Class##_STATICS(KOV_STATIC_KEY, Class));
