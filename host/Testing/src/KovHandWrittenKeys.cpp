// The keys of the host operations still journaled by hand (HostCall), so that scripts may answer
// them until they are declared in their class's list, which registers them itself.
#include "KovInterfaceRegistry.h"

namespace {
const bool kHandWrittenKeys [[maybe_unused]] =
    kovhost::RegisterOperationKeys("KovApplicationFrame", "GetFrame,") &&
    kovhost::RegisterOperationKeys("KovDbc2DBoxManipulatableProxyVisuExt", "Build2DRep,") &&
    kovhost::RegisterOperationKeys("KovDbcAnnotPositionMng", "GetResult,Run,") &&
    kovhost::RegisterOperationKeys("KovDbcSettingsToolbox", "ReadHandleTransparency,") &&
    kovhost::RegisterOperationKeys("KovDbiAssemblyToolbox", "GetMechPartToContextTransfo,") &&
    kovhost::RegisterOperationKeys("KovDlgNotify", "DisplayBlocked,") &&
    kovhost::RegisterOperationKeys("KovExtAnnotManipAgent", "GetNearestLdrAnchorLoc,IsManipulatorVisible,SnapForHotPoints,") &&
    kovhost::RegisterOperationKeys("KovFrmEditor", "GetCurrentEditor,") &&
    kovhost::RegisterOperationKeys("KovPLMUIBasicServices", "GetPLMChooserFactory,");
}  // namespace
