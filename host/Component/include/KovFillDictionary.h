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
// What a command factory reads its untyped argument as. The dictionary keeps it beside the
// factory so that the host hands each factory only what it reads: a text (a KovString, as the
// command headers pass their argument) unless the registration says otherwise. Null is always
// allowed: a command started without argument.
enum class KovFactoryArgument {
  Text,    // const KovString*
  Int,     // const int* (a mode or a number)
  Path,    // KovPathElement*
  Object,  // KovBaseUnknown* (the object the path ends at)
};
// The creator of an interface object for an object (a TIE or a BOA): answers it with one
// reference, or null.
using KovInterfaceCreator = KovBaseUnknown* (*)(KovBaseUnknown* object);
// A named creator: answers a new component.
using KovNamedCreator = KovBaseUnknown* (*)();

class KOVHOST_API KovFillDictionary {
 public:
  // Command entry; its factory reads its argument as `argument` says.
  KovFillDictionary(const char* className, KovCommandFactory factory,
                    KovFactoryArgument argument = KovFactoryArgument::Text);
  // Interface entry; the last two arguments are always null and 1.
  KovFillDictionary(const KovMetaClass* classMeta, const KovMetaClass* interfaceMeta,
                    KovInterfaceCreator creator, void* reserved, int flag);
  // Named creator; answers 1.
  static int RegisterFunctionCreation(const char* name, KovNamedCreator creator);
};

namespace kovhost {

struct KOVHOST_API DictionaryEntry {
  enum Kind { Command, Interface, NamedCreator } kind = Command;
  std::string name;  // command or creator name; for an interface entry "Class/Interface"
  KovCommandFactory factory = nullptr;
  KovFactoryArgument argument = KovFactoryArgument::Text;
  const KovMetaClass* classMeta = nullptr;
  const KovMetaClass* interfaceMeta = nullptr;
  KovInterfaceCreator creator = nullptr;
  KovNamedCreator namedCreator = nullptr;
  void* reserved = nullptr;  // an interface entry's last two arguments, as it passed them
  int flag = 0;
  // The objects an interface entry made, the times a named creator was asked for (see
  // KovDictionaryUses.h).
  mutable long uses = 0;
};

// The entries in registration order (process-wide).
KOVHOST_API const std::vector<DictionaryEntry>& DictionaryEntries();
KOVHOST_API KovCommandFactory FindCommandFactory(const char* className);
// The command entry of a class, or null.
KOVHOST_API const DictionaryEntry* FindCommandEntry(const char* className);
// "a text", "a number", "a path", "an object": what a factory's argument is, for messages.
KOVHOST_API const char* DescribeFactoryArgument(KovFactoryArgument argument);
// The interface entry of a class for an interface, or null; its creator.
KOVHOST_API const DictionaryEntry* FindInterfaceEntry(const KovMetaClass* classMeta,
                                                      const IID& iid);
KOVHOST_API KovInterfaceCreator FindInterfaceCreator(const KovMetaClass* classMeta, const IID& iid);
KOVHOST_API KovNamedCreator FindNamedCreator(const char* name);
// Creates a command by its class name with the caller's argument (null when unknown or when the
// factory answers null).
KOVHOST_API KovBaseUnknown* CreateByName(const char* className, void* argument);

}  // namespace kovhost
