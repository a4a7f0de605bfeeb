// Offsets taken from a picked dimension or roughness: where the designer hit the picked annotation
// (inside its box, on a dimension's dimension line, near one of its extension lines) becomes the
// flag `_pickInsideAnnot`, the host projecting mode the links are made with and, for a roughness
// placed on a dimension, an anchor brought onto the line it belongs to.
#include "KovDibTolerances.h"
#include "KovHoxReferences.h"
#include "KovIDrwDimDimension.h"
#include "KovIPyxDrawable.h"
#include "KovITPS.h"
#include "KovITPSComponent.h"
#include "KovITPSLeaderBuilder.h"
#include "KovMathBox2D.h"
#include "KovMathLine2D.h"
#include "KovMathPlane.h"
#include "KovMathPoint2D.h"
#include "KovMathTransformation.h"
#include "KovTPSCmdCreationBase.h"
#include "KovTPSUIResourcesServices.h"

namespace {

constexpr double kExtensionOnLine = 0.1;  // an extension line starting on the dimension line
constexpr double kOnDimensionLine = 3.5;  // a pick this close to the dimension line is on it
constexpr int kSquaredLengthTolerance = 3;
constexpr int kDistanceTolerance = 1;
constexpr int kNearExtensionLine = 3;
constexpr int kOnLine = 4;
constexpr int kDegenerate = 5;
constexpr int kRoughnessOnLine = 6;

// The ends of a dimension's dimension line; false (both (0, 0)) without one.
bool DimensionLineEnds(KovIDrwDimDimension* dimension, KovMathPoint2D& q1, KovMathPoint2D& q2,
                       bool* linear = nullptr) {
  q1 = q2 = KovMathPoint2D();
  if (linear) *linear = false;
  KovIDrwDimDimLine* line = nullptr;
  if (!dimension || FAILED(dimension->GetDimLine(&line)) || !line) return false;
  KovMathPoint2D value;
  const bool read = SUCCEEDED(line->GetLinePoints(q1, q2, value));
  if (linear) *linear = static_cast<bool>(KovIDrwDimDimensionLineLinear_var(line));
  line->Release();
  return read;
}

// The origins of a dimension's two extension lines; false (both (0, 0)) without them.
bool ExtensionOrigins(KovIDrwDimDimension* dimension, KovMathPoint2D& e1, KovMathPoint2D& e2) {
  e1 = e2 = KovMathPoint2D();
  KovIDrwDimExtensionLines* lines = nullptr;
  if (!dimension || FAILED(dimension->GetExtLines(&lines)) || !lines) return false;
  const bool read = SUCCEEDED(lines->GetExtLinePoints(e1, e2));
  lines->Release();
  return read;
}

KovMathPoint2D ProjectOnto(const KovMathLine2D& line, const KovMathPoint2D& point) {
  return line.EvalPoint(line.Project(point));
}

}  // namespace

HRESULT KovTPSCmdCreationBase::AnalyseTPSSelectedForOffset() {
  // A geometrical tolerance keeps what its pick says; every other kind does not.
  return KovITPSNonSemanticGDT_var(_tps) ? E_FAIL : S_OK;
}

bool KovTPSCmdCreationBase::PickPoint2D(KovMathPoint2D& point) {
  if (!_invTransformation || !_editorUIServices || !_selectedTPS) return false;
  KovIPyxDrawable_var drawable(_selectedTPS);
  KovMathPlane* plane = nullptr;
  if (!drawable || FAILED(drawable->GetPlane(&plane)) || !plane) {
    delete plane;
    return false;
  }
  point = _editorUIServices->Translate3DTo2DPoint(*_invTransformation * _pickPoint, *plane);
  delete plane;
  return true;
}

