// The NOA command: its creation steps (a NOA reference with an empty 2D text and, off an
// annotation, a leader from the anchor), its window, the pick of a 2D detail in another document,
// and its end (an untyped NOA noticed, kept and named " ").
#include "KovTPSCmdNoaCreation.h"

#include "KovApplicationFrame.h"
#include "KovDialogAgent.h"
#include "KovDlgCheckButton.h"
#include "KovDlgNotify.h"
#include "KovHoxNoaAccess.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAlias.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotation.h"
#include "KovIDrwAnnotation.h"
#include "KovIDrwProperties.h"
#include "KovISpecAttrAccess.h"
#include "KovITPS.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSAnnotationPlaneOperator.h"
#include "KovITPSFactory.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSNoaTemplate.h"
#include "KovITPSVisuUpdate.h"
#include "KovMsgCatalog.h"
#include "KovOtherDocumentAgent.h"
#include "KovSettingRepository.h"
#include "KovStateCommand.h"
#include "KovTPSCheck.h"
#include "KovTPSCheckProject.h"
#include "KovTPSNoaRepresentationFrame.h"
#include "KovTPSNoaWnd.h"

// Creates or edits a NOA as one dialog command around a KovTPSNoaWnd. The creation form makes the
// object in CreateTPS and its 2D text in CreateDftAnnot; the edit form receives an existing object
// and opens the window from its constructor. BuildGraph links an initial state to a detail
// selection state: the browse button leads there, a picked detail leads back, and closing the
// window ends the command from either. OnWindowClosed accepts the panel agent behind that end and,
// for a creation, names the object from its type.
KOV_IMPLEMENT_CLASS(KovTPSCmdNoaCreation, KovTPSCmdCreationBase)

KovBaseUnknown* fctCreateKovTPSCmdNoaCreation(void*) {
  return new KovTPSCmdNoaCreation();
}
KOV_COMMAND_ENTRY(CmdNoaCreation, KovTPSCmdNoaCreation);

namespace {
constexpr unsigned int kDictionaryFlags = 3;
constexpr int kReference = 1;
constexpr KovDlgStyle kNoticeStyle = 0x4000000;
constexpr KovDlgEngBehavior kDetailBehavior = 0x821020;
constexpr auto kDialogAgentMode = static_cast<KovCommandMode>(3);
constexpr char kCatalog[] = "KovTPSCmdNoaCreation";

// Both text and title are keys of this command's message catalog, not display text. Without an
// application frame the dialog gets a null parent. Its destruction is requested only after
// DisplayBlocked has returned.
void ShowNotice(const char* name, const char* title, const char* text) {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  KovDialog* main = frame ? frame->GetMainWindow() : nullptr;
  auto* notice = new KovDlgNotify(main, name, kNoticeStyle);
  if (!KOV_CHECK_PTR(notice)) return;
  notice->DisplayBlocked(KovMsgCatalog::BuildMessage(kCatalog, text),
                         KovMsgCatalog::BuildMessage(kCatalog, title));
  notice->RequestDelayedDestruction();
}

// "DisableTemplateCreation" of the editor's settings; 0 (after a failed check) when missing.
int TemplateCreationDisabled() {
  KovSettingRepository* settings = KovSettingRepository::GetRepository("KovTPSEditor");
  if (!KOV_CHECK_PTR(settings)) return 0;
  int disabled = 0;
  if (!KOV_CHECK(settings->ReadSetting("DisableTemplateCreation", &disabled) == 1)) return 0;
  return disabled;
}
}  // namespace

KovTPSCmdNoaCreation::KovTPSCmdNoaCreation()
    : KovTPSCmdNoaPlacementBase(KovTPSCmdModeCreateFromGeometry, KovCommandModeExclusive,
                                kDictionaryFlags) {
  SetResourceID("KovTPSCmdNoaCreation");
}

// Setting _editFlag makes OnWindowClosed return before its naming and catalog steps, so an edited
// NOA keeps the alias it had.
KovTPSCmdNoaCreation::KovTPSCmdNoaCreation(KovBaseUnknown* noa)
    : KovTPSCmdNoaPlacementBase(noa, KovCommandModeExclusive), _editFlag(1) {
  SetResourceID("KovTPSCmdNoaCreation");
  // An abandoned command opens no window here, and BuildGraph makes the same test before it adds
  // any state.
  if (IsAbandoned()) return;
  KovVar<KovITPS> tps(noa);
  if (!tps) return;
  // Detach hands the reference over to _tps instead of releasing it at the end of this scope. It
  // must come before CreatePanel, which fails while _tps is null.
  _tps = tps.Detach();
  InsertTTRSInHSOForEditContext();
  CreatePanel();
}

