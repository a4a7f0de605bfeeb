// Constructed geometries and the TTRS made on them.
#include "KovConstructedGeometry.h"

#include "KovObjectList.h"
#include "KovTTRS.h"

namespace kovhost {

// Collects TTRS objects through AddTTRS, which ignores null, and hands them out in the order
// added, as a new list per call that may be empty.
KOV_IMPLEMENT_CLASS(ConstructedGeometry, ModelObject)

HRESULT ConstructedGeometry::Host_GetTTRS(KovITTRSList** list) {
  if (!list) return E_INVALIDARG;
  auto* made = new TTRSList();
  if (!made) return E_OUTOFMEMORY;
  for (auto& ttrs : _ttrs) made->Append(ttrs.Get());
  *list = made;
  return S_OK;
}

void ConstructedGeometry::AddTTRS(TTRS* ttrs) {
  if (ttrs) _ttrs.emplace_back(ttrs);
}

}  // namespace kovhost
