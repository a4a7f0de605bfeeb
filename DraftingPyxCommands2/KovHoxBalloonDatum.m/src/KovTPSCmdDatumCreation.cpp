// The datum feature command: its kind-specific creation steps (the datum, its 2D datum feature
// with the proposed label), its panel (the host's one-line text window on the label) and its end
// (journaled while a script is recorded, undone when the window is not validated).
#include "KovTPSCmdDatumCreation.h"

#include "KovDialogAgent.h"
#include "KovDlgDialog.h"
#include "KovDlgEditor.h"
#include "KovDrwAnnotationServices.h"
#include "KovFrmLayout.h"
#include "KovGetEnv.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotation.h"
#include "KovIDrwProperties.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSComponent.h"
#include "KovITPSFactory.h"
#include "KovITPSJournalingTools.h"
#include "KovITPSSet.h"
#include "KovITPSSetServices.h"
#include "KovInstantiateComponent.h"
#include "KovScriptManager.h"
#include "KovTPSCheck.h"
#include "KovTextDialogWindow.h"

// Creates or edits a datum feature and lets its label be typed in a text window. For a new datum
// the base command calls the creation steps; the edit constructor instead takes an existing datum
// and opens the window itself. Both ways meet in _tps, the datum that the 2D annotation, the
// window and the journal work on, and which must be set before any of them. OK, cancel and close
// arrive in one callback, which values the panel agent, and the transition built on that agent
// ends the command.
KOV_IMPLEMENT_CLASS(KovTPSCmdDatumCreation, KovTPSCmdCreationBaseForPropagationSel)

KovBaseUnknown* fctCreateKovTPSCmdDatumCreation(void*) {
  // The cast chooses the constructor: a bare nullptr would fit both the string and the
  // edited-object form and would not compile.
  return new KovTPSCmdDatumCreation(static_cast<const KovString*>(nullptr));
}
KOV_COMMAND_ENTRY(CmdDatumCreation, KovTPSCmdDatumCreation);

namespace {
constexpr int kProjectingModeElsewhere = 6;
constexpr int kDatumTextMode = 5;
constexpr int kBuildNew = 0;
constexpr int kBuildModify = 1;

// Only the two creation modes count as new; any other mode makes CreatePanel treat the datum as
// existing.
bool NewDatum(KovTPSCmdModeUtilisation mode) {
  return mode == KovTPSCmdModeCreateFromGeometry || mode == KovTPSCmdModeCreateInEmptySpace;
}
}  // namespace

// The argument is not used. The label "A" is a starting value that CreateDftAnnot lets the
// annotation set replace with its own proposal.
KovTPSCmdDatumCreation::KovTPSCmdDatumCreation(const KovString*)
    : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGeometry,
                                             KovCommandModeExclusive, 0),
      _label("A") {
  SetResourceID("KovTPSCmdDatumCreation");
}

// An abandoned edition, or an object without the KovITPS interface, leaves _tps unset here and
// opens no window.
KovTPSCmdDatumCreation::KovTPSCmdDatumCreation(KovBaseUnknown* edited)
    : KovTPSCmdCreationBaseForPropagationSel(edited, KovCommandModeExclusive), _label("A") {
  SetResourceID("KovTPSCmdDatumCreation");
  if (IsAbandoned()) return;
  KovITPS_var tps(edited);
  if (!tps) return;
  _tps = tps.Get();
  // The smart pointer gives up its reference when the constructor ends, so the member needs one of
  // its own. It must be set before CreatePanel, which refuses to run without a datum.
  _tps->AddRef();
  InsertTTRSInHSOForEditContext();
  CreatePanel();
}

// The window goes before the agent, because its callback uses _panelAgent.
KovTPSCmdDatumCreation::~KovTPSCmdDatumCreation() {
  DeletePanel();
  kovlib::DestroyAgents(_panelAgent);
}

KOV_RESOURCE_NAMES(KovTPSCmdDatumCreation, "KovTPSCmdCreationBaseForPropagationSel")

