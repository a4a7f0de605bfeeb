// The base of a view's change-view-support extension: it keeps the observers of the view (not
// held: one that goes away is forgotten) and announces each change to them, in the order they
// came, through the seven Fire operations. It also answers the two operations of the protocol that
// every view answers alike: the interfaces an orientation reference may answer (toleranced
// surfaces) and whether an object answers one of them; views are associative, and GetToto
// answers 0.
#pragma once

#include <vector>

#include "KovIFwlChangeViewSupport.h"
#include "KovMetaClass.h"

#define KovFwlChangeViewSupportAdapter_METHODS(X, C)                        \
  X(C, PLAIN, HRESULT, AddObserver, (KovINuqChangeViewSupportObserver*))    \
  X(C, PLAIN, HRESULT, RemoveObserver, (KovINuqChangeViewSupportObserver*)) \
  X(C, PLAIN, void, FireReferenceModified, ())                              \
  X(C, PLAIN, void, FireSupportModified, ())                                \
  X(C, PLAIN, void, FireOriginModified, ())                                 \
  X(C, PLAIN, void, FireNormalModified, ())                                 \
  X(C, PLAIN, void, FireAngleModified, ())                                  \
  X(C, PLAIN, void, FirePrefixModified, ())                                 \
  X(C, PLAIN, void, FireScaleOrRatioModified, ())                           \
  X(C, PLAIN, HRESULT, GetListOfIIDForOrientation, (KovListValKovString&))  \
  X(C, PLAIN, HRESULT, IsObjectTypeValidForOrientationReference,            \
    (const KovBaseUnknown_var&, unsigned char*))                            \
  X(C, PLAIN, HRESULT, IsAssociative, (unsigned char*))                     \
  X(C, PLAIN, HRESULT, GetToto, (int*))

class KOVHOST_API KovFwlChangeViewSupportAdapter : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovFwlChangeViewSupportAdapter)
 public:
  KOV_HOST_METHODS(KovFwlChangeViewSupportAdapter)
  KovFwlChangeViewSupportAdapter();
  ~KovFwlChangeViewSupportAdapter() override;

  int ObserverCount() const;

 private:
  void Announce(int event);
  std::vector<KovBaseUnknown_WR> _observers;
};
