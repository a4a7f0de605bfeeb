// The roughness command: its kind-specific creation steps (3D roughness, 2D symbol, attached to
// a picked dimension), its dialog, built with the graph and shown after each creation step, and
// its end (the symbol's position kept, an edited one marked for update).
#include "KovTPSCmdRoughnessCreation.h"

#include "KovDftRoughDialog.h"
#include "KovDialogAgent.h"
#include "KovFrmEditor.h"
#include "KovFrmLayout.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotation.h"
#include "KovIDftStandard.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwPropTBManager.h"
#include "KovIDrwProperties.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSAttachmentPointsBuilder.h"
#include "KovITPSComponent.h"
#include "KovITPSFactory.h"
#include "KovITPSGraphicAccess.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovMathPoint2D.h"
#include "KovMathSetOfPoints.h"
#include "KovStateCommand.h"
#include "KovTPSCheck.h"

// Runs the roughness command in three forms: creation from picked geometry, creation on a given
// TTRS or annotation, and edition of an existing roughness. The base class supplies the state
// graph, to which BuildGraph adds two dialog agents and the transition that ends the command. The
// member _roughness2D ties symbol and dialog together: the edit constructor or CreateDftAnnot sets
// it, and ActShowPanel passes it to the panel. Cancel closes the dialog and settles the symbol
// before the base cancels, and the destructor then destroys the agents and the panel.
KOV_IMPLEMENT_CLASS(KovTPSCmdRoughnessCreation, KovTPSCmdCreationBaseForPropagationSel)

KovBaseUnknown* fctCreateKovTPSCmdRoughnessCreation(void* argument) {
  return new KovTPSCmdRoughnessCreation(static_cast<const KovString*>(argument));
}
KOV_COMMAND_ENTRY(CmdRoughnessCreation, KovTPSCmdRoughnessCreation);

namespace {
constexpr KovDlgStyle kDialogStyle = 3072;
constexpr int kTextMode = 6;

// The edited roughness as the base's edit constructor takes it (no reference kept).
KovBaseUnknown* EditedObject(KovITPSRoughness* roughness) {
  if (!roughness) return nullptr;
  KovBaseUnknown_var unknown(roughness);
  return unknown.Get();
}

// The attachment-points builder, or null (the caller releases it).
KovITPSAttachmentPointsBuilder* NewAttachmentPointsBuilder() {
  return kovlib::Instantiate<KovITPSAttachmentPointsBuilder>(
      KovTPSComponent_AttachmentPointsBuilder);
}
}  // namespace

// Only the presence of the argument counts, not its text: any non-null pointer makes
// CreateDftAnnot place the symbol at the given position instead of the anchor.
KovTPSCmdRoughnessCreation::KovTPSCmdRoughnessCreation(const KovString* argument)
    : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGeometry,
                                             KovCommandModeExclusive, 0),
      _placeAtPosition(argument != nullptr) {
  SetResourceID("KovTPSCmdRoughnessCreation");
}

KovTPSCmdRoughnessCreation::KovTPSCmdRoughnessCreation(KovITTRS* ttrs, KovITPS* annotation,
                                                       const KovString* argument,
                                                       KovCommandMode mode)
    : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGiven, mode, 0),
      _placeAtPosition(argument != nullptr) {
  SetResourceID("KovTPSCmdRoughnessCreation");
  // _ttrs and _givenTTRS are two separate owners of the same object, so each takes its own
  // reference. Both inputs may be null, and the members are then left as the base set them.
  if (ttrs) {
    _ttrs = ttrs;
    _ttrs->AddRef();
    _givenTTRS = ttrs;
    _givenTTRS->AddRef();
  }
  if (annotation) {
    _selectedTPS = annotation;
    _selectedTPS->AddRef();
  }
}

