// Interruption of a leader: the plane is the given annotation's (the selection's first annotation
// only when none is given), the two points are taken back from the editing context into the
// annotation's own frame, and the leader keeps them in the order they were shown.
#include "KovTPSCmdInterruptionAdd.h"

#include "KovAgentSet.h"
#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxResources.h"
#include "KovIDftComplexText.h"
#include "KovIDftGDT.h"
#include "KovIDftWelding.h"
#include "KovIDrwProperties.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSContextServices.h"
#include "KovITPSGraphicAccess.h"
#include "KovIndicationAgent.h"
#include "KovMathPlane.h"
#include "KovMathTransformation.h"
#include "KovPathElement.h"
#include "KovSO.h"
#include "KovTPSCheck.h"
#include "KovTPSUIResourcesServices.h"

KOV_IMPLEMENT_CLASS(KovTPSCmdInterruptionAdd, KovStateCommand)

using kovlib::DestroyAgents;
using kovlib::ReleaseAndClear;

namespace {
constexpr KovDlgEngBehavior kAgentSetBehavior = 0x1000;
constexpr KovDlgEngBehavior kPointBehavior = 0x800024;
}  // namespace

KovTPSCmdInterruptionAdd::KovTPSCmdInterruptionAdd(KovBaseUnknown* leader, KovITPS* annotation,
                                                   KovCommandMode mode)
    : KovStateCommand("KovTPSCmdInterruptionAdd", 0, mode), _leader(leader) {
  SetResourceID("KovTPSCmdInterruptionAdd");
  if (annotation) {
    _annotation = annotation;
    _annotation->AddRef();
  }
  // Without its annotation the interruption could not be told to the annotation's properties
  // after the leader changed: such a command is refused before it changes anything.
  if (!KOV_CHECK_PTR(_annotation) || !AcceptsLeader()) RequestDelayedDestruction();
}

KovTPSCmdInterruptionAdd::~KovTPSCmdInterruptionAdd() {
  DestroyAgents(_firstAgentSet, _secondAgentSet, _firstPointAgent, _secondPointAgent);
  ReleaseAndClear(_annotation);
  delete _plane;
  _plane = nullptr;
  _leader = KovIDrwLeader_var();
}

KOV_RESOURCE_CHAIN(KovTPSCmdInterruptionAdd)

bool KovTPSCmdInterruptionAdd::AcceptsLeader() {
  KovISpecObject_var spec(_leader.Get());
  if (!KOV_CHECK_PTR(spec.Get())) return false;
  KovBaseUnknown_var father;
  if (FAILED(spec->GetFather(father.Out())) || !KOV_CHECK_PTR(father.Get())) return false;
  const bool accepted = KovIDrwLeader_var(father.Get()) || KovIDftComplexText_var(father.Get()) ||
                        KovIDftWelding_var(father.Get()) || KovIDftGDT_var(father.Get()) ||
                        KovIDftRough_var(father.Get());
  return KOV_CHECK(accepted);
}

HRESULT KovTPSCmdInterruptionAdd::GetAnnotationPlane(KovMathPlane** plane) {
  if (!plane) return E_INVALIDARG;
  *plane = nullptr;
  if (!KOV_CHECK_PTR(_leader.Get())) return E_UNEXPECTED;
  // The annotation given is the one whose leader is cut: its plane, whatever is selected.
  KovITPSGraphicAccess_var access(_annotation);
  if (!access) {
    KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
    KovCSO* cso = editor ? editor->GetCSO() : nullptr;
    if (!KOV_CHECK_PTR(cso)) return E_UNEXPECTED;
    cso->InitElementList();
    auto* first = dynamic_cast<KovPathElement*>(cso->NextElement());
    if (!KOV_CHECK_PTR(first)) return E_UNEXPECTED;
    access = first->FindElement<KovITPSGraphicAccess>();
  }
  if (!KOV_CHECK_PTR(access.Get())) return E_UNEXPECTED;
  if (FAILED(access->GetPlane(plane)) || !KOV_CHECK_PTR(*plane)) return E_UNEXPECTED;
  return S_OK;
}

