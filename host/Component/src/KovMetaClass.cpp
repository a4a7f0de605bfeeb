// The process-wide tables of meta-objects: classes by name, late types by name, and for each late
// type the extensions declared on it. They are never freed: the library may still reach them
// while the process ends.
#include "KovMetaClass.h"

#include <cstring>
#include <map>
#include <memory>

namespace {

// Classes and late types are kept apart, so one name may stand for both. The meta-objects are held
// by pointer, and their addresses serve as identity elsewhere.
struct MetaTables {
  std::map<std::string, std::unique_ptr<KovMetaClass>> classes;
  std::map<std::string, std::unique_ptr<KovMetaClass>> lateTypes;
  std::map<std::string, std::vector<const KovMetaClass*>> extensions;
};

MetaTables& Tables() {
  static MetaTables* tables = new MetaTables;
  return *tables;
}

// Keeps each extension once per late type, in order of declaration. QueryInterface tries them in
// that order.
void IndexExtension(const std::string& lateType, const KovMetaClass* meta) {
  auto& list = Tables().extensions[lateType];
  for (auto* m : list)
    if (m == meta) return;
  list.push_back(meta);
}

}  // namespace

KovMetaClass::KovMetaClass(const char* className, int kind, const KovMetaClass* base,
                           const char* lateType, const char* module, std::size_t size)
    : _className(className ? className : ""),
      _kind(kind),
      _base(base),
      _lateType(lateType ? lateType : ""),
      _module(module ? module : ""),
      _size(size) {
  // Notes the type in the object alone; fct_RetrieveMetaObject enters it in the shared table. A
  // later SetExtensionOf for the same type finds it here and does nothing.
  if (IsExtension() && !_lateType.empty()) _extendedTypes.push_back(_lateType);
}

// A class counts as a kind of itself, and a null name matches nothing.
int KovMetaClass::IsAKindOf(const char* className) const {
  if (!className) return 0;
  for (const KovMetaClass* m = this; m; m = m->_base)
    if (m->_className == className) return 1;
  return 0;
}

void KovMetaClass::SetExtensionOf(const KovMetaClass* lateTypeMeta) {
  if (!lateTypeMeta) return;
  std::string type = lateTypeMeta->GetClassName();
  for (auto& t : _extendedTypes)
    if (t == type) return;
  _extendedTypes.push_back(type);
  IndexExtension(type, this);
}

// The first call for a name creates the meta-object. Later calls get the same one, and their other
// arguments are ignored.
KovMetaClass* fct_RetrieveMetaObject(const char* className, int kind, const KovMetaClass* base,
                                     const char* lateType, const char* module, std::size_t size) {
  auto& slot = Tables().classes[className ? className : ""];
  if (!slot) {
    slot = std::make_unique<KovMetaClass>(className, kind, base, lateType, module, size);
    if (slot->IsExtension() && lateType && *lateType) IndexExtension(lateType, slot.get());
  }
  return slot.get();
}

// Creates the late type if it is unknown, so the answer is not null. FindClassMeta, by contrast,
// creates nothing.
KovMetaClass* fct_FindMetaObject(const char* typeName) {
  auto& slot = Tables().lateTypes[typeName ? typeName : ""];
  if (!slot)
    slot = std::make_unique<KovMetaClass>(typeName, KovMetaClass::LateTypeKind, nullptr, typeName,
                                          "", 0);
  return slot.get();
}

namespace kovhost {

KovMetaClass* FindClassMeta(const char* className) {
  auto it = Tables().classes.find(className ? className : "");
  return it == Tables().classes.end() ? nullptr : it->second.get();
}

// Answers a copy, so a creator run by QueryInterface may declare further extensions while the
// caller walks the list.
std::vector<const KovMetaClass*> ExtensionsOf(const char* lateType) {
  auto it = Tables().extensions.find(lateType ? lateType : "");
  return it == Tables().extensions.end() ? std::vector<const KovMetaClass*>{} : it->second;
}

}  // namespace kovhost

std::string KovDescribeValue(const KovMetaClass& meta) {
  return meta.GetClassName();
}