KovTPSCmdRoughnessCreation::KovTPSCmdRoughnessCreation(KovITPSRoughness* roughness,
                                                       const KovString* argument,
                                                       KovCommandMode mode)
    : KovTPSCmdCreationBaseForPropagationSel(EditedObject(roughness), mode),
      _placeAtPosition(argument != nullptr) {
  SetResourceID("KovTPSCmdRoughnessCreation");
  // The base constructor can already have abandoned the command, and then nothing below may be set
  // up.
  if (IsAbandoned()) return;
  // Whatever the base stored in _tps is released first, because the member is about to own the
  // KovITPS interface of the roughness itself. The steps after it, including the attachment
  // points, read _tps and so must follow.
  kovlib::ReleaseAndClear(_tps);
  KovITPS_var tps(roughness);
  if (!tps) return;
  _tps = tps.Get();
  _tps->AddRef();
  InsertTTRSInHSOForEditContext();
  KovITPSAssociativeVisu_var visu(_tps);
  if (visu) RefreshAttachmentPoints(visu.Get());
  KovITPSGraphicAccess_var access(_tps);
  KovBaseUnknown* drafting = nullptr;
  // The 2D side of the symbol is kept for the dialog. If the drafting annotation or its
  // KovIDftRough interface is missing, _roughness2D stays null and the edition goes on.
  if (KOV_CHECK_PTR(access.Get()) && SUCCEEDED(access->GetDftAnnotation(&drafting)) && drafting) {
    drafting->QueryInterface(IID_KovIDftRough, reinterpret_cast<void**>(&_roughness2D));
    drafting->Release();
  }
}

// The agents go together with the panel whose notifications they listen to. An edited symbol has
// its visualisation updated here, while _tps is still held, and _attachmentVisu must be updated
// before its reference is given up.
KovTPSCmdRoughnessCreation::~KovTPSCmdRoughnessCreation() {
  kovlib::DestroyAgents(_okAgent, _closeAgent, _panel);
  if (_modeUtilisation == KovTPSCmdModeEdit) {
    KovITPSAssociativeVisu_var visu(_tps);
    if (visu) visu->Update();
  }
  if (_attachmentVisu) _attachmentVisu->Update();
  kovlib::ReleaseAndClear(_attachmentVisu);
  kovlib::ReleaseAndClear(_roughness2D);
}

KOV_RESOURCE_NAMES(KovTPSCmdRoughnessCreation, "KovTPSCmdCreationBaseForPropagationSel")

void KovTPSCmdRoughnessCreation::RefreshAttachmentPoints(KovITPSAssociativeVisu* visu) {
  KovITPSAttachmentPointsBuilder* builder = NewAttachmentPointsBuilder();
  if (!builder) return;
  // The link is cleared before new points are computed from _tps. If Compute or GetPoints fails,
  // the visualisation gets no new points but has already lost its link.
  visu->SetLinkTTRS(nullptr);
  builder->SetTPS(_tps);
  if (SUCCEEDED(builder->Compute())) {
    KovMathSetOfPoints* points = nullptr;
    if (SUCCEEDED(builder->GetPoints(&points)) && points) visu->SetAttachmentPoints(points);
    // The point set belongs to this method once GetPoints hands it out, so it is deleted whether
    // it was used or not; deleting null does nothing.
    delete points;
  }
  builder->Release();
}

HRESULT KovTPSCmdRoughnessCreation::GetStyleType(KovListValKovUnicodeString& styles) {
  styles.Append(KovUnicodeString("RoughnessSymbol"));
  return S_OK;
}

// A roughness needs no analysis of the selected annotation, so success is reported at once.
HRESULT KovTPSCmdRoughnessCreation::AnalyseTPSSelectedForOffset() {
  return S_OK;
}