KovTPSCmdNoaCreation::~KovTPSCmdNoaCreation() {
  if (_window) {
    _window->SetVisibility(KovDlgHide);
    _window->RequestDelayedDestruction();
    _window = nullptr;
  }
  kovlib::DestroyAgents(_panelAgent, _detailAgent, _pushButtonAgent);
}

KOV_RESOURCE_CHAIN(KovTPSCmdNoaCreation, "KovTPSCmdCreationBase")

void KovTPSCmdNoaCreation::BuildGraph() {
  if (IsAbandoned()) return;
  const int disabled = TemplateCreationDisabled();
  // An edition passes whatever the setting says. For creations the setting selects the mode: 0
  // admits CreateFromGeometry, any other value admits CreateInEmptySpace. With the setting at 1, a
  // command in CreateFromGeometry mode fails all three terms, shows the notice and ends without a
  // graph.
  const bool allowed = _modeUtilisation == KovTPSCmdModeEdit ||
                       (_modeUtilisation == KovTPSCmdModeCreateFromGeometry && disabled == 0) ||
                       (_modeUtilisation == KovTPSCmdModeCreateInEmptySpace && disabled != 0);
  if (!allowed) {
    ShowNotice("InfoNoaNotAllowed", "KovTPS.NoaNotAllowedTitle", "KovTPS.NoaNotAllowedMessage");
    RequestDelayedDestruction();
    return;
  }
  // The base graph is built first, since everything below is attached to _initialState.
  KovTPSCmdCreationBase::BuildGraph();
  if (!KOV_CHECK_PTR(_initialState)) return;
  // An agent already made by CreatePanel is kept, because a new one would lose the browse
  // notification registered on it. The panel agent has no such registration and is made afresh.
  if (!_pushButtonAgent)
    _pushButtonAgent = new KovDialogAgent("AgentPushButton", 0, kDialogAgentMode);
  _initialState->AddDialogAgent(_pushButtonAgent);
  kovlib::DestroyAgent(_panelAgent);
  _panelAgent = new KovDialogAgent("AgentPanel", 0, kDialogAgentMode);
  _initialState->AddDialogAgent(_panelAgent);
  // The window's browse button may have come before the graph (the edit form opens it at once).
  if (_window && _window->GetRepresentationFrame())
    if (KovDialog* browse = _window->GetRepresentationFrame()->GetBrowseButton())
      _pushButtonAgent->AcceptOnNotify(
          browse, static_cast<KovDlgCheckButton*>(browse)->GetChkBModifyNotification()->IsA());

  KovDialogState* selection = AddDialogState("ExternalDetailSelection");
  if (!KOV_CHECK_PTR(selection)) return;
  kovlib::DestroyAgent(_detailAgent);
  _detailAgent = new KovOtherDocumentAgent("NoaSelectionAgent", "KovBasicMultiDocumentCommand",
                                           "KovDialogEngine", "KovI2DDetail", kDetailBehavior);
  selection->AddDialogAgent(_detailAgent);
  // The panel agent sits in both states, so closing the window in the middle of a detail pick
  // still ends the command.
  selection->AddDialogAgent(_panelAgent);

  AddTransition(_initialState, selection, IsOutputSetCondition(_pushButtonAgent),
                Action(&KovTPSCmdNoaCreation::BrowseAction));
  AddTransition(selection, _initialState, IsOutputSetCondition(_detailAgent),
                Action(&KovTPSCmdNoaCreation::DetailPickedAction));
  // A null target state ends the command. Both of these transitions wait for the agent that
  // OnWindowClosed accepts.
  AddTransition(selection, nullptr, IsOutputSetCondition(_panelAgent));
  AddTransition(_initialState, nullptr, IsOutputSetCondition(_panelAgent));
}

// The alias starts empty and is replaced by the NOA's type in OnWindowClosed. Returns null without
// a factory or when CreateNoa fails; otherwise the caller gets the pointer as CreateNoa gave it.
KovITPS* KovTPSCmdNoaCreation::CreateTPS(KovITPSFactory* factory) {
  if (!factory) return nullptr;
  KovITPS* object = nullptr;
  if (FAILED(factory->CreateNoa(&object, kReference)) || !object) return nullptr;
  KovVar<KovIAlias> alias(object);
  if (alias) alias->SetAlias(KovUnicodeString(""));
  return object;
}

