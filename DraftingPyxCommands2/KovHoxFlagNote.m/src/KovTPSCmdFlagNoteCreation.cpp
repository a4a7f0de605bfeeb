// The flag note command: its kind-specific creation steps (3D flag note, 2D text with its default
// text and leader), its panel and the panel's end, its toolbar and the attribute-link item of the
// text editor's contextual menu.
#include "KovTPSCmdFlagNoteCreation.h"

#include "KovApplicationFrame.h"
#include "KovDbcSnapToolbox.h"
#include "KovDbcTextAttrLinkCmd.h"
#include "KovDialogAgent.h"
#include "KovDlgContextualMenu.h"
#include "KovDrwContextualMenuAgent.h"
#include "KovHoxAddLeaderCmd.h"
#include "KovHoxFlagNoteDlg.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotation.h"
#include "KovIDrwProperties.h"
#include "KovITPS.h"
#include "KovITPSFactory.h"
#include "KovITPSFlagNote.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSSet.h"
#include "KovITPSSetServices.h"
#include "KovITTRS.h"
#include "KovMathPoint2D.h"
#include "KovMsgCatalog.h"
#include "KovPathElement.h"
#include "KovTPSCheck.h"

// Runs one flag note through creation on picked or given geometry, or through the edit of an
// existing one, with a panel that decides the outcome. The base class drives the flow and calls
// back here: CreateTPS makes the 3D object, CreateDftAnnot its 2D text and leader, CreatePanel the
// panel on `_tps`. The edit constructor skips the creation steps and opens the panel itself. OK,
// Cancel and Close meet in OnPanelOKCloseCancel, which values `_panelAgent`; the transition set up
// in BuildGraph then ends the command. An attribute-link command started from the contextual menu
// is ended along with the panel.
KOV_IMPLEMENT_CLASS(KovTPSCmdFlagNoteCreation, KovTPSCmdCreationBaseForPropagationSel)

KovBaseUnknown* fctCreateKovTPSCmdFlagNoteCreation(void* argument) {
  return new KovTPSCmdFlagNoteCreation(static_cast<const KovString*>(argument));
}
KOV_COMMAND_ENTRY(CmdFlagNoteCreation, KovTPSCmdFlagNoteCreation);

namespace {
constexpr unsigned int kDictionaryFlags = 3;
constexpr KovDlgEngBehavior kMenuAgentBehavior = 0x10;
constexpr int kSnapMode = 3;
constexpr int kTextSubMode = 7;
// The values of E_FAIL and E_UNEXPECTED. Both have the sign bit set, so FAILED() holds for either
// one.
constexpr HRESULT kNoToolbar = static_cast<HRESULT>(0x80004005);
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8000FFFF);

// The edited flag note as the base's edit constructor takes it (no reference kept).
KovBaseUnknown* EditedObject(KovITPSFlagNote* flagNote) {
  if (!flagNote) return nullptr;
  KovBaseUnknown_var unknown(flagNote);
  return unknown.Get();
}

// A path of the object that implements the factory, for the grid snap.
KovPathElement_var FactoryPath(KovBaseUnknown* factory) {
  KovPathElement_var path;
  if (!factory) return path;
  // When GetImpl yields no implementing object, the path is built on the factory pointer itself. A
  // null factory gives an empty path.
  KovBaseUnknown* object = factory->GetImpl(0);
  path.Attach(new KovPathElement(object ? object : factory));
  return path;
}
}  // namespace

KovTPSCmdFlagNoteCreation::KovTPSCmdFlagNoteCreation(const KovString* argument)
    : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGeometry,
                                             KovCommandModeExclusive, kDictionaryFlags) {
  SetResourceID("KovTPSCmdFlagNoteCreation");
  // Only the exact text "WithoutLeader" turns the leader off. A null argument or another text
  // leaves `_withLeader` at its initial value.
  if (argument && *argument == "WithoutLeader") _withLeader = false;
}

