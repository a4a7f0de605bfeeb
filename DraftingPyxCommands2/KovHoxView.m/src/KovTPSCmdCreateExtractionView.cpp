// Extraction view creation: the sketch picked or made in the sketcher, the preview re-created on
// every change of sketch, kind or direction, OK keeping the last view and Cancel deleting it.
#include "KovTPSCmdCreateExtractionView.h"

#include "KovApplicationFrame.h"
#include "KovDftModelToolbox.h"
#include "KovDlgFrame.h"
#include "KovDlgPushButton.h"
#include "KovDlgRadioButton.h"
#include "KovDlgSelectorList.h"
#include "KovFrmEditor.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAlias.h"
#include "KovIPyxSet.h"
#include "KovISketch.h"
#include "KovITPSCapture.h"
#include "KovITPSExtractionView.h"
#include "KovITPSExtractionViewServices.h"
#include "KovITPSPlacementServices.h"
#include "KovITPSSet.h"
#include "KovITPSView.h"
#include "KovInstantiateComponent.h"
#include "KovMsgCatalog.h"
#include "KovPathElementAgent.h"
#include "KovTPSAssemblyToolbox.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdSketcher.h"
#include "KovTPSLists.h"
#include "KovTPSPropTBToolbox.h"
#include "KovTPSUIResourcesServices.h"
#include "KovTzvToolbox.h"
#include "KovZuhEditorToolbox.h"