void KovTPSCmdRoughnessCreation::BuildGraph() {
  if (IsAbandoned()) return;
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  KovIDftStandard* standard = nullptr;
  if (SUCCEEDED(GetStandard(standard)) && standard) {
    _panel = new KovDftRoughDialog(window, kDialogStyle, standard, "DraftingSession");
    standard->Release();
  }
  // Without a drafting standard there is no dialog to end the command by: it ends at once,
  // taking back what it made (a creation handed in runs at the start), rather than wait with
  // nothing to pick and nothing to close.
  if (!KOV_CHECK_D(_panel != nullptr, "no drafting standard")) {
    ExecuteUndoAtEnd();
    RequestDelayedDestruction();
    return;
  }
  _panel->Build();
  AddCallback(_panel->GetCallbackManager(), "KovDrwTextInputNotification",
              &KovTPSCmdRoughnessCreation::OnTextInput);
  // OK has an agent of its own, while closing the window and pressing Cancel share the second one.
  // OnPanelOKCloseCancel relies on this split to tell a confirmed end from a cancelled one.
  _okAgent = new KovDialogAgent("PanelOKAcq", 0, KovCommandModeUndefined);
  _okAgent->AcceptOnNotify(_panel, "KovDlgDiaOKNotification");
  _closeAgent = new KovDialogAgent("PanelCloseCancelAcq", 0, KovCommandModeUndefined);
  _closeAgent->AcceptOnNotify(_panel, "KovDlgWindCloseNotification");
  _closeAgent->AcceptOnNotify(_panel, "KovDlgDiaCANCELNotification");

  // The agents exist before the base builds its graph, but they can only be attached afterwards,
  // when _initialState is available. Without that state the dialog is not wired to the graph.
  KovTPSCmdCreationBaseForPropagationSel::BuildGraph();
  if (!_initialState) return;
  if (_modeUtilisation == KovTPSCmdModeEdit)
    _initialState->SetEnterAction(Action(&KovTPSCmdRoughnessCreation::ActShowPanel));
  _initialState->AddDialogAgent(_okAgent);
  _initialState->AddDialogAgent(_closeAgent);
  // There is no target state: either agent ends the command, after the action has noted which one
  // fired.
  AddTransition(_initialState, nullptr,
                OrCondition(IsOutputSetCondition(_okAgent), IsOutputSetCondition(_closeAgent)),
                Action(&KovTPSCmdRoughnessCreation::OnPanelOKCloseCancel));
}

// Fills the panel with the current style and the 2D symbol before opening it, so it never opens on
// old values. It returns 0 without an annotation or a panel. For modes from KovTPSCmdModeAddLeader
// upwards the panel is filled but stays closed, and the step still counts as done.
unsigned char KovTPSCmdRoughnessCreation::ActShowPanel(void*) {
  if (!_tps || !_panel) return 0;
  AddAnnotManipAgent();
  KovUnicodeString styleType, styleName;
  if (KovIDrwPropTBManager_var manager{KovFrmEditor::GetCurrentEditor()})
    manager->GetCurrentStyle(styleType, styleName);
  _panel->SetCurrentStyle(styleType, styleName);
  _panel->SetRoughness(_roughness2D);
  if (_modeUtilisation >= KovTPSCmdModeAddLeader) return 1;
  _panel->Open(_modeUtilisation == KovTPSCmdModeEdit ? 1 : 0);
  return 1;
}

unsigned char KovTPSCmdRoughnessCreation::ActHidePanel(void*) {
  RemoveAnnotManipAgent();
  if (_panel) {
    _panel->Close();
    // The dialog keeps its values for the next time.
    _panel->Apply();
  }
  return 1;
}

// A null result is treated as failure even when the factory reports success. The reference
// received from the factory passes to the caller.
KovITPS* KovTPSCmdRoughnessCreation::CreateTPS(KovITPSFactory* factory) {
  if (!factory) return nullptr;
  KovITPS* roughness = nullptr;
  if (FAILED(factory->CreateRoughness(&roughness)) || !roughness) return nullptr;
  return roughness;
}

KovIDftAnnotation* KovTPSCmdRoughnessCreation::CreateDftAnnot(KovIAnnFactory* factory,
                                                              KovMathPoint2D& anchor,
                                                              KovMathPoint2D& position) {
  if (!factory || !_leaderBuilder) return nullptr;
  const KovMathPoint2D& point = _placeAtPosition ? position : anchor;
  KovBaseUnknown* object = nullptr;
  if (FAILED(factory->CreateRoughness(point, &object)) || !object) return nullptr;
  KovIDftAnnotation* symbol = nullptr;
  object->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&symbol));
  object->Release();
  if (!KOV_CHECK_PTR(symbol)) return nullptr;
  // The conversion serves as a test: the symbol is attached to the selected annotation only when
  // that is a dimension.
  if (KovIDrwDimDimension_var dimension{_selectedTPS}) symbol->AttachToDimension(_selectedTPS, 0);
  if (KovISpecObject_var spec{symbol}) spec->MarkModified();
  // A command can create more than one symbol, so the previous 2D interface is released before the
  // new one takes its place. The reference in symbol goes to the caller, separate from the one
  // kept here.
  kovlib::ReleaseAndClear(_roughness2D);
  symbol->QueryInterface(IID_KovIDftRough, reinterpret_cast<void**>(&_roughness2D));
  return symbol;
}

