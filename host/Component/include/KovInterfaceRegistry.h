// The registry of interfaces: identifier, name, meta-object, C++ type, and the casts between an
// object and the interface. QueryInterface, the journal and scripted outputs find interfaces here.
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "KovBaseUnknown.h"

namespace kovhost {

struct KOVHOST_API InterfaceInfo {
  const char* name;
  IID iid;
  void* (*cast)(KovBaseUnknown*);  // the object as this interface, or null
  KovMetaClass* meta;
  const std::type_info* type;          // typeid of a pointer to the interface class
  KovBaseUnknown* (*toObject)(void*);  // a pointer to the interface, as an object
};
// `operations` lists the interface's operations ("Op1,Op2,"): they become keys scripts may answer.
KOVHOST_API const InterfaceInfo* RegisterInterface(const char* name, const IID& iid,
                                                   void* (*cast)(KovBaseUnknown*),
                                                   const KovMetaClass* base,
                                                   const std::type_info* type = nullptr,
                                                   KovBaseUnknown* (*toObject)(void*) = nullptr,
                                                   const char* operations = nullptr);
// The keys of declared host operations ("Owner::Operation"), which scripts may answer: an
// interface's, a concrete class's or a toolbox's list ("Op1,Op2,"), or one key at a time.
KOVHOST_API bool RegisterOperationKeys(const char* owner, const char* operations);
KOVHOST_API bool IsOperationKey(const std::string& key);
// Interfaces by their C++ type, for arguments whose type is only declared where they are printed.
KOVHOST_API const InterfaceInfo* FindInterfaceByType(const std::type_info& type);
KOVHOST_API const InterfaceInfo* FindInterface(const IID& iid);
KOVHOST_API const InterfaceInfo* FindInterfaceByName(const char* name);

template <class I>
void* CastTo(KovBaseUnknown* object) {
  return static_cast<void*>(dynamic_cast<I*>(object));
}
// The object as the interface, or null: info.cast, made once per dynamic class and interface.
// Where the interface lies in an object depends only on its dynamic class (and, while a base is
// being constructed or destroyed, on that base), which the object's vtable names; QueryInterface
// keeps the distance found by the first dynamic_cast and adds it to later objects.
KOVHOST_API void* CastToInterface(KovBaseUnknown* object, const InterfaceInfo& info);
template <class I>
KovBaseUnknown* ToObject(void* p) {
  return static_cast<KovBaseUnknown*>(static_cast<I*>(p));
}

// Whether a class is complete where this is first asked (interfaces passed as pointers are often
// only declared: those are found by their type at run time).
template <class T>
concept IsComplete = requires {
  sizeof(T);
};

// The object behind a pointer argument, or null when it is none (or the pointer is null).
template <class P>
KovBaseUnknown* AsObject(const P* p) {
  if (!p) return nullptr;
  if constexpr (IsComplete<P>) {
    if constexpr (std::is_base_of_v<KovBaseUnknown, P>) {
      return const_cast<KovBaseUnknown*>(static_cast<const KovBaseUnknown*>(p));
    } else if constexpr (std::is_base_of_v<IUnknown, P>) {
      return dynamic_cast<KovBaseUnknown*>(const_cast<IUnknown*>(static_cast<const IUnknown*>(p)));
    } else {
      return nullptr;
    }
  } else {
    const InterfaceInfo* info = FindInterfaceByType(typeid(std::remove_cv_t<P>*));
    return info ? info->toObject(const_cast<void*>(static_cast<const void*>(p))) : nullptr;
  }
}

// Whether pointers to P are object pointers (decided at run time for declared-only classes).
template <class P>
bool IsObjectType() {
  if constexpr (!std::is_class_v<P>) {
    return false;
  } else if constexpr (IsComplete<P>) {
    return std::is_base_of_v<IUnknown, P>;
  } else {
    return FindInterfaceByType(typeid(std::remove_cv_t<P>*)) != nullptr;
  }
}

// An object as a pointer of type I*, or null.
template <class I>
I* ObjectAs(KovBaseUnknown* object) {
  if (!object) return nullptr;
  if constexpr (IsComplete<I>) {
    return dynamic_cast<I*>(object);
  } else {
    const InterfaceInfo* info = FindInterfaceByType(typeid(std::remove_cv_t<I>*));
    return info ? static_cast<I*>(CastToInterface(object, *info)) : nullptr;
  }
}

}  // namespace kovhost
