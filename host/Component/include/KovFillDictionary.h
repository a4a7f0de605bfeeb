// The class dictionary. Each registration object of the library is a file-scope KovFillDictionary
// whose construction registers one entry: a command (name and factory), an interface entry (the
// implementing class's meta-object, the interface's meta-object and the creator of the TIE or BOA
// object), or a named creator. The dictionary keeps its entries in registration order.
#pragma once

#include <string>
#include <vector>

#include "KovHostExport.h"
#include "KovMetaClass.h"

class KovBaseUnknown;

// A command factory: `fctCreate<Class>(argument)`; answers null when the allocation fails.
using KovCommandFactory = KovBaseUnknown* (*)(void* argument);
// The creator of an interface object for an object (a TIE or a BOA): answers it with one
// reference, or null.
using KovInterfaceCreator = KovBaseUnknown* (*)(KovBaseUnknown* object);
// A named creator: answers a new component.
using KovNamedCreator = KovBaseUnknown* (*)();

class KOVHOST_API KovFillDictionary {
 public:
  // Command entry.
  KovFillDictionary(const char* className, KovCommandFactory factory);
  // Interface entry; the last two arguments are always null and 1.
  KovFillDictionary(const KovMetaClass* classMeta, const KovMetaClass* interfaceMeta, KovInterfaceCreator creator,
                    void* reserved, int flag);
  // Named creator; answers 1.
  static int RegisterFunctionCreation(const char* name, KovNamedCreator creator);
};

namespace kovhost {

struct KOVHOST_API DictionaryEntry {
  enum Kind { Command, Interface, NamedCreator } kind = Command;
  std::string name;  // command or creator name; for an interface entry "Class/Interface"
  KovCommandFactory factory = nullptr;
  const KovMetaClass* classMeta = nullptr;
  const KovMetaClass* interfaceMeta = nullptr;
  KovInterfaceCreator creator = nullptr;
  KovNamedCreator namedCreator = nullptr;
};

// The entries in registration order (process-wide).
KOVHOST_API const std::vector<DictionaryEntry>& DictionaryEntries();
KOVHOST_API KovCommandFactory FindCommandFactory(const char* className);
KOVHOST_API KovInterfaceCreator FindInterfaceCreator(const KovMetaClass* classMeta, const IID& iid);
KOVHOST_API KovNamedCreator FindNamedCreator(const char* name);
// Creates a command by its class name with the caller's argument (null when unknown or when the
// factory answers null).
KOVHOST_API KovBaseUnknown* CreateByName(const char* className, void* argument);

}  // namespace kovhost