// The panel is made in BuildGraph and destroyed in the destructor, so this hook and DeletePanel
// have nothing to do.
HRESULT KovTPSCmdRoughnessCreation::CreatePanel() {
  return S_OK;
}

HRESULT KovTPSCmdRoughnessCreation::DeletePanel() {
  return S_OK;
}

HRESULT KovTPSCmdRoughnessCreation::OverloadToolbar() {
  if (!_tps) return E_FAIL;
  // The attachment visualisation is set up once and kept with its own reference for the
  // destructor; later calls only set the text mode again.
  if (!_attachmentVisu) {
    KovITPSAttachmentPointsBuilder* builder = NewAttachmentPointsBuilder();
    if (builder) {
      builder->Release();
      KovITPSAssociativeVisu_var visu(_tps);
      if (visu) {
        _attachmentVisu = visu.Get();
        _attachmentVisu->AddRef();
        RefreshAttachmentPoints(_attachmentVisu);
      }
    }
  }
  if (KovIDrwTextProperties_var properties{_tps}) properties->SetTextMode(kTextMode);
  return S_OK;
}

void KovTPSCmdRoughnessCreation::OnTextInput(KovCallbackEvent, void*, KovNotification* notification,
                                             KovSubscriberData, KovCallback) {
  if (!_tps || !notification || !notification->IsAKindOf("KovDrwTextInputNotification")) return;
  // The model is updated before the visualisation, so that the redraw shows the text just typed.
  if (KovISpecObject_var spec{_tps}) spec->Update(nullptr);
  if (KovITPSVisuUpdate_var visu{_tps}) {
    visu->Update();
    visu->RefreshVisu(1);
  }
}

// OK leaves _panelCancelled as it was; only the close agent, which also takes Cancel, sets it.
unsigned char KovTPSCmdRoughnessCreation::OnPanelOKCloseCancel(void*) {
  if (_closeAgent && _closeAgent->IsOutputSet()) _panelCancelled = true;
  return 1;
}

KovStatusChangeRC KovTPSCmdRoughnessCreation::Cancel(KovCommand* command,
                                                     KovNotification* notification) {
  if (IsAbandoned()) return KovTPSCmdCreationBaseForPropagationSel::Cancel(command, notification);
  // Closing the panel also applies its values, so this happens while the panel exists. The text
  // callback is removed next, so no later input reaches a command that is ending.
  ActHidePanel(nullptr);
  if (_panel) RemoveSubscriberCallbacks(_panel->GetCallbackManager());
  auto* stateCancel = dynamic_cast<KovStateCancelNotification*>(notification);
  if (stateCancel && stateCancel->GetType() == 0 && _tps) {
    const int mode = _modeUtilisation;
    // Only a cancel notification of type 0 with an annotation present does any work here. A
    // creation without a selected annotation gets an associative position link; one made on a
    // selected annotation gets none. An edition is marked not up to date instead. This precedes
    // the base's Cancel, as it still needs _tps.
    const bool creation = mode == KovTPSCmdModeCreateFromGeometry ||
                          mode == KovTPSCmdModeCreateFromGiven ||
                          mode == KovTPSCmdModeCreateInEmptySpace;
    if (_positionLinkServices && creation) {
      if (!_selectedTPS) {
        int linkKind = 0, flag = 0;
        _positionLinkServices->CreateAssociativePosition(_tps, 1, 0, 0, nullptr, nullptr, linkKind,
                                                         flag, 1);
      }
    } else if (mode == KovTPSCmdModeEdit) {
      SetTPSNotUpToDate();
    }
  }
  return KovTPSCmdCreationBaseForPropagationSel::Cancel(command, notification);
}
