// The host's link objects: what a leader end or an annotation's position is linked to.
#pragma once

#include "KovIDrwLinkInfo.h"

namespace kovhost {

// A link with real state: what it points at and its point. The element object of an element is
// the element itself; the linked object is the element unless one is given. As extremity
// information its mode is the one given (1 unless told otherwise).
class KOVHOST_API LinkInfo : public virtual KovBaseUnknown,
                             public Host<KovIDrwLinkInfo>,
                             public Host<KovIDrwLeaderExtremityInfo> {
  KOV_DECLARE_CLASS(LinkInfo)
 public:
  explicit LinkInfo(KovBaseUnknown* element = nullptr, KovBaseUnknown* linkedObject = nullptr);
  HRESULT Host_GetElement(KovBaseUnknown** element) override;
  HRESULT Host_GetElementObject(KovBaseUnknown* element, KovBaseUnknown** object) override;
  HRESULT Host_GetLinkedObject(KovBaseUnknown** object) override;
  HRESULT Host_SetElement(KovBaseUnknown* element, int, int) override;
  HRESULT Host_SetPoint(const KovMathPoint2D& point, int attach) override;
  HRESULT Host_GetPoint(KovMathPoint2D& point) override;
  HRESULT Host_GetMode(int& mode) override;
  void SetMode(int mode) { _mode = mode; }
  KovBaseUnknown* Element() const { return _element; }
  const KovMathPoint2D& Point() const { return _point; }
  bool Attached() const { return _attach; }

 private:
  KovVar<KovBaseUnknown> _element;
  KovVar<KovBaseUnknown> _linked;
  KovMathPoint2D _point;
  bool _attach = false;
  int _mode = 1;
};

}  // namespace kovhost