void KovTPSCmdDatumCreation::BuildGraph() {
  if (IsAbandoned()) return;
  // The base creates _initialState, to which the panel agent and its transition are attached, so
  // it has to run first.
  KovTPSCmdCreationBaseForPropagationSel::BuildGraph();
  if (!_initialState) return;
  _panelAgent = new KovDialogAgent("AgentPanel", 0, KovCommandModeUndefined);
  if (!KOV_CHECK_PTR(_panelAgent)) return;
  _initialState->AddDialogAgent(_panelAgent);
  // Leaving the window values the panel agent, which ends the command.
  AddTransition(_initialState, nullptr, IsOutputSetCondition(_panelAgent));
}

// Fails only for a null path. When no mode can be found on the path, the fallback is set and S_OK
// is still answered, so the caller always has a mode to use after success.
HRESULT KovTPSCmdDatumCreation::GetProjectModFromSel(KovPathElement* path,
                                                     KovAssProjectingMode& mode, const int&) {
  if (!path) return E_FAIL;
  if (FAILED(KovDrwAnnotationServices::GetProjectingModeOnDimensionFromPath(path, mode)))
    mode = kProjectingModeElsewhere;
  return S_OK;
}

KovITPS* KovTPSCmdDatumCreation::CreateTPS(KovITPSFactory* factory) {
  if (!factory) return nullptr;
  KovITPS* datum = nullptr;
  if (FAILED(factory->CreateNonSemanticDatum(&datum))) return nullptr;
  return datum;
}

// Needs _tps already set, because the label proposal comes from the set that holds the datum.
// Answers null when a step on the way to the 2D object fails; a missing label or text interface
// merely skips that setting.
KovIDftAnnotation* KovTPSCmdDatumCreation::CreateDftAnnot(KovIAnnFactory* factory,
                                                          KovMathPoint2D& anchor,
                                                          KovMathPoint2D& position) {
  if (!_tps) return nullptr;
  KovITPSSet* set = nullptr;
  if (FAILED(_tps->GetSet(&set)) || !set) return nullptr;
  KovITPSSetServices_var services(set);
  // The services pointer is taken first, then the raw reference from GetSet is given back; the
  // other order could lose the set before it is queried.
  set->Release();
  // The proposal is written into _label, which goes to the 2D datum here and into the editor of
  // the window later, so both show the same text.
  if (services && KovITPSNonSemanticDatum_var(_tps)) services->GetDefaultDatumLabel(_label);
  if (!KOV_CHECK_PTR(factory)) return nullptr;
  KovBaseUnknown* object = nullptr;
  factory->CreateDatumFeature(anchor, position, &object);
  if (!KOV_CHECK_PTR(object)) return nullptr;
  KovBaseUnknown_var datum2D;
  datum2D.Attach(object);
  if (KovIDftDatumFeature_var feature{object}) feature->SetLabel(_label);
  if (KovIDrwTextProperties_var text{object}) {
    text->SetTextMode(kDatumTextMode);
    text->SetTextOption(0);
  }
  KovIDftAnnotation* annotation = nullptr;
  // QueryInterface adds a reference for the caller, so the annotation outlives datum2D, which
  // releases the object on return. If the interface is missing, the null set above is answered.
  object->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&annotation));
  return annotation;
}

