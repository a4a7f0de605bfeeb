// The capture management command: the selection split by kind, the part's captures, and the
// window that sorts them into those showing the selection and the others.
#include "KovTPSCaptureMgtCmd.h"

#include "KovApplicationFrame.h"
#include "KovDlgNotify.h"
#include "KovFrmEditor.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIPrtPart.h"
#include "KovIPyxSetServices.h"
#include "KovITPS.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSCapture.h"
#include "KovITPSGeometry.h"
#include "KovITPSSetManager.h"
#include "KovITPSView.h"
#include "KovInstantiateComponent.h"
#include "KovMsgCatalog.h"
#include "KovPathElementAgent.h"
#include "KovTPSCaptureMgtWnd.h"
#include "KovTPSCaptureState.h"
#include "KovTPSCheck.h"

// Runs a dialog of two states: the first collects a selection, and the action on its transition
// splits that selection by kind, gathers the part's captures and hands both to the window. The
// second state waits on an agent that End accepts by code, which lets the last transition finish
// the command. Warnings, a failed split and the window's notifications therefore all go through
// End. The window is created with the graph but filled and shown only by the action, and its
// pointer is cleared as soon as its destruction is requested.
KOV_IMPLEMENT_CLASS(KovTPSCaptureMgtCmd, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSCaptureMgtCmd(void*) {
  return new KovTPSCaptureMgtCmd();
}
KOV_COMMAND_ENTRY(CmdCaptureMgt, KovTPSCaptureMgtCmd);

namespace {
constexpr KovDlgEngBehavior kCommandBehavior = 0x40;
constexpr KovDlgEngBehavior kSelectionBehavior = 0x840810;
constexpr int kDialogAgentMode = 3;
constexpr KovDlgStyle kNoticeStyle = 0x8000000;
constexpr const char* kCatalog = "KovTPSCommand";

// Null is accepted, and the pointer is cleared after the release, so a second call on the same
// variable does nothing.
template <class T>
void ReleaseAndClear(T*& p) {
  if (p) p->Release();
  p = nullptr;
}
template <class List, class Item>
void Append(List* list, Item* item) {
  // Add takes a position, so the count serves as the index of the new last item: with three items
  // already there, the new one goes in at 3.
  int count = 0;
  list->GetCount(&count);
  list->Add(count, item);
}
}  // namespace

KovTPSCaptureMgtCmd::KovTPSCaptureMgtCmd()
    : KovStateCommand("KovTPSCapMgt", kCommandBehavior, KovCommandModeExclusive) {}

KovTPSCaptureMgtCmd::~KovTPSCaptureMgtCmd() {
  kovlib::DestroyAgents(_selectionAgent, _panelAgent);
  // The pointer is already null here when OnPanelOKCloseCancel has run, so the destruction is not
  // requested a second time.
  if (_window) _window->RequestDelayedDestruction();
  _window = nullptr;
}

KOV_RESOURCE_CHAIN(KovTPSCaptureMgtCmd)

void KovTPSCaptureMgtCmd::BuildGraph() {
  // The agent takes four types, one here and three added below. They match the four tests in
  // SplitSelection; a type added here needs a test and a list there, or its objects are dropped.
  _selectionAgent = new KovPathElementAgent("TPSSelectionAgent", "KovITPS", kSelectionBehavior);
  if (!KOV_CHECK_PTR(_selectionAgent)) return;
  _selectionAgent->AddElementType("KovITPSView");
  _selectionAgent->AddElementType("KovITPSGeometry");
  _selectionAgent->AddElementType("KovITPSCapture");
  AddCSOClient(_selectionAgent);

  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  _window = new KovTPSCaptureMgtWnd(frame ? frame->GetMainWindow() : nullptr);
  if (KOV_CHECK_PTR(_window)) {
    _window->SetFather(this);
    // OK, Cancel and close share one callback, which tells OK apart by the kind of the
    // notification.
    AddAnalyseNotificationCB(_window, _window->GetDiaOKNotification()->IsA(),
                             &KovTPSCaptureMgtCmd::OnPanelOKCloseCancel);
    AddAnalyseNotificationCB(_window, _window->GetDiaCANCELNotification()->IsA(),
                             &KovTPSCaptureMgtCmd::OnPanelOKCloseCancel);
    AddAnalyseNotificationCB(_window, _window->GetWindCloseNotification()->IsA(),
                             &KovTPSCaptureMgtCmd::OnPanelOKCloseCancel);
  }

  _panelAgent = new KovDialogAgent("AgentPanel", 0, static_cast<KovCommandMode>(kDialogAgentMode));
  KovDialogState* select = GetInitialState("SelectAnnotationState");
  KovDialogState* manage = AddDialogState("ManageCaptureState ");
  if (!KOV_CHECK_PTR(_panelAgent) || !KOV_CHECK_PTR(select) || !KOV_CHECK_PTR(manage)) return;
  select->AddDialogAgent(_selectionAgent);
  manage->AddDialogAgent(_panelAgent);
  // The action runs on the way to the second state, once the selection is made, so the lists are
  // computed before the command waits on the panel agent.
  AddTransition(select, manage, IsOutputSetCondition(_selectionAgent),
                Action(&KovTPSCaptureMgtCmd::Action_ManageCaptures));
  // The null target ends the command; the condition is met when End accepts the panel agent.
  AddTransition(manage, nullptr, IsOutputSetCondition(_panelAgent));
}

void KovTPSCaptureMgtCmd::End() {
  if (KOV_CHECK_PTR(_panelAgent)) _panelAgent->Accept();
}

void KovTPSCaptureMgtCmd::Warn(const char* name, const char* titleKey, const char* messageKey) {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  KovDialog* mainWindow = frame ? frame->GetMainWindow() : nullptr;
  if (mainWindow) {
    // Without a main window the message is skipped, but End below still runs, so the command does
    // not stay waiting.
    if (auto* notice = new KovDlgNotify(mainWindow, name, kNoticeStyle); KOV_CHECK_PTR(notice)) {
      notice->DisplayBlocked(KovMsgCatalog::BuildMessage(kCatalog, messageKey),
                             KovMsgCatalog::BuildMessage(kCatalog, titleKey));
      notice->RequestDelayedDestruction();
    }
  }
  End();
}

unsigned char KovTPSCaptureMgtCmd::Action_ManageCaptures(void*) {
  if (!_window) return 1;
  if (IsInCaptureWorkshop() == S_OK) {
    Warn("WarningInCaptureWorkshop", "KovTPS.InCaptureWorkshopTitle",
         "KovTPS.InCaptureWorkshopMessage");
    return 1;
  }
  // SplitSelection gives a reference on each of these lists, and this method has to release them.
  // On failure it leaves all four null, so the early return below has nothing to release.
  KovITPSList* annotations = nullptr;
  KovITPSViewList* views = nullptr;
  KovITPSCaptureList* captures = nullptr;
  KovIUnknownList* geometries = nullptr;
  if (!KOV_CHECK(SUCCEEDED(SplitSelection(&annotations, &views, &captures, &geometries)))) {
    // Waiting without a window would leave the designer nothing to end the command with.
    End();
    return 1;
  }
  KovIPyxCaptureList* document = nullptr;
  if (FAILED(GetDocumentCaptures(&document))) {
    Warn("WarningNoCaptureInDocument", "KovTPS.NoCaptureInDocTitle",
         "KovTPS.NoCaptureInDocMessage");
  } else {
    // The order matters: the widgets must exist before ComputeLists fills their rows, and both the
    // selection and the captures must be set before it compares them.
    _window->Build();
    _window->SetSelection(annotations, views, captures, geometries);
    _window->SetCaptures(document);
    // Failure means that no capture passed the filter or that the partition was incomplete. The
    // window then stays hidden and the notice ends the command.
    if (FAILED(_window->ComputeLists()))
      Warn("WarningNoCaptureCanManage", "KovTPS.NoCaptureCanManageTitle",
           "KovTPS.NoCaptureCanManageMessage");
    else
      _window->SetVisibility(KovDlgShow);
  }
  // The window added its own references in SetSelection and SetCaptures, so giving these up does
  // not take the lists away from it.
  ReleaseAndClear(document);
  ReleaseAndClear(annotations);
  ReleaseAndClear(views);
  ReleaseAndClear(captures);
  ReleaseAndClear(geometries);
  return 1;
}

void KovTPSCaptureMgtCmd::OnPanelOKCloseCancel(KovCommand*, KovNotification* notification,
                                               KovCommandClientData) {
  // Apply has to run before the window pointer is dropped. Cancel and close skip it, and since
  // moves touch only the window's lists, the captures stay as they were.
  if (notification && notification->IsAKindOf("KovDlgDiaOKNotification") && _window)
    _window->Apply();
  if (_window) _window->RequestDelayedDestruction();
  _window = nullptr;
  End();
}

HRESULT KovTPSCaptureMgtCmd::IsInCaptureWorkshop() {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!editor) return E_FAIL;
  KovPathElement active(editor->GetUIActiveObject());
  // The test asks the leaf of the active path for the capture interface; an object that does not
  // have it gives E_FAIL, as does a missing editor.
  KovIPyxCapture_var capture(kovlib::LeafObject(&active));
  return capture ? S_OK : E_FAIL;
}