// Turns a planar sketch into an extraction view through a panel and a state command that share the
// work. The panel owns the sketch, the kind, the direction and the current view, while the command
// owns the dialog graph, checks the sketches and feeds them to the panel. A pick goes from the
// filter to the panel, which makes the view; the sketch button sends a notification that takes the
// command into a sketcher state and back. OK and Cancel run in the panel first and are then
// forwarded to the command, whose agents wait for them. The command must set itself as the panel's
// father before the panel sends anything.
KOV_IMPLEMENT_CLASS(KovTPSEditSketchNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovTPSCmdCreateExtractionViewWnd, KovDlgDialog)
KOV_IMPLEMENT_CLASS(KovTPSCmdCreateExtractionView, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSCmdCreateExtractionView(void* argument) {
  return new KovTPSCmdCreateExtractionView(static_cast<const KovString*>(argument));
}
KOV_COMMAND_ENTRY(CmdCreateExtractionView, KovTPSCmdCreateExtractionView);

using kovlib::ReleaseAndClear;

namespace {
constexpr KovDlgEngBehavior kCommandBehavior = 0x100040;
constexpr KovDlgEngBehavior kSketchBehavior = 0x800800;
constexpr KovDlgEngBehavior kSketcherBehavior = 0x804810;
constexpr KovDlgStyle kPanelStyle = 0x1040c00;
constexpr KovDlgStyle kFrameStyle = 0x80000;
constexpr KovCommandMode kPanelAgentMode = KovCommandModeUndefined;
constexpr const char kPanelCatalog[] = "KovTPSCmdCreateExtractionViewWnd";

// The caller owns the returned reference. A failure gives null, which the users of the services
// test at each use rather than at construction.
KovITPSExtractionViewServices* CreateServices() {
  KovITPSExtractionViewServices* services = nullptr;
  if (FAILED(KovTPSInstantiateComponent(KovTPSComponent_ExtractionViewServices,
                                        IID_KovITPSExtractionViewServices,
                                        reinterpret_cast<void**>(&services))))
    return nullptr;
  return services;
}

// QueryInterface adds a reference, so the callers attach the result instead of assigning it. An
// empty path, or a leaf that is no sketch, gives null.
KovISketch* LeafSketch(KovPathElement* path) {
  if (!path || path->GetSize() == 0 || !path->GetLeaf()) return nullptr;
  KovISketch* sketch = nullptr;
  path->GetLeaf()->QueryInterface(IID_KovISketch, reinterpret_cast<void**>(&sketch));
  return sketch;
}

KovUnicodeString NoSelectionText() {
  return KovMsgCatalog::BuildMessage(kPanelCatalog, "NoSelection", {},
                                     KovUnicodeString("NoSelection"));
}
}  // namespace

// ---- the panel ---------------------------------------------------------------------------

KovTPSCmdCreateExtractionViewWnd::KovTPSCmdCreateExtractionViewWnd(KovDialog* parent, int family)
    : KovDlgDialog(parent, "ExtractionViewPanel", kPanelStyle),
      _kind(family == 1 ? KovTPSOffsetSectionView : KovTPSAlignedSectionView),
      _family(family),
      _services(CreateServices()) {}

// Gives back references only. The view stays in the document, which is what lets it survive the
// panel after OK; deleting it takes DeleteExtractionView.
KovTPSCmdCreateExtractionViewWnd::~KovTPSCmdCreateExtractionViewWnd() {
  ReleaseAndClear(_sketch);
  ReleaseAndClear(_view);
  ReleaseAndClear(_services);
}

KOV_WINDOW_RESOURCE_FILE(KovTPSCmdCreateExtractionViewWnd, KovDlgDialog)

void KovTPSCmdCreateExtractionViewWnd::Build() {
  using Self = KovTPSCmdCreateExtractionViewWnd;
  auto* kindFrame = new KovDlgFrame(this, _family == 1 ? "frame1" : "frame0", 0);
  auto* sketchFrame = new KovDlgFrame(this, "SelectSketchFrame", kFrameStyle);
  auto* buttonFrame = new KovDlgFrame(this, "PushButtonFrame", kFrameStyle);
  if (!KOV_CHECK_PTR(kindFrame) || !KOV_CHECK_PTR(sketchFrame) || !KOV_CHECK_PTR(buttonFrame))
    return;
  kindFrame->SetGridConstraints(0, 0, 1, 1, 0);
  sketchFrame->SetGridConstraints(1, 0, 1, 1, 0);
  buttonFrame->SetGridConstraints(2, 0, 1, 1, 0);

  _sectionViewRadio = new KovDlgRadioButton(kindFrame, "KovTPSSectionViewCreation");
  _sectionCutRadio = new KovDlgRadioButton(kindFrame, "KovTPSSectionCutViewCreation");
  _selection = new KovDlgSelectorList(sketchFrame, "Selection");
  _sketchButton = new KovDlgPushButton(sketchFrame, "SketchEditOrCreate");
  _invertButton = new KovDlgPushButton(buttonFrame, "InvertDirection");
  if (!KOV_CHECK_PTR(_sectionViewRadio) || !KOV_CHECK_PTR(_sectionCutRadio) ||
      !KOV_CHECK_PTR(_selection) || !KOV_CHECK_PTR(_sketchButton) || !KOV_CHECK_PTR(_invertButton))
    return;
  _sectionViewRadio->SetGridConstraints(0, 0, 1, 1, 0);
  _sectionCutRadio->SetGridConstraints(0, 1, 1, 1, 0);
  // Must agree with the kind chosen in the constructor, which is the section view of either
  // family, because the kind is read from the radios only when one of them changes.
  _sectionViewRadio->SetState(KovDlgCheck);
  _sectionCutRadio->SetState(KovDlgUncheck);
  _selection->SetVisibleTextWidth(10);
  _selection->SetVisibleTextHeight(1);
  _selection->ClearLine();
  _selection->SetLine(NoSelectionText(), -1, 0);
  _sketchButton->SetIconName("I_Sketcher");
  // Nothing can be inverted yet; CreateExtractionView enables the button once it has made a view.
  _invertButton->SetSensitivity(KovDlgDisable);

  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), &Self::OnOK);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification()->IsA(), &Self::OnCancel);
  // Closing the window counts as Cancel, so the preview is deleted on that way out too.
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), &Self::OnCancel);
  AddAnalyseNotificationCB(_sectionViewRadio, _sectionViewRadio->GetRadBModifyNotification()->IsA(),
                           &Self::OnSectionViewRadio);
  AddAnalyseNotificationCB(_sectionCutRadio, _sectionCutRadio->GetRadBModifyNotification()->IsA(),
                           &Self::OnSectionCutRadio);
  AddAnalyseNotificationCB(_sketchButton, _sketchButton->GetPushBActivateNotification()->IsA(),
                           &Self::OnSketchButton);
  AddAnalyseNotificationCB(_invertButton, _invertButton->GetPushBActivateNotification()->IsA(),
                           &Self::OnInvertDirection);
  // Reached only when every widget exists; until then OnSketchButton ignores presses.
  _built = true;
  SetVisibility(KovDlgShow);
  // OK stays disabled until SetSketch has run.
  SetOKSensitivity(KovDlgDisable);
}

