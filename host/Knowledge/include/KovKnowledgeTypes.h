// The knowledge-type lookup by name. Every name resolves to a type of that name unless a test
// made it unresolvable; the answer is a new reference the caller releases.
#pragma once

#include <string>

#include "KovHostExport.h"
#include "KovIType.h"

class KOVHOST_API KovKnowledgeTypes {
 public:
  // S_OK and the type, or E_FAIL and null when the name does not resolve.
  static HRESULT FindTypeByName(const KovString& name, KovIType** type);
};

namespace kovhost {
// Makes one type name unresolvable in the open instance (or resolvable again).
KOVHOST_API void MakeKnowledgeTypeUnresolvable(const std::string& name, bool unresolvable = true);
}  // namespace kovhost
