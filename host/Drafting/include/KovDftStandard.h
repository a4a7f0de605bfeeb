// A drafting standard of the stand-in, by name: what annotation sets and their annotations answer
// through KovIDftElementWithStandard ("ISO" unless the set says another, keys::Standard).
#pragma once

#include <string>

#include "KovHostExport.h"
#include "KovIDftStandard.h"

namespace kovhost {
// A new standard of that name, one reference for the caller.
KOVHOST_API KovIDftStandard* NewDraftingStandard(const std::string& name);
}  // namespace kovhost
