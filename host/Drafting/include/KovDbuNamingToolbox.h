// Correction of the names of model objects. A name is corrected when it holds "/" (each becomes
// "_") or when another object of the same kind under the same owner already has it (".2", ".3"
// ... is appended, the first that no such sibling has). CorrectViewName corrects the name of the
// view at the leaf of the path (its "Prefix" parameter with it) and answers 1 when it had to, 0
// when the name stood, -1 without a model object at the leaf. RetrieveCorrectedName corrects the
// given name as a name of the object at the leaf of the path (answers 1 when it changed it, 0
// when not, -1 without such an object); the object itself is not renamed.
#pragma once

#include <string>

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovPathElement.h"
#include "KovUnicodeString.h"

#define KovDbuNamingToolbox_STATICS(X, C)       \
  X(C, int, CorrectViewName, (KovPathElement*)) \
  X(C, int, RetrieveCorrectedName, (KovUnicodeString&, KovPathElement*))

class KOVHOST_API KovDbuNamingToolbox {
 public:
  KOV_HOST_STATICS(KovDbuNamingToolbox)
};

namespace kovhost {
class ModelObject;
// The rule above, for a name the object would take.
KOVHOST_API std::string CorrectedName(const ModelObject* object, const std::string& name);
}  // namespace kovhost