// Puts an empty text at the given position and returns its annotation interface, with a reference
// that passes to the caller. A missing factory, leader builder or interface gives null.
KovIDftAnnotation* KovTPSCmdNoaCreation::CreateDftAnnot(KovIAnnFactory* factory,
                                                        KovMathPoint2D& anchor,
                                                        KovMathPoint2D& position) {
  if (!factory || !_leaderBuilder) return nullptr;
  KovVar<KovIAnnBaseFactory> baseFactory(factory);
  if (!KOV_CHECK_PTR(baseFactory.Get())) return nullptr;
  KovBaseUnknown* object = nullptr;
  baseFactory->CreateText(&object, position.GetX(), position.GetY(), KovUnicodeString(""));
  if (!KOV_CHECK_PTR(object)) return nullptr;
  KovIDftAnnotation* annotation = nullptr;
  // QueryInterface adds a reference of its own, so the one from CreateText is released right
  // after, before the null check, and goes away on the failure path too.
  object->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&annotation));
  object->Release();
  if (!KOV_CHECK_PTR(annotation)) return nullptr;
  // On an annotation the NOA is placed against it; elsewhere it points at its anchor.
  if (!_selectedTPS) _leaderBuilder->AddLeader(annotation, anchor, -1);
  return annotation;
}

HRESULT KovTPSCmdNoaCreation::CreatePanel() {
  // Without a window the designer could never end the command: the caller is told.
  if (!_tps) return E_FAIL;
  // A repeated call replaces the open window, so the command holds one at most.
  if (_window) DeletePanel();
  _window = new KovTPSNoaWnd();
  if (!_window) return E_FAIL;
  _window->SetFather(this);
  KovBaseUnknown_var noa(_tps);
  _window->Build(noa.Get());
  _window->SetVisibility(KovDlgShow);
  // OK, Cancel and the close box share one handler, which tells them apart by the class of the
  // notification.
  AddAnalyseNotificationCB(_window, _window->GetDiaOKNotification()->IsA(),
                           &KovTPSCmdNoaCreation::OnWindowClosed);
  AddAnalyseNotificationCB(_window, _window->GetDiaCANCELNotification()->IsA(),
                           &KovTPSCmdNoaCreation::OnWindowClosed);
  AddAnalyseNotificationCB(_window, _window->GetWindCloseNotification()->IsA(),
                           &KovTPSCmdNoaCreation::OnWindowClosed);
  KovTPSNoaRepresentationFrame* frame = _window->GetRepresentationFrame();
  if (KovDialog* browse = frame ? frame->GetBrowseButton() : nullptr) {
    // In the edit form this runs from the constructor, before BuildGraph, so the agent may have to
    // be made here.
    if (!_pushButtonAgent)
      _pushButtonAgent = new KovDialogAgent("AgentPushButton", 0, kDialogAgentMode);
    _pushButtonAgent->AcceptOnNotify(
        browse, static_cast<KovDlgCheckButton*>(browse)->GetChkBModifyNotification()->IsA());
  }
  return S_OK;
}

// Succeeds with no window as well. Clearing the pointer makes a second call do nothing, and the
// handlers that test _window then skip the old one.
HRESULT KovTPSCmdNoaCreation::DeletePanel() {
  if (_window) {
    _window->SetVisibility(KovDlgHide);
    _window->RequestDelayedDestruction();
    _window = nullptr;
  }
  return S_OK;
}

// Meant for the two creation modes: in edit mode, or before _tps exists, it returns E_FAIL and
// leaves the text properties alone.
HRESULT KovTPSCmdNoaCreation::OverloadToolbar() {
  if (!_tps || (_modeUtilisation != KovTPSCmdModeCreateFromGeometry &&
                _modeUtilisation != KovTPSCmdModeCreateInEmptySpace))
    return E_FAIL;
  KovVar<KovIDrwTextProperties> properties(_tps);
  if (!properties) return E_FAIL;
  properties->SetTextSubMode(7);
  properties->SetTextOption(0);
  return S_OK;
}