// Holds its own reference to the sketch and updates the one-line list, but leaves the preview
// alone. A null sketch, or one without an alias, shows the no-selection text.
HRESULT KovTPSCmdCreateExtractionViewWnd::SetSketch(KovISketch* sketch) {
  if (!_selection) return E_FAIL;
  ReleaseAndClear(_sketch);
  _sketch = sketch;
  if (_sketch) _sketch->AddRef();
  KovUnicodeString alias;
  if (KovVar<KovIAlias> named{_sketch}) alias = named->GetAlias();
  _selection->ClearLine();
  _selection->SetLine(alias.GetLengthInChar() > 0 ? alias : NoSelectionText(), -1, 0);
  SetOKSensitivity(KovDlgEnable);
  return S_OK;
}

HRESULT KovTPSCmdCreateExtractionViewWnd::SetSketchAndCreate(KovISketch* sketch) {
  // A newly picked sketch starts in the default direction, whereas a change of kind or a return
  // from the sketcher keeps the current one.
  _inverted = false;
  if (FAILED(SetSketch(sketch))) return E_FAIL;
  return CreateExtractionView(sketch);
}

HRESULT KovTPSCmdCreateExtractionViewWnd::CreateExtractionView(KovISketch* sketch) {
  // Tested before the deletion, so a null sketch leaves the existing preview in place.
  if (!sketch) return E_FAIL;
  DeleteExtractionView();
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovIPyxSet_var set;
  unsigned char created = 0;
  if (!KOV_CHECK(SUCCEEDED(KovZuhEditorToolbox::RetrieveOrCreateSet(editor, set, &created))))
    return 0x8000FFFF;
  // A preview still held here could not be deleted: a second one would leak beside it.
  if (!KOV_CHECK_D(!_view, "a former preview is still held")) return E_FAIL;
  // Kind and direction come from the panel's state, so a view re-created after a change of kind
  // keeps its inversion: after one press of the invert button, 1 is passed here.
  HRESULT hr = KovZuhViewCreationToolbox::CreateExtractionView(editor, _sketch, _kind,
                                                               _inverted ? 1 : 0, &_view);
  if (FAILED(hr)) {
    // A failed call may still have filled the pointer. Clearing it keeps the rule that a non-null
    // _view is a view to be kept or deleted.
    ReleaseAndClear(_view);
    return hr;
  }
  if (!_view) return E_FAIL;
  if (_invertButton) _invertButton->SetSensitivity(KovDlgEnable);
  // Needed only when this call made the set, and done once the view exists.
  if (created) KovTPSPropTBToolbox::UpdateTBDescriptions(editor);
  return S_OK;
}

// Removes the captures first, while they can still be found through the view, and then the view
// itself. Without a preview it does nothing, so callers need not test for one.
void KovTPSCmdCreateExtractionViewWnd::DeleteExtractionView() {
  if (!_view) return;
  KovITPSView_var view(_view);
  if (!KOV_CHECK_PTR(view.Get())) return;
  KovITPSView* first = nullptr;
  KovTzvToolbox::GetFirstViewUnderExtractionView(_view, &first);
  KovITPSCaptureList* captures = nullptr;
  if (first) KovZuhCaptureCreationToolbox::GetCapturesFromView(first, &captures);
  // Stays 0 when there is no first view or no list, and the loop is then skipped.
  int count = 0;
  if (captures) captures->GetCount(&count);
  // Every capture of the first view was made with the preview: none may be left dangling.
  KOV_CHECK_D(count <= 1, "more than one capture under the preview");
  // Goes through the whole list even when the check above has failed, so additional captures are
  // deleted as well.
  for (int i = 0; i < count; ++i) {
    KovITPSCapture* capture = nullptr;
    if (SUCCEEDED(captures->GetItem(i, &capture)) && capture)
      KovDftModelToolbox::DeleteSpec(capture);
    // Deleting the object does not give back the reference that GetItem returned.
    ReleaseAndClear(capture);
  }
  ReleaseAndClear(captures);
  ReleaseAndClear(first);
  if (KOV_CHECK_PTR(_services)) {
    // The pointer is cleared only after a successful deletion. If it fails, _view stays set and
    // CreateExtractionView refuses to make a second view.
    if (SUCCEEDED(_services->DeleteExtractionView(_view))) ReleaseAndClear(_view);
  }
}

