// The text annotation command: its kind-specific creation steps (3D text, 2D text and leader),
// its panel (the host's drafting text editor) and its end (empty texts undone, finished ones
// journaled while a script is recorded).
#include "KovTPSCmdTextCreation.h"

#include "KovDbcSnapToolbox.h"
#include "KovDbcTextAttrLinkCmd.h"
#include "KovDialogAgent.h"
#include "KovDlgContextualMenu.h"
#include "KovDrwContextualMenuAgent.h"
#include "KovDrwTextEditDlg.h"
#include "KovFrmEditor.h"
#include "KovFrmLayout.h"
#include "KovHoxAddLeaderCmd.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotation.h"
#include "KovIDftComplexText.h"
#include "KovIDftDatumTarget.h"
#include "KovIDrwSubString.h"
#include "KovIDrwText.h"
#include "KovIDuiElementAssociation.h"
#include "KovIProperty.h"
#include "KovITPS.h"
#include "KovITPSComponent.h"
#include "KovITPSFactory.h"
#include "KovITPSJournalingTools.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovMathPoint2D.h"
#include "KovMathSetOfPoints.h"
#include "KovMsgCatalog.h"
#include "KovPathElementAgentForPyx.h"
#include "KovSO.h"
#include "KovScriptManager.h"
#include "KovStateCommand.h"
#include "KovTPSCheck.h"
#include "KovToken.h"

// Creates a text annotation, or reopens an existing one, and keeps the command alive while the
// text editor is open. The base calls the creation overrides in turn for the 3D text, the 2D text
// with its optional leader, and the editor; in edit mode the constructor opens the editor itself
// on the given text. Typing refreshes the 3D visualisation, and closing the editor accepts the
// panel agent, whose transition ends the command. Cancel then decides from the content whether
// anything is worth keeping. The text in _tps is shared by these steps, and most of them do
// nothing without it.
KOV_IMPLEMENT_CLASS(KovTPSCmdTextCreation, KovTPSCmdCreationBaseForPropagationSel)

KovBaseUnknown* fctCreateKovTPSCmdTextCreation(void* argument) {
  return new KovTPSCmdTextCreation(static_cast<const KovString*>(argument));
}
KOV_COMMAND_ENTRY(CmdTextCreation, KovTPSCmdTextCreation);

namespace {
constexpr unsigned int kDictionaryFlags = 3;
constexpr KovDlgEngBehavior kMenuAgentBehavior = 0x10;
constexpr int kSnapMode = 3;
constexpr int kEditorShown = 2;
constexpr int kEditorInPlace = 2;

// The edited text as the base's edit constructor takes it (no reference kept).
KovBaseUnknown* EditedObject(KovITPSText* text) {
  if (!text) return nullptr;
  KovBaseUnknown_var unknown(text);
  return unknown.Get();
}
}  // namespace

// The argument selects one variant at most: "ParallelOnScreen" sets the display flag and keeps the
// leader, "WithoutLeader" drops the leader. A null or different argument leaves both defaults as
// they are.
KovTPSCmdTextCreation::KovTPSCmdTextCreation(const KovString* argument)
    : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGeometry,
                                             KovCommandModeExclusive, kDictionaryFlags) {
  SetResourceID("KovTPSCmdTextCreation");
  if (!argument) return;
  if (*argument == "ParallelOnScreen")
    _displayParallelOnScreen = true;
  else if (*argument == "WithoutLeader")
    _withLeader = false;
}

// Creates on a surface, a support annotation or both; either may be null. The target is kept as
// the selected annotation, which CreateDftAnnot later consults to decide whether a leader is
// drawn.
KovTPSCmdTextCreation::KovTPSCmdTextCreation(KovITTRS* ttrs, KovITPS* target, KovCommandMode mode)
    : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGiven, mode, 0) {
  if (ttrs) {
    _ttrs = ttrs;
    _ttrs->AddRef();
    _givenTTRS = ttrs;
    _givenTTRS->AddRef();
  }
  if (target) {
    _selectedTPS = target;
    _selectedTPS->AddRef();
  }
}

// Edit mode skips the creation steps, so the constructor does what they would have prepared: it
// takes its own reference on the text, puts the surface in the highlight and opens the editor.
// _tps must be set before CreatePanel, which fails without it. An abandoned command stops before
// touching the text.
KovTPSCmdTextCreation::KovTPSCmdTextCreation(KovITPSText* text)
    : KovTPSCmdCreationBaseForPropagationSel(EditedObject(text), KovCommandModeExclusive) {
  SetResourceID("KovTPSCmdTextCreation");
  if (IsAbandoned()) return;
  KovITPS_var tps(text);
  if (!tps) return;
  _tps = tps.Get();
  _tps->AddRef();
  InsertTTRSInHSOForEditContext();
  CreatePanel();
}

