// The knowledge-type lookup by name. Every name resolves to a type of that name unless a test
// made it unresolvable; the answer is a new reference the caller releases.
#pragma once

#include <string>

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovIType.h"

// FindTypeByName answers S_OK and the type, or E_FAIL and null when the name does not resolve.
#define KovKnowledgeTypes_STATICS(X, C) \
  X(C, HRESULT, FindTypeByName, (const KovString&, KovIType**))
class KOVHOST_API KovKnowledgeTypes {
 public:
  KOV_HOST_STATICS(KovKnowledgeTypes)
};

namespace kovhost {
// Makes one type name unresolvable in the open instance (or resolvable again).
KOVHOST_API void MakeKnowledgeTypeUnresolvable(const std::string& name, bool unresolvable = true);
}  // namespace kovhost
