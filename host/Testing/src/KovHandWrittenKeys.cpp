// The keys of the host operations still journaled by hand (HostCall), so that scripts may answer
// them until they are declared in their class's list, which registers them itself.
#include "KovInterfaceRegistry.h"

namespace {
const bool kHandWrittenKeys [[maybe_unused]] =
    kovhost::RegisterOperationKeys("KovZuhEditorToolbox", "RetrieveOrCreateSet,") &&
    kovhost::RegisterOperationKeys("KovZuhViewCreationToolbox", "ActivateView,CreateView,");
}  // namespace
