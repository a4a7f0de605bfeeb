// The ISO drafting model drawn in 3D.
#include "KovEKovDbcModelForISO3DGeoVisu.h"

#include "Kov2DTo3DRep.h"
#include "Kov3DBagRep.h"
#include "KovDbcModelForISO.h"
#include "KovDbiAssemblyToolbox.h"
#include "KovHoxRegistration.h"
#include "KovI2DGeoVisu.h"
#include "KovI3DGeoVisu.h"
#include "KovIDbcPlane.h"
#include "KovPathElement.h"
#include "KovSysDynamicCast.h"
#include "KovTPSCheck.h"

// Builds the 3D representation of an ISO drafting model by wrapping the one its 2D visualisation
// makes. BuildRep filters on the visualisation context, wraps the 2D representation into a bag,
// and has PlaceInPlane set the bag's matrix from the model's transformation path. The class keeps
// no state of its own between calls.
KOV_IMPLEMENT_CLASS_EX(KovEKovDbcModelForISO3DGeoVisu, KovExtIVisu, 2, "KovDbcModelForISO")

KOV_TIE_CREATOR(KovI3DGeoVisu, KovEKovDbcModelForISO3DGeoVisu)
KOV_INTERFACE_ENTRY(ModelForISOGeoVisu, KovEKovDbcModelForISO3DGeoVisu::MetaObject(), KovI3DGeoVisu,
                    CreateTIEKovI3DGeoVisuKovEKovDbcModelForISO3DGeoVisu);

namespace {

// A bit tested within the visualisation context, not a value to compare: a context of 5 passes, 3
// does not.
constexpr int kVisuIn3D = 4;

// Places the bag in the plane of the model's transformation path, carried into the context.
void PlaceInPlane(Kov3DBagRep& bag, KovPathElement& path) {
  KovMathTransformation partToContext;
  KovDbiAssemblyToolbox::GetMechPartToContextTransfo(&path, partToContext);
  // The first element from the root that answers KovIDbcPlane.
  KovIDbcPlane_var planeElement;
  for (int i = 0; i < path.GetSize() && !planeElement; ++i)
    planeElement = KovIDbcPlane_var(path[i]);
  if (!KOV_CHECK_PTR_D(planeElement.Get(), "no plane in the transformation path")) return;
  KovMathPlane plane;
  planeElement->GetPlane(plane);
  // The plane is moved into the context before its axes are read, so the matrix needs no further
  // transformation.
  plane = partToContext * plane;
  KovMathVector first = plane.GetFirstDirection(), second = plane.GetSecondDirection();
  // Taken before the directions are normalized, so it needs its own normalization: (2,0,0) and
  // (0,3,0) give (0,0,6), then (0,0,1).
  KovMathVector normal = first ^ second;
  // Parallel directions would give a matrix of NaNs: the bag then stays where it is.
  if (!KOV_CHECK_D(SUCCEEDED(first.Normalize()) && SUCCEEDED(second.Normalize()) &&
                       SUCCEEDED(normal.Normalize()),
                   "degenerate plane"))
    return;
  const KovMathPoint& origin = plane.GetOrigin();
  const KovMathVector origin3(origin.GetX(), origin.GetY(), origin.GetZ());
  // The columns are the two plane directions, the normal and the origin, and the last row is 0 0 0
  // 1. An origin of (10,20,30) therefore fills the top of the last column.
  const KovMathVector* columns[4] = {&first, &second, &normal, &origin3};
  Kov4x4Matrix matrix;
  for (int c = 0; c < 4; ++c) {
    matrix.Set(0, c, static_cast<float>(columns[c]->GetX()));
    matrix.Set(1, c, static_cast<float>(columns[c]->GetY()));
    matrix.Set(2, c, static_cast<float>(columns[c]->GetZ()));
    matrix.Set(3, c, c == 3 ? 1.0f : 0.0f);
  }
  bag.SetMatrix(matrix);
}

}  // namespace

KovEKovDbcModelForISO3DGeoVisu::KovEKovDbcModelForISO3DGeoVisu() : KovExtIVisu(IID_KovI3DGeoVisu) {}

KovEKovDbcModelForISO3DGeoVisu::~KovEKovDbcModelForISO3DGeoVisu() = default;

// Null means there is nothing to draw in 3D or the object is of another type; once the bag exists,
// a later failure returns it empty instead.
KovRep* KovEKovDbcModelForISO3DGeoVisu::BuildRep() {
  auto* model = KovSysDynamicCast<KovDbcModelForISO>(GetExtendedObject());
  if (!KOV_CHECK_PTR(model)) return nullptr;
  if (!(model->GetVisuContext() & kVisuIn3D)) return nullptr;
  auto* bag = new Kov3DBagRep();
  if (!KOV_CHECK_PTR(bag)) return nullptr;

  KovI2DGeoVisu_var visu(model);
  KovRep* built = visu ? visu->BuildRep() : nullptr;
  // The uncast pointer is kept so that a representation of another kind can still be destroyed.
  auto* rep2D = dynamic_cast<Kov2DRep*>(built);
  if (!KOV_CHECK_PTR_D(rep2D, "no 2D representation")) {
    if (built) built->Destroy();
    return bag;
  }
  Kov2DTo3DRep* wrap = Kov2DTo3DRep::CreateRep(rep2D, KovMathPointf(0.0f, 0.0f, 0.0f),
                                               KovMathDirectionf(1.0f, 0.0f, 0.0f),
                                               KovMathDirectionf(0.0f, 1.0f, 0.0f), 0);
  if (!KOV_CHECK_PTR(wrap)) {
    // Without a wrapper nothing has taken over the 2D representation, so it is destroyed here.
    rep2D->Destroy();
    return bag;
  }
  wrap->SetAlwaysOnTop(1);
  wrap->SetConstantSize(1);
  bag->AddChild(wrap);

  // A model without a transformation path keeps its drawing in the bag, with no matrix set.
  if (KovPathElement* path = model->GetTransfoPath()) PlaceInPlane(*bag, *path);
  return bag;
}

// Accepts any change without touching the existing representation.
HRESULT KovEKovDbcModelForISO3DGeoVisu::ModifyRep(KovBaseUnknown*) {
  return S_OK;
}
