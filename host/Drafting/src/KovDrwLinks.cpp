// Links of leader ends and of annotation positions, with real state.
#include "KovIDrwLinkInfo.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(LinkInfo, KovBaseUnknown)

namespace {
HRESULT Give(KovBaseUnknown* object, KovBaseUnknown** out) {
  if (!out) return E_INVALIDARG;
  *out = object;
  if (!object) return E_FAIL;
  object->AddRef();
  return S_OK;
}
}  // namespace

LinkInfo::LinkInfo(KovBaseUnknown* element, KovBaseUnknown* linkedObject) : _element(element), _linked(linkedObject) {}

HRESULT LinkInfo::Host_GetElement(KovBaseUnknown** element) { return Give(_element, element); }
HRESULT LinkInfo::Host_GetElementObject(KovBaseUnknown* element, KovBaseUnknown** object) {
  return Give(element, object);
}
HRESULT LinkInfo::Host_GetLinkedObject(KovBaseUnknown** object) { return Give(_linked ? _linked : _element, object); }
HRESULT LinkInfo::Host_SetElement(KovBaseUnknown* element, int, int) {
  _element = element;
  return S_OK;
}
HRESULT LinkInfo::Host_SetPoint(const KovMathPoint2D& point, int attach) {
  _point = point;
  _attach = attach != 0;
  return S_OK;
}
HRESULT LinkInfo::Host_GetPoint(KovMathPoint2D& point) {
  point = _point;
  return S_OK;
}
HRESULT LinkInfo::Host_GetMode(int& mode) {
  mode = _mode;
  return S_OK;
}

}  // namespace kovhost
