// Meta-objects: what the runtime knows of a class (name, kind, base, late type, module, size) and
// the late types each extension serves. Meta-objects are process-wide and live for the whole run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "KovHostExport.h"
#include "KovIID.h"

class KOVHOST_API KovMetaClass {
 public:
  // Kinds: 1 a component of its own, 2 a data extension, 4 a code extension, 6 an interface;
  // 0 marks the meta-object of a late type that fct_FindMetaObject made.
  enum {
    LateTypeKind = 0,
    ComponentKind = 1,
    DataExtensionKind = 2,
    CodeExtensionKind = 4,
    InterfaceKind = 6
  };

  KovMetaClass(const char* className, int kind, const KovMetaClass* base, const char* lateType,
               const char* module, std::size_t size);

  const char* GetClassName() const { return _className.c_str(); }
  int GetKind() const { return _kind; }
  const KovMetaClass* GetBaseMetaObject() const { return _base; }
  const char* GetLateType() const { return _lateType.c_str(); }
  const char* GetModule() const { return _module.c_str(); }
  std::size_t GetSize() const { return _size; }

  // True when this class or one of its bases has that name.
  int IsAKindOf(const char* className) const;

  // Declares this extension an extension of a further late type (given by its meta-object, as
  // fct_FindMetaObject answers it). The first extended type is the one the meta-object was made
  // with.
  void SetExtensionOf(const KovMetaClass* lateTypeMeta);
  const std::vector<std::string>& GetExtendedTypes() const { return _extendedTypes; }
  int IsExtension() const { return _kind == DataExtensionKind || _kind == CodeExtensionKind; }

  // For interface meta-objects: the identifier.
  const IID* GetIID() const { return _hasIID ? &_iid : nullptr; }
  void SetIID(const IID& iid) {
    _iid = iid;
    _hasIID = true;
  }

 private:
  std::string _className;
  int _kind;
  const KovMetaClass* _base;
  std::string _lateType;
  std::string _module;
  std::size_t _size;
  std::vector<std::string> _extendedTypes;
  IID _iid{};
  bool _hasIID = false;
};

// Makes the meta-object of a class on first request and answers the same one afterwards.
KOVHOST_API KovMetaClass* fct_RetrieveMetaObject(const char* className, int kind,
                                                 const KovMetaClass* base, const char* lateType,
                                                 const char* module, std::size_t size);
// The meta-object of a late type (made on demand), for SetExtensionOf.
KOVHOST_API KovMetaClass* fct_FindMetaObject(const char* typeName);

// What `journal` prints of a meta-object: its class name.
KOVHOST_API std::string KovDescribeValue(const KovMetaClass& meta);

namespace kovhost {
// The meta-object of a class already retrieved, or null.
KOVHOST_API KovMetaClass* FindClassMeta(const char* className);
// The extensions declared for a late type, in declaration order.
KOVHOST_API std::vector<const KovMetaClass*> ExtensionsOf(const char* lateType);
}  // namespace kovhost

// Name of the module that classes declared in a translation unit belong to.
#ifndef KOV_MODULE_NAME
#define KOV_MODULE_NAME "KovHost"
#endif

// Declares the meta-object of a class: the static getter and the virtual accessors. The getters
// of meta-objects (and of interfaces) are hot: the registrations of every translation unit call
// them when a library is loaded, and grouped with the other hot code they are read from a few
// pages of the library rather than from a page each. An interface's getter is never inlined:
// each translation unit registers every interface it sees, and a call is all that takes (inlined,
// the registrations were a sixth of the library's code, all of it run at load).
#define KOV_DECLARE_CLASS(Class)                                    \
 public:                                                            \
  __attribute__((hot)) static KovMetaClass* MetaObject();           \
  KovMetaClass* GetMetaObject() const override;                     \
  static void* operator new(std::size_t size) noexcept {            \
    return kovhost::Allocate(size, #Class);                         \
  }                                                                 \
  static void* operator new(std::size_t, void* where) noexcept {    \
    return where;                                                   \
  }                                                                 \
  static void operator delete(void* p, std::size_t size) noexcept { \
    kovhost::Deallocate(p, size);                                   \
  }                                                                 \
                                                                    \
 private:

// Defines it: kind 1 with late type "KovNull" unless told otherwise.
#define KOV_IMPLEMENT_CLASS_EX(Class, BaseClass, Kind, LateType)                                  \
  KovMetaClass* Class::MetaObject() {                                                             \
    static KovMetaClass* meta = fct_RetrieveMetaObject(#Class, Kind, BaseClass::MetaObject(),     \
                                                       LateType, KOV_MODULE_NAME, sizeof(Class)); \
    return meta;                                                                                  \
  }                                                                                               \
  KovMetaClass* Class::GetMetaObject() const {                                                    \
    return Class::MetaObject();                                                                   \
  }
#define KOV_IMPLEMENT_CLASS(Class, BaseClass) KOV_IMPLEMENT_CLASS_EX(Class, BaseClass, 1, "KovNull")