// The link command works on the text being edited, so it is ended first; the editor and its
// callbacks go next, and the agents that the close callback would accept go last.
KovTPSCmdTextCreation::~KovTPSCmdTextCreation() {
  EndAttrLinkCmd();
  DeletePanel();
  kovlib::DestroyAgents(_panelAgent, _menuAgent);
}

void KovTPSCmdTextCreation::EndAttrLinkCmd() {
  // A null reference casts to null, so this can be called again, as happens when the editor closes
  // and the destructor follows. The destruction is delayed because the link command may still be
  // handling a notification.
  if (auto* command = dynamic_cast<KovCommand*>(_attrLinkCmd.Get()))
    command->RequestDelayedDestruction();
  _attrLinkCmd = nullptr;
}

KOV_RESOURCE_NAMES(KovTPSCmdTextCreation, "KovTPSCmdCreationBaseForPropagationSel")

KovTPSCmdCreationBase::HotPointBehavior KovTPSCmdTextCreation::GetHotPointBehavior() {
  return HotPointOnAttachmentPoints;
}
unsigned char KovTPSCmdTextCreation::IsDeltaModificationAllowed() {
  return 1;
}
unsigned char KovTPSCmdTextCreation::IsOrientBodyModificationAllowed() {
  return 1;
}
unsigned char KovTPSCmdTextCreation::IsSnapOnReferenceAllowed() {
  return 1;
}

HRESULT KovTPSCmdTextCreation::GetStyleType(KovListValKovUnicodeString& styles) {
  styles.Append(KovUnicodeString("Text"));
  return S_OK;
}

// An abandoned command gets no states. Otherwise two agents join the base's initial state: one for
// the contextual menu, which leads to no transition here, and one that stands for the editor.
void KovTPSCmdTextCreation::BuildGraph() {
  if (IsAbandoned()) return;
  KovTPSCmdCreationBaseForPropagationSel::BuildGraph();
  if (!KOV_CHECK_PTR(_initialState)) return;
  _menuAgent =
      new KovDrwContextualMenuAgent("ElementCtx", kMenuAgentBehavior, KovCommandModeUndefined);
  _initialState->AddDialogAgent(_menuAgent);
  _panelAgent = new KovDialogAgent("AgentPanel", 0, KovCommandModeUndefined);
  _initialState->AddDialogAgent(_panelAgent);
  // Closing the editor values the panel agent, which ends the command.
  AddTransition(_initialState, nullptr, IsOutputSetCondition(_panelAgent));
}

// Creates the 3D text through the factory and passes its reference to the caller. If the property
// interface is missing, the text is still returned, only without the screen-parallel setting.
KovITPS* KovTPSCmdTextCreation::CreateTPS(KovITPSFactory* factory) {
  if (!factory) return nullptr;
  KovITPS* text = nullptr;
  if (FAILED(factory->CreateText(&text)) || !text) return nullptr;
  if (_displayParallelOnScreen) {
    KovIProperty_var property(text);
    if (KOV_CHECK_PTR(property.Get()))
      property->SetValue("TPSDisplayParallelOnScreen", static_cast<short>(1));
  }
  return text;
}

// Answers whether the selected annotation can carry a leader at the anchor. It must be a datum
// target and must find an association point there; the points and the index are discarded, since
// only the success of the search counts.
bool KovTPSCmdTextCreation::SupportTakesLeader(const KovMathPoint2D& anchor) {
  KovIDftDatumTarget_var target(_selectedTPS);
  if (!target) return false;
  KovIDuiElementAssociation_var association(_selectedTPS);
  if (!KOV_CHECK_PTR(association.Get())) return false;
  KovMathSetOfPoints points;
  int index = -1;
  return SUCCEEDED(association->FindAssociationPoints(0, anchor, &points, index));
}