KovTPSCmdFlagNoteCreation::KovTPSCmdFlagNoteCreation(KovITTRS* ttrs, KovITPS* support,
                                                     unsigned char, KovCommandMode mode)
    : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGiven, mode, 0) {
  SetResourceID("KovTPSCmdFlagNoteCreation");
  if (ttrs) {
    // The same object goes into two members with one AddRef for each, so `_ttrs` and `_givenTTRS`
    // must each be released separately.
    _ttrs = ttrs;
    _ttrs->AddRef();
    _givenTTRS = ttrs;
    _givenTTRS->AddRef();
  }
  if (support) {
    _selectedTPS = support;
    _selectedTPS->AddRef();
  }
}

KovTPSCmdFlagNoteCreation::KovTPSCmdFlagNoteCreation(KovITPSFlagNote* flagNote)
    : KovTPSCmdCreationBaseForPropagationSel(EditedObject(flagNote), KovCommandModeExclusive) {
  SetResourceID("KovTPSCmdFlagNoteCreation");
  // The base constructor may already have abandoned the command; no panel must open then.
  if (IsAbandoned()) return;
  KovITPS_var tps(flagNote);
  if (!tps) return;
  // The local `tps` holds its own reference, so the object survives this release even if the base
  // had stored the same one. The AddRef below is what `_tps` keeps once `tps` goes out of scope.
  if (_tps) _tps->Release();
  _tps = tps.Get();
  _tps->AddRef();
  InsertTTRSInHSOForEditContext();
  // Comes last because CreatePanel fails without `_tps`.
  CreatePanel();
}

KovTPSCmdFlagNoteCreation::~KovTPSCmdFlagNoteCreation() {
  // The link command runs on its own, so it has to be ended here explicitly, before the agents it
  // was started beside are destroyed.
  EndAttrLinkCmd();
  RemoveAnnotManipAgent();
  if (_panel) _panel->SetVisibility(KovDlgHide);
  kovlib::DestroyAgents(_panel, _panelAgent, _menuAgent);
}

void KovTPSCmdFlagNoteCreation::EndAttrLinkCmd() {
  // The cast gives null when there is no link command, so a second call does nothing. Destruction
  // is requested as a delayed one, not done by a direct delete.
  if (auto* command = dynamic_cast<KovCommand*>(_attrLinkCmd.Get()))
    command->RequestDelayedDestruction();
  _attrLinkCmd = nullptr;
}

KOV_RESOURCE_CHAIN(KovTPSCmdFlagNoteCreation, "KovTPSCmdCreationBaseForPropagationSel")

KovTPSCmdCreationBase::HotPointBehavior KovTPSCmdFlagNoteCreation::GetHotPointBehavior() {
  return HotPointOnAttachmentPoints;
}
unsigned char KovTPSCmdFlagNoteCreation::IsDeltaModificationAllowed() {
  return 1;
}
unsigned char KovTPSCmdFlagNoteCreation::IsOrientBodyModificationAllowed() {
  return 1;
}
unsigned char KovTPSCmdFlagNoteCreation::IsSnapOnReferenceAllowed() {
  return 1;
}

HRESULT KovTPSCmdFlagNoteCreation::GetStyleType(KovListValKovUnicodeString& styles) {
  // The same style name under which CreateDftAnnot looks up the leader symbol.
  styles.Append(KovUnicodeString("Text"));
  return S_OK;
}

void KovTPSCmdFlagNoteCreation::BuildGraph() {
  if (IsAbandoned()) return;
  KovTPSCmdCreationBaseForPropagationSel::BuildGraph();
  if (!KOV_CHECK_PTR(_initialState)) return;
  // Drops the agents of an earlier build, so that building the graph again doesn't leave the old
  // pair behind.
  kovlib::DestroyAgents(_panelAgent, _menuAgent);
  _panelAgent = new KovDialogAgent("AgentPanel", 0, KovCommandModeUndefined);
  _menuAgent =
      new KovDrwContextualMenuAgent("ElementCtx", kMenuAgentBehavior, KovCommandModeUndefined);
  if (!KOV_CHECK_PTR(_panelAgent) || !KOV_CHECK_PTR(_menuAgent)) return;
  _initialState->AddDialogAgent(_panelAgent);
  _initialState->AddDialogAgent(_menuAgent);
  // Closing the panel values its agent, which ends the command.
  AddTransition(_initialState, nullptr, IsOutputSetCondition(_panelAgent));
}

