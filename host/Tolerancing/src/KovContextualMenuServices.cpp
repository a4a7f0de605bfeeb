// The tolerancing product's contextual-menu services (component 62), which say whether menus come
// from the browser's headers, and the browser-header services that then fill a menu: with the
// browser's own two entries, which start headers the stand-in does not declare.
#include "KovCmdContainer.h"
#include "KovIPyxContextualMenuServices.h"
#include "KovITPSBrowserHeaderServices.h"
#include "KovInstantiateComponent.h"
#include "KovSettingRepository.h"

namespace kovhost {
namespace {

class ContextualMenuServices : public virtual KovBaseUnknown,
                               public Host<KovIPyxContextualMenuServices> {
 public:
  static constexpr const char* kRepository = "KovPyxContextualMenuServices";
  unsigned char Host_UseBrowserHeaderMenu() override {
    KovSettingRepository* repo = KovSettingRepository::GetRepository(kRepository);
    unsigned char value = 0;
    if (!repo || repo->ReadSetting("BrowserHeaderMenu", &value, 1) != 1) return 0;
    return value ? 1 : 0;
  }
};

class BrowserHeaderServices : public virtual KovBaseUnknown,
                              public Host<KovITPSBrowserHeaderServices> {
 public:
  static constexpr const char* kName = "KovTPSBrowserHeaderServices";
  HRESULT Host_FillContextualMenu(KovCmdContainer* menu, KovBaseUnknown*) override {
    if (!menu) return E_INVALIDARG;
    // Filled each time the menu opens: an entry there already stays as it is.
    CallScope hostOnly;
    for (const char* name : {"KovBrwCenterGraphHdr", "KovBrwHideShowHdr"}) {
      if (menu->GetChild(name)) continue;
      KovVar<KovCmdStarter> entry;
      entry.Attach(new KovCmdStarter(name, 2));
      if (!entry) return E_OUTOFMEMORY;
      menu->AddChild(entry.Get());
    }
    return S_OK;
  }
};

KOV_NUMBERED_COMPONENT(Pyx, KovPyxComponent_ContextualMenu, ContextualMenuServices)
KOV_NAMED_COMPONENT(BrowserHeaderServices::kName, BrowserHeaderServices)

}  // namespace
}  // namespace kovhost
