// How often each interface entry and named creator of the class dictionary made an object,
// process-wide: the random designer checks with it that every extension the library registers
// was reached by its episodes, not only registered.
#pragma once

#include <string>

#include "KovHostExport.h"

namespace kovhost {

struct DictionaryEntry;

// Counts one object made by an interface entry.
KOVHOST_API void NoteInterfaceEntryUse(const DictionaryEntry& entry);
// The objects the entry of that name ("Class/Interface", or a named creator's name) made so far.
KOVHOST_API long DictionaryEntryUses(const std::string& name);

}  // namespace kovhost
