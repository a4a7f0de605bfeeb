// The canonical form of a surface: the stand-in's surfaces are already canonical (a planar face
// is a plane, a cylindrical face a cylinder), so each is its own.
#include "KovTTRSServices.h"

KOV_HOST_STATICS_DEFINE(KovTTRSServices)

HRESULT KovTTRSServices::Host_CreateCanonicalSurface(KovSurface* surface, KovSurface*& canonical,
                                                     void*) {
  canonical = nullptr;
  if (!surface) return E_INVALIDARG;
  canonical = surface;
  canonical->AddRef();
  return S_OK;
}