void KovTPSCmdInterruptionAdd::BuildGraph() {
  delete _plane;
  _plane = nullptr;
  if (FAILED(GetAnnotationPlane(&_plane)) || !KOV_CHECK_PTR(_plane)) {
    // Nothing can be indicated without a plane: the command ends at once.
    RequestDelayedDestruction();
    return;
  }
  _firstAgentSet = new KovAgentSet("KovInterruptionAdd_SA", kAgentSetBehavior);
  _firstPointAgent = new KovIndicationAgent("IndicationFirstPoint", kPointBehavior);
  if (!KOV_CHECK_PTR(_firstAgentSet) || !KOV_CHECK_PTR(_firstPointAgent)) return;
  _firstPointAgent->SetMathPlane(*_plane);
  _firstAgentSet->AddDialogAgent(_firstPointAgent);

  _secondAgentSet = new KovAgentSet("KovInterruptionAdd_SA2", kAgentSetBehavior);
  _secondPointAgent = new KovIndicationAgent("IndicationSecondPoint", kPointBehavior);
  if (!KOV_CHECK_PTR(_secondAgentSet) || !KOV_CHECK_PTR(_secondPointAgent)) return;
  _secondPointAgent->SetMathPlane(*_plane);
  _secondAgentSet->AddDialogAgent(_secondPointAgent);

  KovDialogState* first = GetInitialState("FirstSelState");
  KovDialogState* second = AddDialogState("SecondSelState");
  if (!KOV_CHECK_PTR(first) || !KOV_CHECK_PTR(second)) return;
  first->AddDialogAgent(_firstAgentSet);
  second->AddDialogAgent(_secondAgentSet);
  // Each state moves on when its point is shown.
  AddTransition(first, second, IsOutputSetCondition(_firstPointAgent),
                Action(&KovTPSCmdInterruptionAdd::GoToSecondPoint));
  AddTransition(second, nullptr, IsOutputSetCondition(_secondPointAgent),
                Action(&KovTPSCmdInterruptionAdd::AddInterruption));
}

unsigned char KovTPSCmdInterruptionAdd::GoToSecondPoint(void*) {
  return 1;
}

unsigned char KovTPSCmdInterruptionAdd::AddInterruption(void*) {
  if (!KOV_CHECK_PTR(_leader.Get()) || !KOV_CHECK_PTR(_firstPointAgent) ||
      !KOV_CHECK_PTR(_secondPointAgent) || !KOV_CHECK_PTR(_plane))
    return 0;
  KovMathPoint2D first = _firstPointAgent->GetValue();
  KovMathPoint2D second = _secondPointAgent->GetValue();

  // The points were shown in the editing context; the leader lives in the annotation's frame.
  KovITPSContextServices* context =
      kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices);
  KovTPSUIResourcesServices* ui = KovTPSUIResourcesServices::GetEditorUIServices();
  if (context && ui) {
    KovMathTransformation transformation;
    context->GetTransformation(transformation);
    const KovMathTransformation inverse = transformation.Inverse();
    first = ui->Translate3DTo2DPoint(inverse * ui->Translate2DTo3DPoint(first, *_plane), *_plane);
    second = ui->Translate3DTo2DPoint(inverse * ui->Translate2DTo3DPoint(second, *_plane), *_plane);
  }
  if (ui) KovTPSUIResourcesServices::FreeEditorUIServices(ui);
  ReleaseAndClear(context);

  _leader->AddInterruption(first, second);
  KovISpecObject_var spec(_leader.Get());
  if (!KOV_CHECK_PTR(spec.Get())) return 0;
  spec->MarkModified();
  KovIDrwProperties_var properties(_annotation);
  if (!KOV_CHECK_PTR(properties.Get())) return 0;
  properties->UpdateProperties();
  return 1;
}
