// Links of leader ends and of annotation positions, with real state.
#include "KovIDrwLinkInfo.h"
#include "KovLinkInfo.h"

namespace kovhost {

// Keeps the state of one link: an element, an optional linked object, a point with its attach
// flag, and a subscription flag. The setters only store values, and the link's kind decides which
// associative interface a caller can obtain from it.
KOV_IMPLEMENT_CLASS(LinkInfo, KovBaseUnknown)

LinkInfo::LinkInfo(KovBaseUnknown* element, KovBaseUnknown* linkedObject)
    : _element(element), _linked(linkedObject) {}

HRESULT LinkInfo::Host_GetElement(KovBaseUnknown** element) {
  return kovhost::HandOut(Element(), element);
}
// Hands back the element passed in, without consulting the link's own state.
HRESULT LinkInfo::Host_GetElementObject(KovBaseUnknown* element, KovBaseUnknown** object) {
  return kovhost::HandOut(element, object);
}
// Without a separate linked object, the element itself counts as the linked one.
HRESULT LinkInfo::Host_GetLinkedObject(KovBaseUnknown** object) {
  return kovhost::HandOut(_linked ? _linked.Get() : Element(), object);
}
HRESULT LinkInfo::Host_SetElement(KovBaseUnknown* element, int, int) {
  _element = element;
  // What was pointed at belonged to the previous element, so it is dropped with it.
  _pointedAt = nullptr;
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
HRESULT LinkInfo::Host_Subscribe() {
  _subscribed = true;
  return S_OK;
}
HRESULT LinkInfo::Host_Unsubscribe() {
  _subscribed = false;
  return S_OK;
}

// A link of kind Position asked for the orientation interface answers E_NOINTERFACE with a null
// result; other identifiers go to the base class.
HRESULT LinkInfo::QueryInterface(const IID& iid, void** out) {
  // An associative link is of one kind; a plain link is of neither.
  const bool position = iid == IID_KovIDrwAssociativePosition;
  const bool orientation = iid == IID_KovIDrwAssociativeOrientation;
  if ((position && _kind != Kind::Position) || (orientation && _kind != Kind::Orientation)) {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  return KovBaseUnknown::QueryInterface(iid, out);
}

}  // namespace kovhost
