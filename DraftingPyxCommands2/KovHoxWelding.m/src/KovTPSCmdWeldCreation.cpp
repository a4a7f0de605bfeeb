// The weld command: its kind-specific creation steps (3D weld, 2D symbol on the picked element,
// its first leader from the anchor), its two panels, and the edit's own undo step.
#include "KovTPSCmdWeldCreation.h"

#include "KovDbcWeldSymbolPanel.h"
#include "KovDfsLinksToolbox.h"
#include "KovDialogAgent.h"
#include "KovGetEnv.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotation.h"
#include "KovIDftElementWithLeader.h"
#include "KovIDftWelding.h"
#include "KovIDrwLeader.h"
#include "KovITPS.h"
#include "KovITPSFactory.h"
#include "KovMathPoint2D.h"
#include "KovMsgCatalog.h"
#include "KovPathElement.h"
#include "KovSYPEvent.h"
#include "KovStateCommand.h"
#include "KovTPSCheck.h"
#include "KovTPSTTRSAgent.h"
#include "KovUndo.h"
#include "KovVidFraDialog.h"
#include "KovWeldingDlgWindow.h"

// Creates a weld annotation or edits an existing one through a panel. CreateTPS makes the 3D weld,
// CreateDftAnnot its 2D symbol, and CreatePanel opens the panel on the weld held in _tps. OK and
// cancel both accept _panelAgent, which drives the transition built in BuildGraph; only
// _panelCancelled tells them apart. The edit constructor opens a transaction that the destructor
// commits and, for an edit that was kept and changed something, turns into an undo step.
KOV_IMPLEMENT_CLASS(KovTPSCmdWeldCreation, KovTPSCmdCreationBase)

KovBaseUnknown* fctCreateKovTPSCmdWeldCreation(void*) {
  return new KovTPSCmdWeldCreation();
}
KOV_COMMAND_ENTRY(CmdWeldCreation, KovTPSCmdWeldCreation);

namespace {
// The standard E_UNEXPECTED value, returned by CreatePanel when the weld or its panel cannot be
// had.
constexpr HRESULT kUnexpected = static_cast<HRESULT>(0x8000FFFFL);
}  // namespace

KovTPSCmdWeldCreation::KovTPSCmdWeldCreation()
    : KovTPSCmdCreationBase(KovTPSCmdModeCreateFromGeometry, KovCommandModeExclusive, 0) {
  SetResourceID("KovTPSCmdWeldCreation");
}

KovTPSCmdWeldCreation::KovTPSCmdWeldCreation(KovBaseUnknown* weld)
    : KovTPSCmdCreationBase(weld, KovCommandModeExclusive) {
  SetResourceID("KovTPSCmdWeldCreation");
  // An abandoned edit or a null weld gets neither transaction nor panel.
  if (IsAbandoned() || !weld) return;
  // Opened before the panel exists, so that the changes made through the panel fall inside it.
  _transaction = KovAfrNewTransaction("KovTPSCmdWeldCreation");
  // _tps is a raw counted pointer: what it held is released before it is replaced, and the AddRef
  // below keeps the weld alive once the local smart pointer lets go.
  kovlib::ReleaseAndClear(_tps);
  KovITPS_var tps(weld);
  if (tps) {
    _tps = tps.Get();
    _tps->AddRef();
  }
  InsertTTRSInHSOForEditContext();
  // Comes after _tps is set, because CreatePanel refuses to run without it.
  CreatePanel();
}

KovTPSCmdWeldCreation::~KovTPSCmdWeldCreation() {
  // The panel goes before its agent, since the panel's callbacks accept _panelAgent.
  DeletePanel();
  kovlib::DestroyAgent(_panelAgent);
  if (!_transaction) return;
  // The commit happens for a cancelled edit too; the tests that follow decide only whether an undo
  // command is made.
  KovAfrCommitTransaction(_transaction);
  // Only an edit whose changes survive is a step of its own: a cancelled edit was undone, and
  // an empty one has nothing to undo.
  if (_panelCancelled || KovAfrIsEmptyTransaction(_transaction) == 0) return;
  KovUndoCommand* undo = KovUndoCommand::Create("NoUndoTitle", nullptr, OmbUndoRedoContext(), true);
  _undoCommand = undo;
  if (KOV_CHECK_PTR(undo)) {
    undo->SetExclusive(0);
    undo->AddTransaction(_transaction);
  }
  // The member points to the undo command only while it is being filled.
  _undoCommand = nullptr;
}

