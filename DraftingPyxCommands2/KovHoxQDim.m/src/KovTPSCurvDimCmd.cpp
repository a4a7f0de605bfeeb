// The curvilinear dimension command: the quick dimension with its own engine, one drafting type
// along the curve, no semantic upgrade, and the curve's extensions taken as the current
// dimension's last selection; the parents of the picked TTRS are highlighted with them.
#include "KovTPSCurvDimCmd.h"

#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovITPS.h"
#include "KovITPSAnnotationGenerator.h"
#include "KovITPSContextServices.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovTPSAnn3D2DSelection.h"
#include "KovTPSCheck.h"
#include "KovTPSCurvDimSelectionEngine.h"

KOV_IMPLEMENT_CLASS(KovTPSCurvDimCmd, KovTPSQuickDimCmd)
KOV_RESOURCE_CHAIN(KovTPSCurvDimCmd, "KovTPSQuickDimCmd")

KovBaseUnknown* fctCreateKovTPSCurvDimCmd(void* argument) {
  return new KovTPSCurvDimCmd(static_cast<const KovString*>(argument));
}
KOV_COMMAND_ENTRY(CmdCurvDim, KovTPSCurvDimCmd);

using kovlib::ReleaseAndClear;

namespace {
constexpr unsigned long long kCurveManipStyleCleared = 0x40ULL;
constexpr KovDrwDimMeasuringMode kCurveMeasuringMode = 0;
constexpr KovDrwDimMeasuringMode kCurveSecondMeasuringMode = 3;
constexpr int kAlongCurve = 3;
constexpr int kAlongCurveOther = 22;
constexpr const char* kDefaultComponent = "KovTPSCreateCurveTest";
}  // namespace

KovTPSCurvDimCmd::KovTPSCurvDimCmd(const KovString* componentName)
    : KovTPSQuickDimCmd("KovTPSCurvDimCmd", nullptr, KovCommandModeExclusive, 1),
      _componentName(componentName ? *componentName : KovString(kDefaultComponent)) {
  _selectionNotification.Attach(new KovNotification());
  // The base asked its own measuring modes while it was being built.
  Virtual_InitMeasuringMode(_measuringMode, _secondMeasuringMode);
}

KovTPSCurvDimCmd::~KovTPSCurvDimCmd() = default;

KovQuickDimSelectionEngineExt* KovTPSCurvDimCmd::CreateSelectionEngine(KovCommand* father,
                                                                       const KovString& name,
                                                                       unsigned long style) {
  return new KovTPSCurvDimSelectionEngine(father, name, style, _componentName.CastToCharPtr(),
                                          nullptr);
}

void KovTPSCurvDimCmd::Virtual_ManipAgentStyle(unsigned long long& style) {
  style &= ~kCurveManipStyleCleared;
}

void KovTPSCurvDimCmd::Virtual_InitMeasuringMode(KovDrwDimMeasuringMode& mode,
                                                 KovDrwDimMeasuringMode& second) {
  mode = kCurveMeasuringMode;
  second = kCurveSecondMeasuringMode;
}

// Only a dimension along the curve: of its two kinds, the first offered.
void KovTPSCurvDimCmd::Virtual_FilterDimensionDefinition(KovRawCollint& types, int& choice) {
  const bool along = types.Locate(kAlongCurve) != 0;
  const bool other = types.Locate(kAlongCurveOther) != 0;
  choice = -1;
  types.RemoveAll();
  if (along) {
    types.Append(kAlongCurve);
    choice = 1;
  } else if (other) {
    types.Append(kAlongCurveOther);
    choice = 1;
  }
}

HRESULT KovTPSCurvDimCmd::DimensionCreated(KovITPS* annotation) {
  KovTPSQuickDimCmd::DimensionCreated(annotation);
  KovVar<KovITPSAnnotationGenerator> generator(annotation);
  if (!generator) return E_FAIL;
  return generator->Generate();
}

HRESULT KovTPSCurvDimCmd::PutSelectedObjectsInHSO() {
  const HRESULT answer = KovTPSQuickDimCmd::PutSelectedObjectsInHSO();
  KovVar<KovITPSContextServices> services;
  services.Attach(kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices));
  if (!services) return answer;
  for (KovAnn3D2DSelection* record : GetSelections()) {
    // Only this library's records carry a TTRS (the base's highlight logged the others).
    if (!record || !record->IsAKindOf(KovTPSAnn3D2DSelection::ClassName())) continue;
    KovITTRS* ttrs = nullptr;
    KovITTRS* parent = nullptr;
    if (SUCCEEDED(static_cast<KovTPSAnn3D2DSelection*>(record)->GetSelectedElement(&ttrs)) &&
        ttrs && SUCCEEDED(ttrs->GetParentTTRS(&parent)) && parent)
      services->HighlightTTRS(parent, nullptr);
    ReleaseAndClear(parent);
    ReleaseAndClear(ttrs);
  }
  return answer;
}

unsigned char KovTPSCurvDimCmd::IsUpgradeNeeded() {
  return 0;
}

unsigned char KovTPSCurvDimCmd::Virtual_CoordDimAutorized() {
  return 0;
}

unsigned char KovTPSCurvDimCmd::IsPositionPointUsed() {
  return 0;
}

HRESULT KovTPSCurvDimCmd::AcceptCurveSelection(KovTPSAnn3D2DSelection* record) {
  KovDialogAgent* agent = GetSelectionAgent();
  if (!record || !GetCurrentDimension() || !agent) return E_FAIL;
  const std::vector<KovAnn3D2DSelection*>& selections = GetSelections();
  if (!selections.empty()) {
    KovAnn3D2DSelection* last = selections.back();
    // A record of the host's own class holds no TTRS to take the curve's.
    if (!KOV_CHECK_D(last && last->IsAKindOf(KovTPSAnn3D2DSelection::ClassName()), ""))
      return E_FAIL;
    *static_cast<KovTPSAnn3D2DSelection*>(last) = *record;
  }
  agent->Accept();
  return S_OK;
}
