// The canonical form of a surface: the stand-in's surfaces are already canonical (a planar face
// is a plane, a cylindrical face a cylinder), so each is its own.
#include "KovTTRSServices.h"

HRESULT KovTTRSServices::CreateCanonicalSurface(KovSurface* surface, KovSurface*& canonical, void* options) {
  kovhost::HostCall call(nullptr, "KovTTRSServices", "CreateCanonicalSurface", surface, "&", options ? "ptr" : "null");
  canonical = nullptr;
  if (call.Answer()) return call.Return<HRESULT>();
  if (!surface) return E_INVALIDARG;
  canonical = surface;
  canonical->AddRef();
  return S_OK;
}
