// The datum target command: its kind-specific creation steps (the target, its 2D datum target
// showing "A"), its leader rule (moved by a delta, snapped on a reference), its panel (the host's
// datum target dialog) and its end (undone when the dialog is not validated).
#include "KovTPSCmdTargetCreation.h"

#include "KovDialogAgent.h"
#include "KovDlgDialog.h"
#include "KovDrwDatumTargetDlg.h"
#include "KovFrmLayout.h"
#include "KovGetEnv.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotation.h"
#include "KovIDftDatumTarget.h"
#include "KovIDftStandard.h"
#include "KovIDrwProperties.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSFactory.h"
#include "KovTPSCheck.h"

KOV_IMPLEMENT_CLASS(KovTPSCmdTargetCreation, KovTPSCmdCreationBaseForPropagationSel)

KovBaseUnknown* fctCreateKovTPSCmdTargetCreation(void*) {
  return new KovTPSCmdTargetCreation(static_cast<const KovString*>(nullptr));
}
KOV_COMMAND_ENTRY(CmdTargetCreation, KovTPSCmdTargetCreation);

namespace {
constexpr int kTargetTextMode = 5;
constexpr int kBuildNew = 4;
constexpr int kBuildModify = 5;

// True for the two modes that start a target from nothing picked but geometry or empty space.
// CreatePanel uses it to choose the form of the dialog, so a mode not named here gets the
// modification form.
bool NewTarget(KovTPSCmdModeUtilisation mode) {
  return mode == KovTPSCmdModeCreateFromGeometry || mode == KovTPSCmdModeCreateInEmptySpace;
}
}  // namespace

KovTPSCmdTargetCreation::KovTPSCmdTargetCreation(const KovString*)
    : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGeometry,
                                             KovCommandModeExclusive, 0) {
  SetResourceID("KovTPSCmdTargetCreation");
}

// The edit form works on an existing object and opens its dialog from the constructor. An
// abandoned command, a null object or one that is no KovITPS leaves it without a dialog.
KovTPSCmdTargetCreation::KovTPSCmdTargetCreation(KovBaseUnknown* edited)
    : KovTPSCmdCreationBaseForPropagationSel(edited, KovCommandModeExclusive) {
  SetResourceID("KovTPSCmdTargetCreation");
  if (IsAbandoned() || !edited) return;
  // The reference _tps may hold from the base is given up before the edited object's interface is
  // stored. If that interface is missing, _tps stays null.
  kovlib::ReleaseAndClear(_tps);
  KovITPS_var tps(edited);
  if (!tps) return;
  _tps = tps.Get();
  // The local handle releases its reference when it goes out of scope, so the member needs one of
  // its own.
  _tps->AddRef();
  // Both calls come after _tps is set: CreatePanel fails without it.
  InsertTTRSInHSOForEditContext();
  CreatePanel();
}

// The dialog goes before the agent, because its callbacks end in OnPanelOKCloseCancel, which uses
// the agent.
KovTPSCmdTargetCreation::~KovTPSCmdTargetCreation() {
  DeletePanel();
  kovlib::DestroyAgents(_panelAgent);
}

KOV_RESOURCE_NAMES(KovTPSCmdTargetCreation, "KovTPSCmdCreationBaseForPropagationSel")

unsigned char KovTPSCmdTargetCreation::IsDeltaModificationAllowed() {
  return 1;
}
unsigned char KovTPSCmdTargetCreation::IsSnapOnReferenceAllowed() {
  return 1;
}

void KovTPSCmdTargetCreation::BuildGraph() {
  if (IsAbandoned()) return;
  // The base graph is built first; the panel agent is then added to its initial state, beside
  // whatever the base put there. Without that state or the agent, the command keeps the base graph
  // alone.
  KovTPSCmdCreationBaseForPropagationSel::BuildGraph();
  _panelAgent = new KovDialogAgent("AgentPanel", 0, KovCommandModeUndefined);
  if (!KOV_CHECK_PTR(_panelAgent) || !_initialState) return;
  _initialState->AddDialogAgent(_panelAgent);
  // Leaving the dialog values the panel agent, which ends the command.
  AddTransition(_initialState, nullptr, IsOutputSetCondition(_panelAgent));
}

KovITPS* KovTPSCmdTargetCreation::CreateTPS(KovITPSFactory* factory) {
  if (!factory) return nullptr;
  KovITPS* target = nullptr;
  if (FAILED(factory->CreateNonSemanticTarget(&target))) return nullptr;
  return target;
}

