// The 2D box proxy drawn in 3D.
#include "KovEDbc2DBoxManipulatableProxy3DGeoVisu.h"

#include "Kov2DTo3DRep.h"
#include "KovDbc2DBoxManipulatableProxy.h"
#include "KovHoxRegistration.h"
#include "KovI3DGeoVisu.h"
#include "KovSysDynamicCast.h"
#include "KovTPSCheck.h"

// Draws the 2D box of a manipulation proxy in 3D by wrapping its 2D representation in a plane.
// BuildRep takes the box from the base class and the plane from the proxy's root-to-plane
// transformation, which must be set before the drawing is built.
KOV_IMPLEMENT_CLASS_EX(KovEDbc2DBoxManipulatableProxy3DGeoVisu, KovBaseUnknown, 2,
                       "KovTPSAnnot2DBoxManipulatableProxy")

KOV_TIE_CREATOR(KovI3DGeoVisu, KovEDbc2DBoxManipulatableProxy3DGeoVisu)
KOV_INTERFACE_ENTRY(BoxProxyGeoVisu, KovEDbc2DBoxManipulatableProxy3DGeoVisu::MetaObject(),
                    KovI3DGeoVisu, CreateTIEKovI3DGeoVisuKovEDbc2DBoxManipulatableProxy3DGeoVisu);

namespace {
// The normalised image of an axis; a flattened one falls back to the first axis.
KovMathDirectionf MappedAxis(const KovMathTransformation& transformation,
                             const KovMathVector& axis) {
  // The image is scaled back to unit length: (0, 2, 0) becomes (0, 1, 0).
  KovMathVector image = transformation * axis;
  if (FAILED(image.Normalize())) return KovMathDirectionf(1.0f, 0.0f, 0.0f);
  return KovMathDirectionf(image);
}
}  // namespace

KovEDbc2DBoxManipulatableProxy3DGeoVisu::KovEDbc2DBoxManipulatableProxy3DGeoVisu()
    : KovDbc2DBoxManipulatableProxyVisuExt(IID_KovI3DGeoVisu) {}

KovEDbc2DBoxManipulatableProxy3DGeoVisu::~KovEDbc2DBoxManipulatableProxy3DGeoVisu() = default;

KovRep* KovEDbc2DBoxManipulatableProxy3DGeoVisu::BuildRep() {
  Kov2DRep* box = Build2DRep();
  auto* proxy = KovSysDynamicCast<KovDbc2DBoxManipulatableProxy>(GetExtendedObject());
  if (!KOV_CHECK_PTR(box) || !KOV_CHECK_PTR(proxy)) {
    // The box is still owned here, so it is destroyed when only the proxy is missing.
    if (box) box->Destroy();
    return Kov2DTo3DRep::CreateRep();
  }
  const KovMathTransformation& rootToPlane = proxy->GetRootToManipulatedObjectPlaneTransformation();
  // The origin is mapped as a point and so takes the translation; the axes are mapped as vectors
  // and only turn or stretch.
  const KovMathPointf origin(rootToPlane * KovMathPoint(0.0, 0.0, 0.0));
  const KovMathDirectionf first = MappedAxis(rootToPlane, KovMathVector(1.0, 0.0, 0.0));
  const KovMathDirectionf second = MappedAxis(rootToPlane, KovMathVector(0.0, 1.0, 0.0));
  Kov2DTo3DRep* rep = Kov2DTo3DRep::CreateRep(box, origin, first, second, 0);
  // The box passes to the 3D representation only if one was created.
  if (!rep) box->Destroy();
  return rep;
}