KovITPS* KovTPSCmdFlagNoteCreation::CreateTPS(KovITPSFactory* factory) {
  if (!factory) return nullptr;
  KovITPS* flagNote = nullptr;
  if (FAILED(factory->CreateFlagNote(&flagNote))) {
    // A failed call may still have handed out an object; it is released so that the caller gets
    // either one owned reference or null.
    if (flagNote) flagNote->Release();
    return nullptr;
  }
  return flagNote;
}

KovIDftAnnotation* KovTPSCmdFlagNoteCreation::CreateDftAnnot(KovIAnnFactory* factory,
                                                             KovMathPoint2D& anchor,
                                                             KovMathPoint2D& position) {
  if (!KOV_CHECK_PTR(factory) || !KOV_CHECK_PTR(_leaderBuilder) || !KOV_CHECK_PTR(_tps))
    return nullptr;
  KovIAnnBaseFactory_var baseFactory(factory);
  if (!KOV_CHECK_PTR(baseFactory.Get())) return nullptr;

  // The text used when the set offers no services, or when GetDefaultFlagNoteText leaves it
  // unchanged.
  KovUnicodeString text("1");
  KovITPSSet* set = nullptr;
  _tps->GetSet(&set);
  KovITPSSetServices_var services(set);
  if (set) set->Release();
  KovITPSFlagNote_var flagNote(_tps);
  if (services && flagNote) services->GetDefaultFlagNoteText(flagNote.Get(), text);

  KovPathElement_var snapPath = FactoryPath(factory);
  // With a leader the text stands at `position` and the leader ends at `anchor`; without one the
  // text itself goes to `anchor`. A copy is snapped, so the caller's points stay as given.
  KovMathPoint2D point = _withLeader ? position : anchor;
  KovDbcSnapToolbox::SnapOnGridIfNeeded(point, kSnapMode, 0, snapPath.Get());
  KovBaseUnknown* object = nullptr;
  baseFactory->CreateText(&object, point.GetX(), point.GetY(), text);
  if (!KOV_CHECK_PTR(object)) return nullptr;
  KovIDftAnnotation* annotation = nullptr;
  // The query gives the annotation a reference of its own, which passes to the caller; the one
  // from CreateText is then released.
  object->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&annotation));
  object->Release();
  if (!KOV_CHECK_PTR(annotation)) return nullptr;

  // A note placed on another annotation gets no leader, unless `_onGivenTTRS` is set. With
  // `_selectedTPS` null, only `_withLeader` decides.
  if (!_withLeader || (_selectedTPS && !_onGivenTTRS)) return annotation;
  KovMathPoint2D end = anchor;
  KovPathElement_var leaderPath;
  leaderPath.Attach(new KovPathElement(factory));
  KovDbcSnapToolbox::SnapOnGridIfNeeded(end, kSnapMode, 0, leaderPath.Get());
  // Stays -1 if the style lookup sets nothing, and is passed on to AddLeader as it is.
  int symbol = -1;
  KovHoxAddLeaderCmd::GetStyleLeaderSymbol(KovUnicodeString("Text"), symbol);
  _leaderBuilder->AddLeader(annotation, end, symbol);
  return annotation;
}

HRESULT KovTPSCmdFlagNoteCreation::CreatePanel() {
  if (!KOV_CHECK_PTR_D(_tps, "no flag note for the panel")) return kFailed;
  AddAnnotManipAgent();
  // A panel still open from an earlier call is hidden and destroyed first, so the command holds
  // one at a time.
  if (_panel) {
    _panel->SetVisibility(KovDlgHide);
    kovlib::DestroyAgent(_panel);
  }
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  KovDialog* mainWindow = frame ? frame->GetMainWindow() : nullptr;
  // This check only reports: its result is unused, and the panel is built with a null parent.
  KOV_CHECK_PTR_D(mainWindow, "no main window: the panel has no parent");
  _panel = new KovHoxFlagNoteDlg(mainWindow, "URLLinks");
  if (!KOV_CHECK_PTR(_panel)) return kFailed;
  _panel->Build();
  _panel->SetAnnot(_tps);
  _panel->SetVisibility(KovDlgShow);
  // All three endings share one handler, which tells OK from the others by the class of the
  // notification.
  AddAnalyseNotificationCB(_panel, _panel->GetDiaOKNotification()->IsA(),
                           &KovTPSCmdFlagNoteCreation::OnPanelOKCloseCancel);
  AddAnalyseNotificationCB(_panel, _panel->GetDiaCANCELNotification()->IsA(),
                           &KovTPSCmdFlagNoteCreation::OnPanelOKCloseCancel);
  AddAnalyseNotificationCB(_panel, _panel->GetWindCloseNotification()->IsA(),
                           &KovTPSCmdFlagNoteCreation::OnPanelOKCloseCancel);
  return S_OK;
}

