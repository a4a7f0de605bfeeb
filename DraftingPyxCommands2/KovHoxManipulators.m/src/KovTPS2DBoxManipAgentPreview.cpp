// The box agent's preview and its 3D drawing on the annotation plane.
#include "KovTPS2DBoxManipAgentPreview.h"

#include "Kov2DTo3DRep.h"
#include "KovHoxRegistration.h"
#include "KovI3DGeoVisu.h"
#include "KovSysDynamicCast.h"
#include "KovTPSCheck.h"

// Gives the box preview its own type and ties to that type an extension answering KovI3DGeoVisu.
// When a representation is asked for, BuildRep takes the base's 2D drawing, reads the
// root-to-plane transformation from the extended preview and lays the drawing on the carried
// origin and axes. The transformation is read at each build, so a plane that has moved shows at
// the next one.
KOV_IMPLEMENT_CLASS_EX(KovTPS2DBoxManipAgentPreview, KovDbc2DBoxManipAgentPreview, 1,
                       "KovTPS2DBoxManipAgentPreview")
KOV_IMPLEMENT_CLASS_EX(KovEDbc2DBoxManipAgentPreview3DGeoVisu, KovBaseUnknown, 2,
                       "KovTPS2DBoxManipAgentPreview")

KOV_TIE_CREATOR(KovI3DGeoVisu, KovEDbc2DBoxManipAgentPreview3DGeoVisu)
KOV_INTERFACE_ENTRY(BoxPreviewGeoVisu, KovEDbc2DBoxManipAgentPreview3DGeoVisu::MetaObject(),
                    KovI3DGeoVisu, CreateTIEKovI3DGeoVisuKovEDbc2DBoxManipAgentPreview3DGeoVisu);

KovTPS2DBoxManipAgentPreview::KovTPS2DBoxManipAgentPreview(KovPathElement* path,
                                                           KovI2DBoxManipulatable* box)
    : KovDbc2DBoxManipAgentPreview(path, box) {}
KovTPS2DBoxManipAgentPreview::~KovTPS2DBoxManipAgentPreview() = default;

namespace {
// The normalised image of an axis. A plane flattened to a line or a point would give a zero
// axis, which no representation can be laid on: it falls back to the first axis.
KovMathDirectionf PreviewAxis(const KovMathTransformation& transformation,
                              const KovMathVector& axis) {
  // The transformation may scale the axis, so its image is brought back to unit length: an image
  // of (0, 2, 0) becomes (0, 1, 0).
  KovMathVector image = transformation * axis;
  if (FAILED(image.Normalize())) return KovMathDirectionf(1.0f, 0.0f, 0.0f);
  return KovMathDirectionf(image);
}
}  // namespace

KovEDbc2DBoxManipAgentPreview3DGeoVisu::KovEDbc2DBoxManipAgentPreview3DGeoVisu()
    : KovDbc2DBoxManipAgentPreviewVisuExt(IID_KovI3DGeoVisu) {}
KovEDbc2DBoxManipAgentPreview3DGeoVisu::~KovEDbc2DBoxManipAgentPreview3DGeoVisu() = default;

KovRep* KovEDbc2DBoxManipAgentPreview3DGeoVisu::BuildRep() {
  Kov2DRep* flat = Build2DRep();
  // With nothing to draw, the caller still gets an empty representation, not null.
  if (!KOV_CHECK_PTR(flat)) return Kov2DTo3DRep::CreateRep();
  auto* preview = KovSysDynamicCast<KovDbc2DBoxManipAgentPreview>(GetExtendedObject());
  if (!KOV_CHECK_PTR(preview)) {
    // The 2D drawing still belongs to this method until CreateRep has taken it, so the ways out
    // before that must destroy it.
    flat->Destroy();
    return Kov2DTo3DRep::CreateRep();
  }
  const KovMathTransformation rootToPlane =
      preview->GetRootToManipulatedObjectPlaneTransformation();
  const KovMathPointf origin(rootToPlane * KovMathPoint(0.0, 0.0, 0.0));
  Kov2DTo3DRep* rep =
      Kov2DTo3DRep::CreateRep(flat, origin, PreviewAxis(rootToPlane, KovMathVector(1.0, 0.0, 0.0)),
                              PreviewAxis(rootToPlane, KovMathVector(0.0, 1.0, 0.0)), 0);
  if (!KOV_CHECK_PTR(rep)) {
    flat->Destroy();
    return nullptr;
  }
  // The preview is drawn over the geometry around it and keeps its size on screen when the view is
  // zoomed.
  rep->SetAlwaysOnTop(1);
  rep->SetConstantSize(1);
  return rep;
}