KOV_RESOURCE_CHAIN(KovTPSCmdWeldCreation, "KovTPSCmdCreationBase")

unsigned char KovTPSCmdWeldCreation::IsDeltaModificationAllowed() {
  return 1;
}
unsigned char KovTPSCmdWeldCreation::IsOrientBodyModificationAllowed() {
  return 0;
}
unsigned char KovTPSCmdWeldCreation::IsSnapOnReferenceAllowed() {
  return 1;
}

HRESULT KovTPSCmdWeldCreation::GetStyleType(KovListValKovUnicodeString& styles) {
  styles.Append(KovUnicodeString("WeldingSymbol"));
  return S_OK;
}

// The base graph is built first because the panel agent is attached to its _initialState. An
// abandoned command gets no graph at all.
void KovTPSCmdWeldCreation::BuildGraph() {
  if (IsAbandoned()) return;
  KovTPSCmdCreationBase::BuildGraph();
  if (!KOV_CHECK_PTR(_initialState)) return;
  _panelAgent = new KovDialogAgent("AgentPanel", 0, KovCommandModeUndefined);
  _initialState->AddDialogAgent(_panelAgent);
  // There is no target state and no condition on how the panel was closed: any output of the panel
  // agent takes this transition.
  AddTransition(_initialState, nullptr, IsOutputSetCondition(_panelAgent));
}

// A missing factory, a failed call and a success without an object all give null. Otherwise the
// pointer obtained from the factory passes to the caller as it is.
KovITPS* KovTPSCmdWeldCreation::CreateTPS(KovITPSFactory* factory) {
  if (!factory) return nullptr;
  KovITPS* weld = nullptr;
  if (FAILED(factory->CreateWeld(&weld)) || !weld) return nullptr;
  return weld;
}

// The symbol is created at `position`, then its first leader is adjusted. The returned annotation
// carries the reference taken by QueryInterface, which the caller must release.
KovIDftAnnotation* KovTPSCmdWeldCreation::CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D&,
                                                         KovMathPoint2D& position) {
  if (!factory) return nullptr;
  // The element the symbol goes on: the weld-annotable element of the path as first picked.
  KovBaseUnknown* linkable = nullptr;
  if (_ttrsAgent && _ttrsAgent->IsOutputSet()) {
    KovPathElement* original = _ttrsAgent->GetOriginalPath();
    KovPathElement* sub = original ? original->GetSubPath("KovIAnnWeldAnnotable") : nullptr;
    if (KOV_CHECK_PTR_D(sub, "no weld-annotable element"))
      KovDfsLinksToolbox::PathElementToDftLinkable(sub, &linkable);
    kovlib::ReleaseAndClear(sub);
  }
  KovBaseUnknown* object = nullptr;
  // `linkable` is still null when nothing was picked or no annotable element was found; the symbol
  // is requested all the same.
  factory->CreateWeld(position, &object, linkable, 0);
  kovlib::ReleaseAndClear(linkable);
  if (!KOV_CHECK_PTR(object)) return nullptr;
  KovIDftAnnotation* annotation = nullptr;
  object->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&annotation));
  // The annotation holds its own reference from QueryInterface, so this one is dropped before the
  // result is tested, which covers the failing path too.
  object->Release();
  if (!KOV_CHECK_PTR(annotation)) return nullptr;

  KovIDftElementWithLeader_var withLeader(annotation);
  if (!withLeader) return annotation;
  // Three cases: with an anchor, point 1 of leader 1 moves onto it; with no anchor but a selected
  // annotation, leader 1 is removed; with neither, the symbol keeps what the factory gave it.
  if (_anchor2D) {
    KovIDftLeader* leader = nullptr;
    if (SUCCEEDED(withLeader->GetLeader(1, &leader)) && leader) {
      leader->SetPoint(1, *_anchor2D);
      leader->Release();
    }
  } else if (_selectedTPS) {
    withLeader->RemoveLeader(1);
  }
  return annotation;
}