KovISketch* KovTPSCmdCreateExtractionViewWnd::GetSketch() {
  if (_sketch) _sketch->AddRef();
  return _sketch;
}

HRESULT KovTPSCmdCreateExtractionViewWnd::GetCreatedView(KovITPSView*& view) {
  // Cleared first, so the caller can test the pointer even after a failure.
  view = nullptr;
  if (!_view) return E_FAIL;
  return _view->QueryInterface(IID_KovITPSView, reinterpret_cast<void**>(&view));
}

// Both radio callbacks end here, and the state of the section view radio alone decides. In family
// 1, for example, checked gives KovTPSOffsetSectionView and unchecked gives
// KovTPSOffsetSectionCut.
void KovTPSCmdCreateExtractionViewWnd::OnRadio() {
  const bool section = _sectionViewRadio && _sectionViewRadio->GetState() == KovDlgCheck;
  if (_family == 1)
    _kind = section ? KovTPSOffsetSectionView : KovTPSOffsetSectionCut;
  else
    _kind = section ? KovTPSAlignedSectionView : KovTPSAlignedSectionCut;
  // Without a preview the new kind is only remembered, for the next creation to use.
  if (_view) CreateExtractionView(_sketch);
}

void KovTPSCmdCreateExtractionViewWnd::OnSectionViewRadio(KovCommand*, KovNotification*,
                                                          KovCommandClientData) {
  OnRadio();
}

void KovTPSCmdCreateExtractionViewWnd::OnSectionCutRadio(KovCommand*, KovNotification*,
                                                         KovCommandClientData) {
  OnRadio();
}

void KovTPSCmdCreateExtractionViewWnd::OnInvertDirection(KovCommand*, KovNotification*,
                                                         KovCommandClientData) {
  // An existing view is turned in place instead of being deleted and made again, so it keeps its
  // identity and its capture.
  if (_view) {
    KovITPSView_var view(_view);
    KovITPSViewGeometryServices* geometry = nullptr;
    if (view &&
        SUCCEEDED(KovTPSInstantiateComponent(KovTPSComponent_ViewGeometry,
                                             IID_KovITPSViewGeometryServices,
                                             reinterpret_cast<void**>(&geometry))) &&
        geometry)
      geometry->InvertViewNormal(view);
    ReleaseAndClear(geometry);
  }
  // Records the direction for later creations: a first press makes it true, a second one false
  // again.
  _inverted = !_inverted;
}

void KovTPSCmdCreateExtractionViewWnd::OnOK(KovCommand*, KovNotification* notification,
                                            KovCommandClientData) {
  // Covers a sketch that is held without a view, for instance after a failed creation. It has to
  // come before the notification, because the command's ActionOK asks the panel for the view.
  if (!_view && _sketch) CreateExtractionView(_sketch);
  if (KovCommand* father = GetFather()) SendNotification(father, notification);
}

void KovTPSCmdCreateExtractionViewWnd::OnCancel(KovCommand*, KovNotification* notification,
                                                KovCommandClientData) {
  // Deleted before the command hears of the cancel, while the panel and its services are certainly
  // still there.
  DeleteExtractionView();
  if (KovCommand* father = GetFather()) SendNotification(father, notification);
}

void KovTPSCmdCreateExtractionViewWnd::OnSketchButton(KovCommand*, KovNotification*,
                                                      KovCommandClientData) {
  if (!_built) return;
  KovCommand* father = GetFather();
  if (!father) return;
  // Attach takes over the reference of the new object, so it is not counted twice. The
  // notification of the previous press is let go here.
  _editSketch.Attach(new KovTPSEditSketchNotification());
  if (_editSketch) SendNotification(father, _editSketch.Get());
}

// ---- the command -------------------------------------------------------------------------