KovIDftAnnotation* KovTPSCmdTextCreation::CreateDftAnnot(KovIAnnFactory* factory,
                                                         KovMathPoint2D& anchor,
                                                         KovMathPoint2D& position) {
  if (!KOV_CHECK_PTR(factory) || !KOV_CHECK_PTR(_leaderBuilder)) return nullptr;
  KovIAnnBaseFactory_var baseFactory(factory);
  if (!KOV_CHECK_PTR(baseFactory.Get())) return nullptr;

  // With a leader the text stands at the position and the leader runs to the anchor; without one
  // the text itself goes to the anchor. Anchor (10, 20) and position (40, 50) thus give a text at
  // (40, 50) or at (10, 20), before snapping.
  KovMathPoint2D point = _withLeader ? position : anchor;
  KovDbcSnapToolbox::SnapOnGridIfNeeded(point, kSnapMode, 0, nullptr);
  KovBaseUnknown* object = nullptr;
  // Created empty: the content comes from the editor, and Cancel undoes the text if it is still
  // blank at the end.
  baseFactory->CreateText(&object, point.GetX(), point.GetY(), KovUnicodeString(""));
  if (!KOV_CHECK_PTR(object)) return nullptr;
  KovIDftAnnotation* annotation = nullptr;
  // The annotation keeps the reference added by the query, which becomes the caller's, so the
  // creation reference can go.
  object->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&annotation));
  object->Release();
  if (!KOV_CHECK_PTR(annotation)) return nullptr;

  if (!_withLeader) return annotation;
  // Off the given surface, a support annotation takes a leader only as a datum target that
  // offers an association point.
  if (!_onGivenTTRS && _selectedTPS && !SupportTakesLeader(anchor)) return annotation;
  // Snapped separately from the text, on a copy, so the caller's anchor is left unchanged.
  KovMathPoint2D end = anchor;
  KovDbcSnapToolbox::SnapOnGridIfNeeded(end, kSnapMode, 0, nullptr);
  int symbol = -1;
  KovHoxAddLeaderCmd::GetStyleLeaderSymbol(KovUnicodeString("Text"), symbol);
  _leaderBuilder->AddLeader(annotation, end, symbol);
  return annotation;
}

// Opens the editor on the current text, replacing one that is already open. The manipulation agent
// is added before the layout is tested, so it is in place even when the method fails for want of a
// layout; DeletePanel removes it.
HRESULT KovTPSCmdTextCreation::CreatePanel() {
  if (!_tps) return E_FAIL;
  AddAnnotManipAgent();
  if (!KovFrmLayout::GetCurrentLayout()) return E_FAIL;
  KovBaseUnknown_var unknown(_tps);
  if (!unknown) return E_FAIL;
  KovIDrwText_var text(_tps);
  // The callbacks are removed before the old editor is destroyed, so that its closing cannot reach
  // OnPanelClose and end the command.
  if (_textEditor) {
    RemoveCallback(_textEditor, _panelCloseCB);
    RemoveCallback(_textEditor, _textInputCB);
    kovlib::DestroyAgent(_textEditor);
  }
  // The stand-in's windows are not dialogs: the editor is a window of its own.
  _textEditor = new KovDrwTextEditDlg(nullptr, text.Get(), kEditorInPlace);
  _textEditor->Build();
  _textEditor->SetVisibility(kEditorShown);
  _panelCloseCB =
      AddCallback(_textEditor, "TextEditorCloseNotif", &KovTPSCmdTextCreation::OnPanelClose);
  _textInputCB = AddCallback(_textEditor, "KovDrwTextInputNotification",
                             &KovTPSCmdTextCreation::OnTextEditChange);
  return _textEditor ? S_OK : E_FAIL;
}

// Undoes CreatePanel. The callbacks go before the editor is hidden and destroyed, because a close
// notification arriving then would be taken for the designer's answer. With no editor only the
// manipulation agent is removed.
HRESULT KovTPSCmdTextCreation::DeletePanel() {
  RemoveAnnotManipAgent();
  if (_textEditor) {
    RemoveCallback(_textEditor, _panelCloseCB);
    RemoveCallback(_textEditor, _textInputCB);
    _panelCloseCB = _textInputCB = 0;
    _textEditor->SetVisibility(KovDlgHide);
    kovlib::DestroyAgent(_textEditor);
  }
  return S_OK;
}

// Called for each input in the editor, so that the 3D annotation follows the typing before the
// editor is closed.
void KovTPSCmdTextCreation::OnTextEditChange(KovCallbackEvent, void*, KovNotification*,
                                             KovSubscriberData, KovCallback) {
  KovITPSVisuUpdate_var visu(_tps);
  if (KOV_CHECK_PTR(visu.Get())) visu->Update();
}

// Turns the closing of the editor into the end of the command. The cancelled flag is set before
// the agent is accepted, since accepting it starts the end. A validated edit also marks the
// annotation not up to date; a creation or a cancelled edit does not.
void KovTPSCmdTextCreation::OnPanelClose(KovCallbackEvent, void*, KovNotification* notification,
                                         KovSubscriberData, KovCallback) {
  auto* close = dynamic_cast<TextEditorCloseNotif*>(notification);
  if (!KOV_CHECK_PTR(close)) return;
  _panelCancelled = close->GetValidated() == 0;
  EndAttrLinkCmd();
  if (_modeUtilisation == KovTPSCmdModeEdit && !_panelCancelled) SetTPSNotUpToDate();
  if (_panelAgent) _panelAgent->Accept();
}

