// The host's catalog services: one object per request, its mode journaled (the catalog of
// schemas does the writing itself on its commit).
#include "KovHostDispatch.h"
#include "PLMICLGCatalogServices.h"

namespace kovhost {
namespace {
class PLMCatalogServices : public virtual KovBaseUnknown, public Host<PLMICLGCatalogServices> {
 public:
  HRESULT Host_SetMode(int mode) override {
    _mode = mode;
    return S_OK;
  }

 private:
  int _mode = 1;
};
}  // namespace
}  // namespace kovhost

HRESULT PLMEGetCatalogServices(PLMICLGCatalogServices** services) {
  return kovhost::Dispatch<HRESULT, PLMICLGCatalogServices**>(
      nullptr, "PLMEGetCatalogServices", "",
      [&]() -> HRESULT {
        if (!services) return E_INVALIDARG;
        *services = new kovhost::PLMCatalogServices();
        return *services ? S_OK : E_OUTOFMEMORY;
      },
      services);
}
