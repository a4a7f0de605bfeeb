// The manipulators the host shows on what is selected while no command runs: a dimension selected
// alone gets the dimension agent its view's context factory makes (operation 6, every part
// manipulable). The agent ends when the dimension leaves the selection or the model, or a command
// starts.
#pragma once

#include "KovHostExport.h"

class KovManipulatorAgent;

namespace kovhost {
// Brings the selection's manipulators up to date (the designer calls it after each action that
// may change the selection or the model, and after every action that leaves a command running).
KOVHOST_API void RefreshSelectionManipulators();
// The dimension agent shown on the selection, or null.
KOVHOST_API KovManipulatorAgent* SelectionDimensionAgent();
}  // namespace kovhost