void* KovTPSCmdTextCreation::SendCommandSpecificObject(const char* className,
                                                       KovNotification* notification) {
  // The null test must precede the comparison, because a std::string cannot be built from a null
  // pointer. Requests for other objects go to the base.
  if (!_menuAgent || !className || std::string(className) != "KovDlgContextualMenu")
    return KovTPSCmdCreationBaseForPropagationSel::SendCommandSpecificObject(className,
                                                                             notification);
  auto* context = dynamic_cast<KovContext*>(notification);
  KovDlgContextualMenu* menu = context ? context->GetContextualMenu() : nullptr;
  // Without a text there is nothing to link, and without a menu nowhere to put the item, so no
  // menu is returned.
  if (!_tps || !menu) return nullptr;
  auto* item = new KovDlgPushItem(menu, "AttrLinkCmd");
  item->SetTitle(KovMsgCatalog::BuildMessage("KovDrwTextEditCtxMenu", "AttributeLink"));
  AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                           &KovTPSCmdTextCreation::AttrLinkCmdCB);
  // No transition consumes the menu agent's value, so its acquisition is reset here, ready for
  // another menu request.
  _menuAgent->InitializeAcquisition();
  return menu;
}

// Starts the attribute link on the current text, which must offer both the complex text and the
// drawing text interfaces; otherwise the menu item does nothing.
void KovTPSCmdTextCreation::AttrLinkCmdCB(KovCommand*, KovNotification*, KovCommandClientData) {
  KovIDftComplexText_var complex(_tps);
  KovIDrwText_var text(_tps);
  if (!complex || !text) return;
  // The link command runs by itself; only a weak reference is kept, to end it with the panel.
  _attrLinkCmd = new KovDbcTextAttrLinkCmd(text.Get());
}

unsigned char KovTPSCmdTextCreation::FilterTPS(KovDialogAgent* agent, void* data) {
  auto* pyxAgent = dynamic_cast<KovPathElementAgentForPyx*>(agent);
  if (!KOV_CHECK_PTR(pyxAgent)) return 0;
  // Applies only before the text exists and when a leader is wanted. A datum target under the
  // cursor gets reference type 0 and anything else type 1, set before the base's filter runs so
  // that it sees the right type.
  if (!_tps && _withLeader) {
    KovIDftDatumTarget_var target(pyxAgent->GetElementValue());
    pyxAgent->SetAssocRefType(target ? 0 : 1);
  }
  return KovTPSCmdCreationBaseForPropagationSel::FilterTPS(agent, data);
}

// Ends the command in three steps: a blank text is undone, a finished one is journaled if a script
// is being recorded, and the base then closes the work in every case.
KovStatusChangeRC KovTPSCmdTextCreation::Cancel(KovCommand* command,
                                                KovNotification* notification) {
  if (_tps) {
    KovIDrwSubString_var substrings(_tps);
    // The substrings are updated before the content is read, so that the test below sees the
    // current text.
    if (substrings) substrings->Update();
    KovUnicodeString content;
    KovIDrwText_var text(_tps);
    if (text) text->GetString(content);
    KovToken tokens(content);
    // An empty or blank text has nothing to keep.
    if (tokens.GetNextToken().GetLengthInChar() == 0) {
      if (_modeUtilisation == KovTPSCmdModeEdit) {
        KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
        // In edit mode the text may still be selected, so the selection is emptied before the undo
        // changes it.
        if (editor && editor->GetCSO()) editor->GetCSO()->Empty();
      }
      ExecuteUndoAtEnd();
    }
  }
  auto* stateCancel = dynamic_cast<KovStateCancelNotification*>(notification);
  KovScriptManager* scripts = GetScriptManager();
  // Only an end of type 0 is journaled, and only while recording; other ends leave nothing in the
  // script.
  if (_tps && stateCancel && stateCancel->GetType() == 0 && scripts && scripts->IsRecording()) {
    KovITPSJournalingTools* journaling = nullptr;
    KovInstantiateComponent("KovTPSJournalingTools", IID_KovITPSJournalingTools,
                            reinterpret_cast<void**>(&journaling));
    // Without the journaling component the text is not journaled, but the command still ends
    // as any other: its annotation is finalised or undone below.
    if (KOV_CHECK_PTR_D(journaling, "KovTPSJournalingTools")) {
      // The flag tells a text created by this command from one that was only edited.
      if (_annotationSetFlag)
        journaling->JournalCreation(_tps);
      else
        journaling->JournalEdition(_tps);
      // The surface's record is obtained first, then journaled against the same text, after the
      // entry for the text itself.
      KovString record;
      journaling->GetTTRSRecord(_ttrs, record);
      journaling->JournalTTRS(record, _tps);
      journaling->Release();
    }
  }
  return KovTPSCmdCreationBaseForPropagationSel::Cancel(command, notification);
}