KovTPSCmdCreateExtractionView::KovTPSCmdCreateExtractionView(const KovString* argument)
    : KovStateCommand("KovTPSCmdCreateExtractionView", kCommandBehavior, KovCommandModeExclusive) {
  SetResourceID("KovTPSCmdCreateExtractionView");
  const bool aligned = argument && *argument == "AlignedView";
  const bool offset = argument && *argument == "OffsetView";
  // Only the two exact strings are accepted. With another argument, or a null one, _services stays
  // null and FilterSketch then refuses every sketch.
  if (!KOV_CHECK_D(aligned || offset, "neither AlignedView nor OffsetView")) return;
  _family = offset ? 1 : 0;
  _services = CreateServices();
}

KovTPSCmdCreateExtractionView::~KovTPSCmdCreateExtractionView() {
  // The destruction is delayed because the panel may still be inside the callback whose
  // notification ended the command.
  if (_panel) _panel->RequestDelayedDestruction();
  _panel = nullptr;
  kovlib::DestroyAgents(_okAgent, _cancelAgent, _agentSketchEdit, _viewSelectionAgent);
  // Still set only when the command ends without passing through ActionSketcherDone, for instance
  // by a cancel in the sketcher state.
  if (_sketcher) _sketcher->RequestDelayedDestruction();
  _sketcher = nullptr;
  ReleaseAndClear(_services);
}

KOV_RESOURCE_CHAIN(KovTPSCmdCreateExtractionView)

KovStatusChangeRC KovTPSCmdCreateExtractionView::Cancel(KovCommand* from,
                                                        KovNotification* notification) {
  // Otherwise the preview, which only OK keeps, would be left in the set.
  auto* end = dynamic_cast<KovStateCancelNotification*>(notification);
  // The cast gives null for a null notification or one of another class, and then only the base's
  // Cancel runs.
  if (end && end->GetType() == 1) ExecuteUndoAtEnd();
  return KovStateCommand::Cancel(from, notification);
}

// Builds two states: one where sketches are picked and the panel is used, and one that hosts the
// sketcher. The second has no fixed way back, since LaunchSketcher adds that transition for the
// sketcher it has just made.
void KovTPSCmdCreateExtractionView::BuildGraph() {
  using Self = KovTPSCmdCreateExtractionView;
  _viewSelectionAgent =
      new KovPathElementAgent("TPSViewSelectionAgent", "KovISketch", kSketchBehavior);
  if (!KOV_CHECK_PTR(_viewSelectionAgent)) return;
  _viewSelectionAgent->SetFilter(Filter(&Self::FilterSketch));
  AddCSOClient(_viewSelectionAgent);

  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  _panel = new KovTPSCmdCreateExtractionViewWnd(frame ? frame->GetMainWindow() : nullptr, _family);
  if (!KOV_CHECK_PTR(_panel)) return;
  // The panel's callbacks forward to their father and send nothing if there is none, so this comes
  // before the panel can be used.
  _panel->SetFather(this);
  _panel->Build();
  _panel->SetVisibility(KovDlgShow);

  _agentSketchEdit = new KovDialogAgent("AgentSketchEdit", 0, kPanelAgentMode);
  _okAgent = new KovDialogAgent("OKAgent", 0, kPanelAgentMode);
  _cancelAgent = new KovDialogAgent("CancelAgent", 0, kPanelAgentMode);
  if (!KOV_CHECK_PTR(_agentSketchEdit) || !KOV_CHECK_PTR(_okAgent) || !KOV_CHECK_PTR(_cancelAgent))
    return;
  // The panel sends this notification on from OnOK, after its own work, so the agent is valued
  // when the view is already there.
  _okAgent->AcceptOnNotify(_panel, _panel->GetDiaOKNotification()->IsA());
  _cancelAgent->AcceptOnNotify(_panel, _panel->GetDiaCANCELNotification()->IsA());
  _cancelAgent->AcceptOnNotify(_panel, _panel->GetWindCloseNotification()->IsA());
  // Lets the agent serve one press after another; ActionSketcherDone resets it between two
  // launches.
  _agentSketchEdit->SetRepeatMode(1);
  // Matched by class name and not by sender or object, since every press sends a new notification.
  _agentSketchEdit->AcceptOnNotify(nullptr, "KovTPSEditSketchNotification");

  _selectSketch = GetInitialState("SelectSketch");
  _sketcherCmd = AddDialogState("SketcherCmd");
  if (!KOV_CHECK_PTR(_selectSketch) || !KOV_CHECK_PTR(_sketcherCmd)) return;
  _selectSketch->AddDialogAgent(_viewSelectionAgent);
  _selectSketch->AddDialogAgent(_agentSketchEdit);
  _selectSketch->AddDialogAgent(_okAgent);
  _selectSketch->AddDialogAgent(_cancelAgent);
  // Cancel works in the sketcher state too. The OK agent is not added there, so that state offers
  // no way to finish with OK.
  _sketcherCmd->AddDialogAgent(_cancelAgent);

  // Returns to the same state, so the designer can pick another sketch and see the view replaced.
  AddTransition(_selectSketch, _selectSketch, IsOutputSetCondition(_viewSelectionAgent),
                Action(&Self::ActionSketchSelected));
  // The launch is part of the condition, not an action: the sketcher has to be plugged into the
  // target state before that state is entered, and a result of 0 keeps the command in the
  // selection state.
  AddTransition(
      _selectSketch, _sketcherCmd,
      AndCondition(IsOutputSetCondition(_agentSketchEdit), Condition(&Self::LaunchSketcher)));
  AddTransition(_sketcherCmd, GetCancelState(), IsOutputSetCondition(_cancelAgent));
  AddTransition(_selectSketch, nullptr, IsOutputSetCondition(_okAgent), Action(&Self::ActionOK));
  AddTransition(_selectSketch, GetCancelState(), IsOutputSetCondition(_cancelAgent));
}

