// The annotation view as the support the host's change-view-support command works on: whether it
// may be changed, its reference, support, origin, normal, angle, name prefix, scale and kind. A
// data extension of "KovTPSView" (not of extraction views), offered through two TIE objects
// (KovIFwlChangeViewSupport and KovINuqChangeViewSupportObservable); the host's adapter base keeps
// the observers each setter notifies.
#pragma once

#include "KovFwlChangeViewSupportAdapter.h"
#include "KovMathPlane.h"

class KovITTRS;
class KovITPSView;

class KovETPSViewChangeViewSupport : public KovFwlChangeViewSupportAdapter {
  KOV_DECLARE_CLASS(KovETPSViewChangeViewSupport)
 public:
  // The status of a locked view's normal inversion and of operation 23: a success.
  static constexpr HRESULT LockedStatus = 0x40201;

  KovETPSViewChangeViewSupport();
  ~KovETPSViewChangeViewSupport() override;

  // The operations of KovIFwlChangeViewSupport in its order (13 and 17 are the base's).
  HRESULT IsModifiable(unsigned char* modifiable);
  HRESULT GetListOfTypesForSupport(KovListValKovString& types);
  HRESULT GetListOfTypesForReference(KovListValKovString& types);
  HRESULT HasReference(unsigned char* hasReference);
  HRESULT CheckReferencePath(KovPathElement* path);
  HRESULT CheckReferenceElement(const KovBaseUnknown_var& element);
  HRESULT GetReferenceTTRS(KovBaseUnknown_var& ttrs);
  HRESULT SetReference(KovPathElement* path, int unused);
  HRESULT SetSupport(const KovBaseUnknown_var& support,
                     const KovMathTransformation& transformation);
  HRESULT SetOrigin(const KovMathPoint& origin, const KovMathTransformation& transformation);
  HRESULT GetNormalInversion(unsigned char* inverted);
  HRESULT SetNormal(unsigned char* inverted);
  HRESULT Reserved14();
  HRESULT GetAngle(double* degrees);
  HRESULT SetAngle(double degrees);
  HRESULT GetPrefix(KovUnicodeString& prefix);
  HRESULT SetPrefix(KovPathElement* path, KovUnicodeString& prefix);
  HRESULT GetScale(double* scale);
  HRESULT SetScale(double scale);
  HRESULT GetViewKind(int* kind);
  HRESULT GetFixedZero(unsigned int* value);
  HRESULT Unsupported24();

 private:
  KovBaseUnknown* View() const { return ExtendedObject(); }
  HRESULT ViewPlane(KovMathPlane& plane);
  HRESULT ReferencePlane(KovMathPlane& plane);
  HRESULT AxisSystemPlane(KovITTRS* ttrs, KovMathPlane& plane);
  // The plane of the reference surface; a locked view rests on the axis system behind it.
  // `lenient`: a missing view model service counts as not locked and a failed plane query is
  // only logged.
  HRESULT SurfacePlane(KovITTRS* ttrs, KovITPSView* view, bool lenient, KovMathPlane& plane);
  HRESULT InversionAgainst(const KovBaseUnknown_var& reference, unsigned char& inverted);
  // The inversion as the view stands: against its reference when it has one, else its flag.
  unsigned char CurrentInversion();
  void UpdateFeature(KovBaseUnknown* object);
  HRESULT UpdateAnnotations();
  HRESULT RenameCapture(KovBaseUnknown* capture, const KovUnicodeString& name);
  HRESULT RenameSingleCapture(KovPathElement* path);
};