HRESULT KovTPSCmdCreationBase::AnalyseDrwDimensionForProjMode(KovAssProjectingMode& mode) {
  // 1.
  KovIDrwDimDimension_var dimension(_selectedTPS);
  if (!dimension) return E_FAIL;
  // 2. 3.
  KovMathPoint2D q1, q2, e1, e2;
  bool linear = false;
  DimensionLineEnds(dimension, q1, q2, &linear);
  if (!linear) return S_OK;
  ExtensionOrigins(dimension, e1, e2);
  // 4. An extension line starting on the dimension line: the lines cannot be told apart.
  if (e1.DistanceTo(q1) <= kExtensionOnLine) {
    mode = kOnLine;
    return S_OK;
  }
  // 5.
  const double tolerance = KovDibTolerances::GetTolerance(kSquaredLengthTolerance);
  if (e1.SquareDistanceTo(q1) > tolerance && e2.SquareDistanceTo(q2) > tolerance &&
      q1.SquareDistanceTo(q2) > tolerance) {
    KovMathPoint2D pick = q1;
    if (!PickPoint2D(pick)) pick = q1;
    mode =
        KovMathLine2D(q1, q2).DistanceTo(pick) <= kOnDimensionLine ? kOnLine : kNearExtensionLine;
  } else {
    _pickInsideAnnot = true;
    mode = kDegenerate;
  }
  return S_OK;
}

void KovTPSCmdCreationBase::EvaluateOffsetSelected(KovMathPoint2D& c1, KovMathPoint2D&,
                                                   KovMathPoint2D&, KovMathPoint2D& c4) {
  // 1.
  if (_pickInsideAnnot || !_selectedTPS) return;
  // 2.
  KovMathPoint2D pick;
  if (PickPoint2D(pick)) {
    if (!_anchor2D) _anchor2D = new KovMathPoint2D(pick);
  } else {
    pick = KovMathPoint2D();
  }
  // 3. 4. Only a geometrical tolerance keeps a pick inside the picked box.
  _pickInsideAnnot = KovMathBox2D(c1, c4).IsContaining(pick);
  if (SUCCEEDED(AnalyseTPSSelectedForOffset())) _pickInsideAnnot = false;
}

void KovTPSCmdCreationBase::EvaluateOffsetSelectedForRoughness(
    KovIDrwDimDimension* dimension, KovMathPoint2D& c1, KovMathPoint2D& c2, KovMathPoint2D& c3,
    KovMathPoint2D& c4, KovAssProjectingMode& mode) {
  // 1. 2.
  if (_pickInsideAnnot || !_selectedTPS || !dimension) return;
  EvaluateOffsetSelected(c1, c2, c3, c4);
  // 3.
  int type = 0;
  dimension->GetDimensionType(type);
  if (type >= 5 && type <= 8) {
    mode = kRoughnessOnLine;
  } else if (SUCCEEDED(AnalyseDrwDimensionForProjMode(mode)) && mode == kOnLine) {
    mode = kRoughnessOnLine;
  }
  // 4. 5.
  KovMathPoint2D q1, q2;
  DimensionLineEnds(dimension, q1, q2);
  if (!_anchor2D) return;
  if (mode == kRoughnessOnLine) {
    *_anchor2D = ProjectOnto(KovMathLine2D(q1, q2), *_anchor2D);
  } else if (mode == kNearExtensionLine) {
    KovMathPoint2D e1, e2;
    ExtensionOrigins(dimension, e1, e2);
    const KovMathLine2D l1(e1, q1), l2(e2, q2);
    const double d1 = l1.DistanceTo(*_anchor2D), d2 = l2.DistanceTo(*_anchor2D);
    const double tolerance = KovDibTolerances::GetTolerance(kDistanceTolerance);
    // An anchor already on either line is left where it is.
    if (d1 > tolerance && d2 > tolerance) *_anchor2D = ProjectOnto(d1 > d2 ? l2 : l1, *_anchor2D);
  }
}

HRESULT KovTPSCmdCreationBase::OffsetTPSSelectedDim(KovIDrwDimDimension* dimension,
                                                    KovMathPoint2D& point, double* a, double* b) {
  if (!_leaderBuilder || FAILED(AnalyseTPSSelectedForOffset())) return E_FAIL;
  const HRESULT hr = _leaderBuilder->OffsetFromDimension(dimension, point, a, b);
  if (SUCCEEDED(hr)) _dimOffsetPending = false;
  return hr;
}