// Accepts a pick in three steps: the leaf must be a sketch, the path must be valid in the current
// editor, and the services must find the sketch usable for this family. A failure in any step
// refuses the pick.
unsigned char KovTPSCmdCreateExtractionView::FilterSketch(KovDialogAgent*, void*) {
  if (!_viewSelectionAgent) return 0;
  KovPathElement* path = _viewSelectionAgent->GetValue();
  KovVar<KovISketch> sketch;
  sketch.Attach(LeafSketch(path));
  if (!sketch) return 0;
  const HRESULT valid = KovTPSAssemblyToolbox::IsPathValid(KovFrmEditor::GetCurrentEditor(), path);
  // S_FALSE passes SUCCEEDED, so it needs its own test. It is an ordinary refusal, kept apart from
  // the real failures that the next check logs.
  if (valid == S_FALSE) return 0;
  if (!KOV_CHECK(SUCCEEDED(valid) && valid == S_OK)) return 0;
  if (!KOV_CHECK_PTR(_services)) return 0;
  unsigned char usable = 0;
  if (!KOV_CHECK(SUCCEEDED(_services->CheckSketch(sketch.Get(), usable, _family, 1)))) return 0;
  return usable ? 1 : 0;
}

unsigned char KovTPSCmdCreateExtractionView::ActionSketchSelected(void*) {
  if (!KOV_CHECK_PTR(_viewSelectionAgent)) return 0;
  // The path is held in a smart pointer and the sketch is taken from it before the agent is reset,
  // because both are needed after the agent may have let them go.
  KovPathElement_var path(_viewSelectionAgent->GetValue());
  KovVar<KovISketch> sketch;
  sketch.Attach(LeafSketch(path.Get()));
  KovTPSAssemblyToolbox::DisplayWarningMessageIfNeeded(KovFrmEditor::GetCurrentEditor(),
                                                       path.Get());
  _viewSelectionAgent->InitializeAcquisition();
  if (!KOV_CHECK_PTR(sketch.Get()) || !KOV_CHECK_PTR(_panel)) return 0;
  return KOV_CHECK(SUCCEEDED(_panel->SetSketchAndCreate(sketch.Get()))) ? 1 : 0;
}

