// The host's link objects: what a leader end or an annotation's position is linked to.
#pragma once

#include "KovIDrwLinkInfo.h"
#include "KovITPSSubscriber.h"

namespace kovhost {

// A link with real state: what it points at and its point. The element object of an element is
// the element itself; the linked object is the element unless one is given. As extremity
// information its mode is the one given (1 unless told otherwise). Made by a leader's
// associativity manager it is an associative position or orientation (it answers that kind
// only), can be subscribed, and points at its element without owning it (two annotations may
// be linked to each other).
class KOVHOST_API LinkInfo : public virtual KovBaseUnknown,
                             public Host<KovIDrwLinkInfo>,
                             public Host<KovIDrwLeaderExtremityInfo>,
                             public Host<KovIDrwAssociativePosition>,
                             public Host<KovIDrwAssociativeOrientation>,
                             public Host<KovITPSSubscriber> {
  KOV_DECLARE_CLASS(LinkInfo)
 public:
  explicit LinkInfo(KovBaseUnknown* element = nullptr, KovBaseUnknown* linkedObject = nullptr);
  HRESULT Host_GetElement(KovBaseUnknown** element) override;
  HRESULT Host_GetElementObject(KovBaseUnknown* element, KovBaseUnknown** object) override;
  HRESULT Host_GetLinkedObject(KovBaseUnknown** object) override;
  HRESULT Host_SetElement(KovBaseUnknown* element, int, int) override;
  HRESULT Host_SetPoint(const KovMathPoint2D& point, int attach) override;
  HRESULT Host_GetPoint(KovMathPoint2D& point) override;
  // S_OK while what it points at is there, E_FAIL once it is gone.
  HRESULT Host_CheckLink() override { return Element() ? S_OK : E_FAIL; }
  HRESULT Host_GetMode(int& mode) override;
  HRESULT Host_Subscribe() override;
  HRESULT Host_Unsubscribe() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;
  void SetMode(int mode) { _mode = mode; }
  enum class Kind { Plain, Position, Orientation };
  void SetKind(Kind kind) { _kind = kind; }
  Kind GetKind() const { return _kind; }
  bool Subscribed() const { return _subscribed; }
  KovBaseUnknown* Element() const { return _element ? _element.Get() : _pointedAt.Get(); }
  // An element of the model the link points at without owning it.
  void PointAt(KovBaseUnknown* element) {
    _element = nullptr;
    _pointedAt = element;
  }
  const KovMathPoint2D& Point() const { return _point; }
  bool Attached() const { return _attach; }

 private:
  KovVar<KovBaseUnknown> _element;
  KovVar<KovBaseUnknown> _linked;
  KovBaseUnknown_WR _pointedAt;
  KovMathPoint2D _point;
  bool _attach = false;
  int _mode = 1;
  Kind _kind = Kind::Plain;
  bool _subscribed = false;
};

}  // namespace kovhost