// Returns an annotation reference that the caller must release, or null when the object could not
// be made or has no such interface.
KovIDftAnnotation* KovTPSCmdTargetCreation::CreateDftAnnot(KovIAnnFactory* factory,
                                                           KovMathPoint2D& anchor,
                                                           KovMathPoint2D& position) {
  if (!KOV_CHECK_PTR(factory)) return nullptr;
  KovBaseUnknown* object = nullptr;
  const HRESULT hr = factory->CreateDatumTarget(anchor, position, &object);
  KovBaseUnknown_var target2D;
  // Takes over the factory's reference before the result is checked, so it is dropped on each way
  // out. The annotation returned at the end holds its own reference from QueryInterface.
  target2D.Attach(object);
  if (!KOV_CHECK(SUCCEEDED(hr))) return nullptr;
  if (!KOV_CHECK_PTR(object)) return nullptr;
  if (KovIDftDatumTarget_var target{object}) target->SetText(KovUnicodeString("A"));
  if (KovIDrwTextProperties_var text{object}) {
    text->SetTextMode(kTargetTextMode);
    text->SetTextOption(0);
  }
  KovIDftAnnotation* annotation = nullptr;
  object->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&annotation));
  return annotation;
}

// Replaces a dialog that is already open, so it may be called again. A missing window is not an
// error: it returns S_OK with the manipulation agent added and no dialog.
HRESULT KovTPSCmdTargetCreation::CreatePanel() {
  if (!_tps) return E_FAIL;
  HidePanel();
  AddAnnotManipAgent();
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  if (!window) return S_OK;
  KovIDftStandard* standard = nullptr;
  // Without a readable standard no dialog is made: the command goes on as without a window, and
  // ends by a click in empty space or a cancel.
  if (FAILED(GetStandard(standard)) || !standard) return S_OK;
  // Setting the TPSDatumAndTarget environment variable forces the modification form even for a new
  // target. Otherwise creation from geometry or in empty space gives DatumTargetCreation and
  // kBuildNew, and edit mode gives ModifyText and kBuildModify.
  const bool modification = KovGetEnv("TPSDatumAndTarget") || !NewTarget(_modeUtilisation);
  _panel = new KovDrwDatumTargetDlg(window, standard,
                                    modification ? "ModifyText" : "DatumTargetCreation");
  // The dialog has been constructed with the standard by now, so the reference from GetStandard is
  // given back, before the null check so that a failed dialog does not keep it.
  standard->Release();
  if (!KOV_CHECK_PTR(_panel)) return E_FAIL;
  _panel->Build(modification ? kBuildModify : kBuildNew);
  _panel->SetFather(this);
  _panel->SetVisibility(KovDlgShow);
  if (KovISpecObject_var spec{_tps}) _panel->SetText(spec);
  // OK, Cancel and the window's close share one handler, which tells them apart by the
  // notification's class.
  AddAnalyseNotificationCB(_panel, _panel->GetDiaOKNotification()->IsA(),
                           &KovTPSCmdTargetCreation::OnPanelOKCloseCancel);
  AddAnalyseNotificationCB(_panel, _panel->GetDiaCANCELNotification()->IsA(),
                           &KovTPSCmdTargetCreation::OnPanelOKCloseCancel);
  AddAnalyseNotificationCB(_panel, _panel->GetWindCloseNotification()->IsA(),
                           &KovTPSCmdTargetCreation::OnPanelOKCloseCancel);
  return S_OK;
}

// Does nothing when no dialog was made, which lets CreatePanel and DeletePanel call it without
// asking.
void KovTPSCmdTargetCreation::HidePanel() {
  if (!_panel) return;
  _panel->SetVisibility(KovDlgHide);
  kovlib::DestroyAgent(_panel);
}

// Undoes both things CreatePanel sets up, the manipulation agent and the dialog; the destructor
// relies on it too.
HRESULT KovTPSCmdTargetCreation::DeletePanel() {
  RemoveAnnotManipAgent();
  HidePanel();
  return S_OK;
}

// Puts the existing annotation in the same text mode that CreateDftAnnot gives a new one. An
// annotation without text properties is left alone and still counts as success.
HRESULT KovTPSCmdTargetCreation::OverloadToolbar() {
  if (!_tps) return E_FAIL;
  if (KovIDrwTextProperties_var text{_tps}) text->SetTextMode(kTargetTextMode);
  return S_OK;
}

HRESULT KovTPSCmdTargetCreation::GetStyleType(KovListValKovUnicodeString& styles) {
  styles.Append(KovUnicodeString("DatumTarget"));
  return S_OK;
}

void KovTPSCmdTargetCreation::OnPanelOKCloseCancel(KovCommand*, KovNotification* notification,
                                                   KovCommandClientData) {
  // A missing notification counts as OK.
  const bool ok = !notification || notification->IsAKindOf("KovDlgDiaOKNotification");
  // Anything but OK only records the cancel. OK marks the annotation for update in edit mode and
  // needs nothing more in the creation modes.
  if (!ok)
    _panelCancelled = true;
  else if (_modeUtilisation == KovTPSCmdModeEdit)
    SetTPSNotUpToDate();
  // Accepting the agent fires the transition made in BuildGraph, on OK and on cancel alike, so the
  // flag and the update mark have to be set before it. The agent is null until BuildGraph has run.
  if (_panelAgent) _panelAgent->Accept();
}