HRESULT KovTPSCaptureMgtCmd::SplitSelection(KovITPSList** annotations, KovITPSViewList** views,
                                            KovITPSCaptureList** captures,
                                            KovIUnknownList** geometries) {
  if (!annotations || !views || !captures || !geometries) return E_FAIL;
  *annotations = nullptr;
  *views = nullptr;
  *captures = nullptr;
  *geometries = nullptr;
  // The work is done on local holders, which release their lists by themselves on each early
  // return; the caller's pointers stay null until the end.
  KovVar<KovITPSList> annotationList;
  KovVar<KovITPSViewList> viewList;
  KovVar<KovITPSCaptureList> captureList;
  KovVar<KovIUnknownList> geometryList;
  if (FAILED(KovCreateKovITPSList(nullptr, annotationList.Out())) ||
      FAILED(KovCreateKovITPSViewList(nullptr, viewList.Out())) ||
      FAILED(KovCreateKovITPSCaptureList(nullptr, captureList.Out())) ||
      FAILED(KovCreateKovIUnknownList(nullptr, geometryList.Out())))
    return E_FAIL;
  KovSO* values = _selectionAgent ? _selectionAgent->GetListOfValues() : nullptr;
  if (!values) return E_FAIL;
  for (int i = 0; i < values->GetSize(); ++i) {
    KovBaseUnknown* leaf = kovlib::LeafObject(dynamic_cast<KovPathElement*>((*values)[i]));
    // An object that passes none of the four tests is left out without an error, so the lists
    // together may hold fewer objects than were selected.
    if (KovITPS_var annotation{leaf}) {
      Append(annotationList.Get(), annotation.Get());
    } else if (KovITPSView_var view{leaf}) {
      Append(viewList.Get(), view.Get());
    } else if (KovITPSGeometry_var geometry{leaf}) {
      // The geometry list stores plain IUnknown items, hence the cast.
      Append(geometryList.Get(), static_cast<IUnknown*>(geometry.Get()));
    } else if (KovITPSCapture_var capture{leaf}) {
      Append(captureList.Get(), capture.Get());
    }
  }
  // The annotations and views as new copies for the caller.
  if (FAILED(KovCreateKovITPSList(annotationList, annotations)) ||
      FAILED(KovCreateKovITPSViewList(viewList, views))) {
    // The first copy may exist when the second fails; both are released so that the caller gets
    // four nulls with the failure.
    ReleaseAndClear(*annotations);
    ReleaseAndClear(*views);
    return E_FAIL;
  }
  *captures = captureList.Get();
  (*captures)->AddRef();
  *geometries = geometryList.Get();
  (*geometries)->AddRef();
  // The capture and geometry lists went out with an added reference, which balances the release
  // the local holders make on return.
  return S_OK;
}