HRESULT KovTPSCmdWeldCreation::CreatePanel() {
  if (!KOV_CHECK_PTR(_tps)) return kUnexpected;
  // Any panel already open is removed first, so a repeated call replaces it instead of adding a
  // second one.
  DeletePanel();
  KovIDftWelding_var weld(_tps);
  if (!KOV_CHECK_PTR(weld.Get())) return kUnexpected;
  // True in each mode other than the two creation modes; both kinds of panel receive it.
  const bool editFlag = _modeUtilisation != KovTPSCmdModeCreateFromGeometry &&
                        _modeUtilisation != KovTPSCmdModeCreateInEmptySpace;

  // When this environment variable is set, the older dialog is used and the method returns before
  // the newer panel is made.
  if (KovGetEnv("Kov_OWS_LA")) {
    _olderDialog = new KovWeldingDlgWindow("DraftingSession");
    _olderDialog->Build(weld.Get(), editFlag);
    _olderDialog->SetVisibility(KovDlgShow);
    // Both buttons share one callback, which tells them apart by the notification's class.
    AddAnalyseNotificationCB(_olderDialog, "KovDlgDiaOKNotification",
                             &KovTPSCmdWeldCreation::OnOlderDialog);
    AddAnalyseNotificationCB(_olderDialog, "KovDlgDiaCANCELNotification",
                             &KovTPSCmdWeldCreation::OnOlderDialog);
    return S_OK;
  }

  _panelWindow = KovDbcWeldSymbolPanel::CreatePanel(this, "KovPyxSession");
  if (!KOV_CHECK_PTR(_panelWindow)) return kUnexpected;
  auto* panel = dynamic_cast<KovDbcWeldSymbolPanel*>(_panelWindow->GetApplicativeWidget());
  if (!KOV_CHECK_PTR_D(panel, "no weld-symbol panel")) {
    // The window was created before its content proved to be of the wrong type, so it is destroyed
    // here and not left behind.
    kovlib::DestroyAgent(_panelWindow);
    return kUnexpected;
  }
  _panelWindow->SetTitle(KovMsgCatalog::BuildMessage("KovDbcWeldingSymbolVID", "Title"));
  panel->Build(weld.Get());
  panel->Display(editFlag);
  _panelWindow->SetVisibleFlag(true);
  // The handlers hold this command weakly.
  KovSYPEventHandler* ok = KovCreateClassEventHandler(this, &KovTPSCmdWeldCreation::OnPanelOK);
  KovSYPEventHandler* cancel =
      KovCreateClassEventHandler(this, &KovTPSCmdWeldCreation::OnPanelCancel);
  panel->AddHandler(KovDbcMemCtl::SendOkEvent(), ok);
  panel->AddHandler(KovDbcMemCtl::SendCancelEvent(), cancel);
  // Closing the window by its frame counts as a cancel.
  _panelWindow->AddHandler(KovVidFraWindow::Closed(), cancel);
  // The local references are given up only after the handlers have been attached.
  ok->Release();
  cancel->Release();
  return S_OK;
}

// Hides each window before destroying it and skips those that are null, so it can be called with
// no panel open, as CreatePanel and the destructor may do.
HRESULT KovTPSCmdWeldCreation::DeletePanel() {
  if (_olderDialog) {
    _olderDialog->SetVisibility(KovDlgHide);
    kovlib::DestroyAgent(_olderDialog);
  }
  if (_panelWindow) {
    _panelWindow->SetVisibleFlag(false);
    kovlib::DestroyAgent(_panelWindow);
  }
  return S_OK;
}

void KovTPSCmdWeldCreation::OnOlderDialog(KovCommand*, KovNotification* notification,
                                          KovCommandClientData) {
  // Anything but an OK notification, a null one included, counts as a cancel.
  if (!notification || !notification->IsAKindOf("KovDlgDiaOKNotification")) _panelCancelled = true;
  // The edit constructor opens the panel while _panelAgent is made in BuildGraph, hence the null
  // test.
  if (_panelAgent) _panelAgent->Accept();
}

void KovTPSCmdWeldCreation::OnPanelOK(KovBaseUnknown*, KovSYPEventArgs*) {
  if (_panelAgent) _panelAgent->Accept();
}

void KovTPSCmdWeldCreation::OnPanelCancel(KovBaseUnknown*, KovSYPEventArgs*) {
  // Set before Accept, so that the flag is in place when the transition runs and when the
  // destructor decides on the undo step.
  _panelCancelled = true;
  if (_panelAgent) _panelAgent->Accept();
}
