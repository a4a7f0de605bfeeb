// The visualisation's interfaces and toolboxes.
#include "KovDfsVisuEventsToolbox.h"
#include "KovHostInterface.h"
#include "KovIModelEvents.h"

HRESULT KovDfsVisuEventsToolbox::DispatchModify(KovBaseUnknown* object) {
  kovhost::HostCall call(nullptr, "KovDfsVisuEventsToolbox", "DispatchModify", object);
  return call.Answer() ? call.Return<HRESULT>() : S_OK;
}