unsigned char KovTPSCmdCreateExtractionView::LaunchSketcher(void*) {
  using Self = KovTPSCmdCreateExtractionView;
  if (!KOV_CHECK_PTR(_panel) || !KOV_CHECK_PTR(_sketcherCmd)) return 0;
  // An undo can take the command out of the sketcher without its way back: the sketcher of that
  // launch goes, with its way back, before another one starts.
  if (_sketcher) {
    _sketcherCmd->RemoveDialogAgent(_sketcher);
    _sketcher->RequestDelayedDestruction();
    _sketcher = nullptr;
  }
  if (_sketcherReturn) RemoveTransition(_sketcherReturn);
  _sketcherReturn = nullptr;
  // Null when nothing has been selected yet. The reference obtained here is given back as soon as
  // the sketcher has been constructed.
  KovISketch* sketch = _panel->GetSketch();
  _sketcher = new KovTPSCmdSketcher(sketch, _panel);
  ReleaseAndClear(sketch);
  if (!KOV_CHECK_PTR(_sketcher)) return 0;
  _sketcher->SetBehavior(kSketcherBehavior);
  _sketcherCmd->AddDialogAgent(_sketcher);
  _sketcherCmd->SetPrompt(_sketcher->GetStatePrompt());
  // Made for each launch because the condition refers to this sketcher object; a transition kept
  // from an earlier launch would wait on a destroyed one.
  _sketcherReturn = AddTransition(_sketcherCmd, _selectSketch, IsOutputSetCondition(_sketcher),
                                  Action(&Self::ActionSketcherDone));
  return 1;
}

unsigned char KovTPSCmdCreateExtractionView::ActionSketcherDone(void*) {
  // Without this reset the agent would still count as valued on return, and the selection state
  // could launch the sketcher again at once.
  if (_agentSketchEdit) _agentSketchEdit->InitializeAcquisition();
  if (_sketcher) {
    // Unplugged before its destruction is requested, so the state does not keep a pointer to a
    // dead agent.
    if (_sketcherCmd) _sketcherCmd->RemoveDialogAgent(_sketcher);
    _sketcher->RequestDelayedDestruction();
    _sketcher = nullptr;
  }
  // Each launch adds its own way back: it goes with the sub-command it served.
  if (_sketcherReturn) RemoveTransition(_sketcherReturn);
  _sketcherReturn = nullptr;
  if (!KOV_CHECK_PTR(_panel)) return 0;
  // The result is read from the panel, which was handed to the sketcher at launch, and not from
  // the sketcher, which is already on its way out.
  KovISketch* sketch = _panel->GetSketch();
  if (!KOV_CHECK_PTR(sketch)) return 0;
  // Only a sketch in state 0 leads to a view. With any other state the panel drops the sketch and
  // shows the no-selection text.
  if (sketch->GetState() != 0) {
    _panel->SetSketch(nullptr);
  } else if (KOV_CHECK_PTR(_services)) {
    unsigned char usable = 0;
    // Checked again because the sketch may have been edited since it was picked, or was never
    // picked and so never went through the filter. An unusable one stays selected, but no view is
    // made from it.
    if (SUCCEEDED(_services->CheckSketch(sketch, usable, _family, 0)) && usable)
      _panel->CreateExtractionView(sketch);
  }
  ReleaseAndClear(sketch);
  return 1;
}

unsigned char KovTPSCmdCreateExtractionView::ActionOK(void*) {
  KovITPSView* view = nullptr;
  // With no view there is nothing to register, and the command still ends normally.
  if (!_panel || FAILED(_panel->GetCreatedView(view)) || !view) return 1;
  KovTPSUIResourcesServices* ui = KovTPSUIResourcesServices::GetEditorUIServices();
  if (!KOV_CHECK_PTR(ui)) {
    ReleaseAndClear(view);
    return 0;
  }
  KovITPSSet* set = nullptr;
  // GetSet returns a reference, given back below whether or not the update succeeds.
  if (KOV_CHECK(SUCCEEDED(view->GetSet(&set)) && set)) {
    KovIPyxSet_var pyxSet(set);
    KOV_CHECK(SUCCEEDED(KovTPSUIResourcesServices::UpdateManagement(ui, view, pyxSet.Get())));
  }
  ReleaseAndClear(set);
  // Pairs with GetEditorUIServices above; every path that obtained the services has to come
  // through here.
  KovTPSUIResourcesServices::FreeEditorUIServices(ui);
  ReleaseAndClear(view);
  return 1;
}