// Hides any earlier window first, so that a second call does not leave two open. Having no current
// window is not an error: the command goes on without a panel and S_OK is answered.
HRESULT KovTPSCmdDatumCreation::CreatePanel() {
  if (!_tps) return E_FAIL;
  HidePanel();
  AddAnnotManipAgent();
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  if (!window) return S_OK;
  const bool newDatum = NewDatum(_modeUtilisation);
  // The form of the window and the label selection are decided apart. With TPSDatumAndTarget set,
  // a new datum gets the modification form, yet its label is still selected; an existing datum
  // gets that form in either case.
  const bool modification = KovGetEnv("TPSDatumAndTarget") || !newDatum;
  _panel = new KovTextDialogWindow(window, modification ? "ModifyText" : "DatumFeatureCreation");
  if (!KOV_CHECK_PTR(_panel)) return E_FAIL;
  _panel->Build(modification ? kBuildModify : kBuildNew);
  _panel->SetFather(this);
  _panel->SetVisibility(KovDlgShow);
  if (KovISpecObject_var spec{_tps}) {
    _panel->SetText(spec);
    KovDlgEditor* editor = _panel->GetEditor();
    // A new datum's label is selected whole, so that typing replaces it.
    if (newDatum && KOV_CHECK_PTR(editor)) {
      editor->SetText(KovUnicodeString(""));
      editor->SetText(_label);
      // For the label "A" the selection runs from 0 to 1.
      editor->SetSelection(0, _label.GetLengthInChar());
    }
  }
  // All three ways out share one callback, which tells OK from the others by the notification's
  // class.
  AddAnalyseNotificationCB(_panel, _panel->GetDiaOKNotification()->IsA(),
                           &KovTPSCmdDatumCreation::OnPanelOKCloseCancel);
  AddAnalyseNotificationCB(_panel, _panel->GetDiaCANCELNotification()->IsA(),
                           &KovTPSCmdDatumCreation::OnPanelOKCloseCancel);
  AddAnalyseNotificationCB(_panel, _panel->GetWindCloseNotification()->IsA(),
                           &KovTPSCmdDatumCreation::OnPanelOKCloseCancel);
  return S_OK;
}

// Does nothing without a window, so CreatePanel and DeletePanel can call it at any time.
void KovTPSCmdDatumCreation::HidePanel() {
  if (!_panel) return;
  _panel->SetVisibility(KovDlgHide);
  kovlib::DestroyAgent(_panel);
}

// Undoes both things CreatePanel sets up: the manipulation agent and the window.
HRESULT KovTPSCmdDatumCreation::DeletePanel() {
  RemoveAnnotManipAgent();
  HidePanel();
  return S_OK;
}

HRESULT KovTPSCmdDatumCreation::OverloadToolbar() {
  if (!_tps) return E_FAIL;
  if (KovIDrwTextProperties_var text{_tps}) text->SetTextMode(kDatumTextMode);
  return S_OK;
}

HRESULT KovTPSCmdDatumCreation::GetStyleType(KovListValKovUnicodeString& styles) {
  styles.Append(KovUnicodeString("DatumFeature"));
  return S_OK;
}

// Anything but an OK, a null notification included, marks the panel as cancelled and skips the
// journal. An OK is journaled only while a script is being recorded; otherwise it goes straight to
// the agent.
void KovTPSCmdDatumCreation::OnPanelOKCloseCancel(KovCommand*, KovNotification* notification,
                                                  KovCommandClientData) {
  const bool ok = notification && notification->IsAKindOf("KovDlgDiaOKNotification");
  if (!ok) _panelCancelled = true;
  KovScriptManager* scripts = GetScriptManager();
  if (ok && scripts && scripts->IsRecording()) {
    KovITPSJournalingTools* journaling = nullptr;
    KovInstantiateComponent("KovTPSJournalingTools", IID_KovITPSJournalingTools,
                            reinterpret_cast<void**>(&journaling));
    // Without the journaling component the OK is not taken: the command stays open, the datum
    // with it, until a later OK, a click in empty space or a cancel.
    if (!KOV_CHECK_PTR_D(journaling, "KovTPSJournalingTools")) return;
    // The flag decides whether the script gets a creation or an edition of the datum.
    if (_annotationSetFlag)
      journaling->JournalCreation(_tps);
    else
      journaling->JournalEdition(_tps);
    KovString record;
    // The record is written after the datum's own entry; if it cannot be obtained, that line alone
    // is left out and the OK still goes through.
    if (SUCCEEDED(journaling->GetTTRSRecord(_ttrs, record)))
      journaling->JournalTTRSOfDatum(record, _tps);
    journaling->Release();
  }
  // Accept values the agent, which fires the transition to the null state set up in BuildGraph. It
  // comes last so that the journal is written while the command is still running.
  if (_panelAgent) _panelAgent->Accept();
}