HRESULT KovTPSCaptureMgtCmd::GetDocumentCaptures(KovIPyxCaptureList** captures) {
  if (!captures) return E_FAIL;
  *captures = nullptr;
  KovIPyxSetServices* services = nullptr;
  if (!KovFrmEditor::GetCurrentEditor() ||
      FAILED(KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                                        reinterpret_cast<void**>(&services))) ||
      !services)
    return E_FAIL;
  KovVar<KovIPrtPart> part;
  const HRESULT found = services->GetPartToUpdate(part.Out());
  // Released before the result is tested, so the success and failure paths both give the services
  // back.
  services->Release();
  if (FAILED(found) || !part) return E_FAIL;
  // The captures are copied into a list of their own, so the window can filter it without changing
  // the list the manager hands out.
  const HRESULT made = KovCreateKovIPyxCaptureList(nullptr, captures);
  if (FAILED(made) || !*captures) return made;
  KovVar<KovIPyxCaptureList> ofPart;
  // A part without a set manager, or whose captures cannot be read, still gives S_OK with an empty
  // list. ComputeLists then fails on that empty list, and the designer sees the notice that no
  // capture can be managed.
  if (KovITPSSetManager_var manager{part.Get()};
      manager && SUCCEEDED(manager->GetPartCaptures(ofPart.Out())))
    for (KovVar<KovIPyxCapture> capture : kovlib::Items(ofPart)) Append(*captures, capture.Get());
  return made;
}