HRESULT KovTPSCmdFlagNoteCreation::DeletePanel() {
  RemoveAnnotManipAgent();
  if (_panel) {
    _panel->SetVisibility(KovDlgHide);
    kovlib::DestroyAgent(_panel);
  }
  return S_OK;
}

HRESULT KovTPSCmdFlagNoteCreation::OverloadToolbar() {
  // Refused in edit mode, and also in each mode whose value is KovTPSCmdModeAddLeader or above, so
  // the order of that enumeration matters here.
  if (!_tps || _modeUtilisation == KovTPSCmdModeEdit || _modeUtilisation >= KovTPSCmdModeAddLeader)
    return kNoToolbar;
  KovIDrwTextProperties_var properties(_tps);
  if (!properties) return kNoToolbar;
  properties->SetTextSubMode(kTextSubMode);
  properties->SetTextOption(0);
  return S_OK;
}

void KovTPSCmdFlagNoteCreation::OnPanelOKCloseCancel(KovCommand*, KovNotification* notification,
                                                     KovCommandClientData) {
  EndAttrLinkCmd();
  // Anything but an OK counts as a cancel, a null notification included. An OK marks the note as
  // not up to date only in an edit.
  if (!notification || !notification->IsAKindOf("KovDlgDiaOKNotification"))
    _panelCancelled = true;
  else if (_modeUtilisation == KovTPSCmdModeEdit)
    SetTPSNotUpToDate();
  // Must come after the flags are set, since valuing this agent fires the transition that ends the
  // command.
  if (_panelAgent) _panelAgent->Accept();
}

void* KovTPSCmdFlagNoteCreation::SendCommandSpecificObject(const char* className,
                                                           KovNotification* notification) {
  // Requests for other objects go to the base. `className` is tested for null first because
  // building a std::string from a null pointer is undefined.
  if (!_menuAgent || !className || std::string(className) != "KovDlgContextualMenu")
    return KovTPSCmdCreationBaseForPropagationSel::SendCommandSpecificObject(className,
                                                                             notification);
  auto* context = dynamic_cast<KovContext*>(notification);
  if (!KOV_CHECK_PTR_D(context, "no context")) return nullptr;
  KovDlgContextualMenu* menu = context->GetContextualMenu();
  if (!KOV_CHECK_PTR_D(menu, "no contextual menu")) return nullptr;
  // The item is added to the menu carried by the context, and that same menu is returned. Its
  // title comes from the text editor's message catalog.
  auto* item = new KovDlgPushItem(menu, "AttrLinkCmd");
  if (!KOV_CHECK_PTR(item)) return nullptr;
  item->SetTitle(KovMsgCatalog::BuildMessage("KovDrwTextEditCtxMenu", "AttributeLink"));
  AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                           &KovTPSCmdFlagNoteCreation::AttrLinkCmdCB);
  // Resets the agent so that it can be valued again by the next menu request.
  _menuAgent->InitializeAcquisition();
  return menu;
}

void KovTPSCmdFlagNoteCreation::AttrLinkCmdCB(KovCommand*, KovNotification*, KovCommandClientData) {
  // The link command runs by itself; only a weak reference is kept, to end it with the panel.
  _attrLinkCmd = new KovDbcTextAttrLinkCmd(KovBaseUnknown_var(_tps));
}