// Serves each way of closing the window. Whatever is not an OK notification, a null one included,
// sets _panelCancelled, and Cancel then skips its notice and its position link test.
void KovTPSCmdNoaCreation::OnWindowClosed(KovCommand*, KovNotification* notification, void*) {
  if (_window && _window->GetRepresentationFrame())
    _window->GetRepresentationFrame()->ClearPreview();
  if (!notification || !notification->IsAKindOf("KovDlgDiaOKNotification")) _panelCancelled = true;
  // Accepting the agent satisfies the end transition of either state. It stands before the return
  // below because an edition has to end too.
  if (_panelAgent) _panelAgent->Accept();
  if (_editFlag || !_tps) return;
  KovVar<KovITPSNoa> noa(_tps);
  KovUnicodeString type = kovlib::NoaType(noa.Get());
  // The alias is never left empty: a type of length 0 gives " ", while a type "A" gives "A". A
  // cancelled creation passes here as well, since only _editFlag and _tps are tested above.
  if (type.GetLengthInChar() == 0) type = KovUnicodeString(" ");
  KovVar<KovIAlias> alias(_tps);
  if (alias) alias->SetAlias(type);
  KovVar<KovITPSVisuUpdate> visu(_tps);
  if (visu) visu->RefreshVisu(0);
  KovVar<KovITPSNoaCatalogData> catalog(_tps);
  int kind = 0;
  // Only kind 1 goes on to the catalog steps. kind starts at 0, and a failed read returns here
  // too.
  if (!catalog || FAILED(catalog->GetKind(kind)) || kind != 1) return;
  KovBaseUnknown_var object;
  catalog->GetObject(object.Out());
  // The object is optional: without it the update is skipped, yet the attribute below is still
  // unset.
  if (_annotPlaneOperator && object) _annotPlaneOperator->UpdateAnnotation(object.Get());
  KovVar<KovISpecAttrAccess> attributes(_tps);
  if (!attributes) return;
  // The key comes with a reference to give back, so it is released once its value has been unset.
  if (KovSpecAttrKey* key = attributes->GetKey("CatalogDescriptionDitto")) {
    attributes->UnsetValue(key);
    key->Release();
  }
}

// Runs on the way into the detail selection. Both agents are reset so that an earlier output
// cannot fire a transition again, and the browse button stays disabled until DetailPickedAction
// enables it.
unsigned char KovTPSCmdNoaCreation::BrowseAction(void*) {
  if (_detailAgent) _detailAgent->InitializeAcquisition();
  if (_pushButtonAgent) _pushButtonAgent->InitializeAcquisition();
  KovTPSNoaRepresentationFrame* frame = _window ? _window->GetRepresentationFrame() : nullptr;
  if (KovDialog* browse = frame ? frame->GetBrowseButton() : nullptr)
    browse->SetSensitivity(KovDlgDisable);
  return 1;
}

unsigned char KovTPSCmdNoaCreation::DetailPickedAction(void*) {
  KovTPSNoaRepresentationFrame* frame = _window ? _window->GetRepresentationFrame() : nullptr;
  // The picked element must be read before InitializeAcquisition resets the agent for the next
  // pick.
  if (frame && _detailAgent) frame->SetDetail(_detailAgent->GetElementValue());
  if (_detailAgent) _detailAgent->InitializeAcquisition();
  // Enabled and unchecked, the button can start another browse from the initial state.
  if (auto* browse = frame ? static_cast<KovDlgCheckButton*>(frame->GetBrowseButton()) : nullptr) {
    browse->SetSensitivity(KovDlgEnable);
    browse->SetState(KovDlgUncheck);
  }
  return 1;
}

KovStatusChangeRC KovTPSCmdNoaCreation::Cancel(KovCommand* command, KovNotification* notification) {
  // Skipped when the window was closed other than by OK, and when no object was made.
  if (!_panelCancelled && _tps) {
    KovVar<KovITPSNoa> noa(_tps);
    if (kovlib::NoaType(noa.Get()).GetLengthInChar() == 0)
      ShowNotice("InfoNoaWithoutType", "KovTPS.NoaWithoutTypeTitle",
                 "KovTPS.NoaWithoutTypeMessage");
    if (KovTPSCheckProject::IsActive("TPSWmq11", 11)) {
      KovVar<KovIDrwAnnotation> annotation(_tps);
      KovBaseUnknown_var link;
      // An existing position link marks the associative position as done. The flag has to be set
      // before the base Cancel, which therefore runs last.
      if (annotation && SUCCEEDED(annotation->GetPositionLink(link.Out())) && link)
        _assocPositionDone = true;
    }
  }
  return KovTPSCmdCreationBase::Cancel(command, notification);
}
