// The classic toolkit's state in the open host instance: its windows (weakly held, oldest first)
// and the notices shown.
#pragma once

#include <string>
#include <vector>

#include "KovDlgNotify.h"
#include "KovHostInstance.h"
#include "KovVar.h"

namespace kovhost {

struct DialogState : InstanceState {
  std::vector<KovBaseUnknown_WR> windows;
  std::vector<ShownNotice> notices;
};

// Null when no instance is open or it is closing.
DialogState* Dialogs();
std::string Hex(unsigned long value);
std::string SensitivityWord(int sensitivity);

}  // namespace kovhost
