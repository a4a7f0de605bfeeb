// Projected views: the front view picked, the panel of five projections, one step per projection
// (undone and redone with its button), and the end that keeps them (OK) or undoes them all.
#include "KovTPSCmdProjectedView.h"

#include <cstdint>

#include "KovApplicationFrame.h"
#include "KovDlgFrame.h"
#include "KovDlgPushButton.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIPyxSet.h"
#include "KovITPSView.h"
#include "KovITPSViewModelServices.h"
#include "KovITPSViewTypeAccess.h"
#include "KovITPSVisuUpdate.h"
#include "KovInstantiateComponent.h"
#include "KovPathElementAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovTPSUIResourcesServices.h"
#include "KovTPSViewTypeTable.h"
#include "KovTzvActivateAndDisplayToolbox.h"

// A press in the panel sends the command a notification with a projection code, and the transition
// from the panel state back to itself runs CreateProjectedView for it. Two pairs of stacks record
// the presses: button numbers in the panel, views in the command. Undo and redo move one entry in
// both, so they must stay the same length. Closing the panel sets the cancelled mark and accepts
// the close agent, which ends the graph; Cancel then either undoes the whole run or hands the
// views made to the update management.
KOV_IMPLEMENT_CLASS(KovTPSNotifProjectedView, KovNotification)
KOV_IMPLEMENT_CLASS(KovTPSCmdProjectedViewWnd, KovDlgDialog)
KOV_IMPLEMENT_CLASS(KovTPSCmdProjectedView, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSCmdProjectedView(void*) {
  return new KovTPSCmdProjectedView();
}
KOV_COMMAND_ENTRY(CmdProjectedView, KovTPSCmdProjectedView);

using kovlib::DestroyAgent;
using kovlib::ReleaseAndClear;

namespace {
constexpr KovDlgEngBehavior kCommandBehavior = 0x100040;
constexpr KovDlgEngBehavior kViewBehavior = 0x800800;
constexpr KovDlgStyle kPanelStyle = 0x1040c00;
constexpr KovCommandMode kPanelAgentMode = KovCommandModeUndefined;
constexpr int kJustification = 126;

// The panel's buttons, in their order: name, grid row and column; the pressed-button number is
// the position plus one.
struct ButtonPlace {
  const char* name;
  int row;
  int column;
};
constexpr ButtonPlace kButtons[5] = {{"TopView", 0, 1},
                                     {"LeftView", 1, 0},
                                     {"RearView", 1, 1},
                                     {"RightView", 1, 2},
                                     {"BottomView", 2, 1}};

// An empty path has no leaf to ask for, hence the size test.
KovBaseUnknown* LeafOf(KovPathElement* path) {
  return path && path->GetSize() > 0 ? path->GetLeaf() : nullptr;
}

// Goes by the type stored in the view, reached through its type access. An object that is no view,
// a missing access or a failed call all answer false.
bool IsFrontView(KovBaseUnknown* object) {
  KovITPSView_var view(object);
  KovBaseUnknown_var access;
  if (!view || FAILED(view->GetViewTypeAccess(access.Out())) || !access) return false;
  KovITPSViewTypeAccess_var type(access);
  int stored = 0;
  return type && SUCCEEDED(type->GetViewType(stored)) && stored == kovlib::kStoredFrontView;
}
}  // namespace

// ---- the panel ---------------------------------------------------------------------------

KovTPSCmdProjectedViewWnd::KovTPSCmdProjectedViewWnd(KovDialog* parent)
    : KovDlgDialog(parent, "ProjectedViewPanel", kPanelStyle) {}

KovTPSCmdProjectedViewWnd::~KovTPSCmdProjectedViewWnd() = default;

KOV_WINDOW_RESOURCE_FILE(KovTPSCmdProjectedViewWnd, KovDlgDialog)

void KovTPSCmdProjectedViewWnd::Build() {
  auto* frame = new KovDlgFrame(this, "PushButtonsFrame", 1);
  if (!KOV_CHECK_PTR(frame)) return;
  for (int i = 0; i < 5; ++i) {
    auto* button = new KovDlgPushButton(frame, kButtons[i].name, 0);
    if (!KOV_CHECK_PTR(button)) continue;
    // Stays null for a button that could not be made, which is why Press and UndoLastProjection
    // test the entry before using it.
    _buttons[i] = button;
    button->SetGridConstraints(kButtons[i].row, kButtons[i].column, 1, 1, kJustification);
    // The projection code travels in the client data as a pointer-sized integer, and OnButton
    // casts it back. Codes and places share their index: RearView at index 2 carries _codes[2],
    // which is 6.
    AddAnalyseNotificationCB(
        button, button->GetPushBActivateNotification()->IsA(), &KovTPSCmdProjectedViewWnd::OnButton,
        reinterpret_cast<KovCommandClientData>(static_cast<std::intptr_t>(_codes[i])));
  }
  SetVisibility(KovDlgShow);
  // There is nothing to keep yet; the first Press enables OK.
  SetOKSensitivity(KovDlgDisable);
}

void KovTPSCmdProjectedViewWnd::OnButton(KovCommand*, KovNotification*, KovCommandClientData data) {
  OnPushButton(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

// Turns the code back into a button number: code 6 matches _codes[2], so button 3 is pressed. A
// code not in the table is still sent to the father but presses no button.
void KovTPSCmdProjectedViewWnd::OnPushButton(int code) {
  if (KovCommand* father = GetFather()) {
    _notification.SetProjectionCode(code);
    SendNotification(father, &_notification);
  }
  for (int i = 0; i < 5; ++i)
    if (_codes[i] == code) Press(i + 1);
  // A new press ends the redo of earlier ones, as CreateProjectedView does with its own undone
  // steps.
  _undone.clear();
}

void KovTPSCmdProjectedViewWnd::Press(int number) {
  if (KovDlgPushButton* button = _buttons[number - 1]) button->SetSensitivity(KovDlgDisable);
  _pressed.Append(number);
  if (GetOKSensitivity() == KovDlgDisable) SetOKSensitivity(KovDlgEnable);
}

void KovTPSCmdProjectedViewWnd::UndoLastProjection() {
  if (_pressed.Size() == 0) return;
  // Positions in this collection count from 1, so Size() is the last entry. After presses 1, 3, 2
  // it gives 2, leaving 1, 3 pressed and 2 ready for redo.
  const int number = _pressed[_pressed.Size()];
  if (number >= 1 && number <= 5 && _buttons[number - 1])
    _buttons[number - 1]->SetSensitivity(KovDlgEnable);
  _pressed.RemovePosition(_pressed.Size());
  _undone.push_back(number);
  if (_pressed.Size() == 0) SetOKSensitivity(KovDlgDisable);
}

void KovTPSCmdProjectedViewWnd::RedoLastProjection() {
  if (_undone.empty()) return;
  const int number = _undone.back();
  _undone.pop_back();
  // Goes through Press and not OnPushButton, which would send the father a new projection and
  // clear the numbers still waiting for redo.
  if (number >= 1 && number <= 5) Press(number);
}

// ---- the command -------------------------------------------------------------------------

KovTPSCmdProjectedView::KovTPSCmdProjectedView()
    : KovStateCommand("KovTPSCmdProjectedView", kCommandBehavior, KovCommandModeExclusive) {
  KovCreateKovITPSViewList(nullptr, &_createdViews);
}

KovTPSCmdProjectedView::~KovTPSCmdProjectedView() {
  // Comes first, so that the panel's callbacks are removed before the members they work on are
  // released.
  ClosePanel();
  kovlib::DestroyAgents(_viewAgent, _pushButtonAgent, _closeAgent);
  ReleaseAndClear(_set);
  ReleaseAndClear(_motherView);
  ReleaseAndClear(_createdViews);
  // Both stacks hold raw pointers that own a reference, so each entry is released by hand.
  for (KovITPSView*& view : _steps) ReleaseAndClear(view);
  for (KovITPSView*& view : _undoneSteps) ReleaseAndClear(view);
}

KOV_RESOURCE_CHAIN(KovTPSCmdProjectedView)

int KovTPSCmdProjectedView::CreatedViewCount() const {
  int count = 0;
  if (_createdViews) _createdViews->GetCount(&count);
  return count;
}

void KovTPSCmdProjectedView::BuildGraph() {
  _viewAgent = new KovPathElementAgent("TPSViewAgent", "KovITPSView", kViewBehavior);
  if (!KOV_CHECK_PTR(_viewAgent)) return;
  _viewAgent->SetFilter(Filter(&KovTPSCmdProjectedView::FilterFrontView));
  KovDialogState* select = GetInitialState("SelectMotherView");
  KovDialogState* usePanel = AddDialogState("UsePanel");
  if (!KOV_CHECK_PTR(select) || !KOV_CHECK_PTR(usePanel)) return;
  select->AddDialogAgent(_viewAgent);

  _pushButtonAgent = new KovDialogAgent("AgentPushButton", 0, kPanelAgentMode);
  _closeAgent = new KovDialogAgent("AgentClosePanel", 0, kPanelAgentMode);
  if (!KOV_CHECK_PTR(_pushButtonAgent) || !KOV_CHECK_PTR(_closeAgent)) return;
  _pushButtonAgent->SetRepeatMode(1);
  // The text has to match the class name of the notification the panel sends, or no press reaches
  // the command.
  _pushButtonAgent->AcceptOnNotify(nullptr, "KovTPSNotifProjectedView");
  usePanel->AddDialogAgent(_pushButtonAgent);
  // No notification is tied to this agent; OnPanelClosed values it by calling Accept.
  usePanel->AddDialogAgent(_closeAgent);

  AddTransition(select, usePanel, IsOutputSetCondition(_viewAgent),
                Action(&KovTPSCmdProjectedView::OpenPanel));
  // The loop on the same state lets one panel serve any number of presses, and each pass brings
  // its own undo and redo action.
  AddTransition(
      usePanel, usePanel, IsOutputSetCondition(_pushButtonAgent),
      Action(&KovTPSCmdProjectedView::CreateProjectedView, &KovTPSCmdProjectedView::UndoProjection,
             &KovTPSCmdProjectedView::RedoProjection));
  // Carries no action: whether the views are kept or undone is settled in Cancel.
  AddTransition(usePanel, nullptr, IsOutputSetCondition(_closeAgent));
}

unsigned char KovTPSCmdProjectedView::FilterFrontView(KovDialogAgent*, void*) {
  if (!_viewAgent) return 0;
  const bool front = IsFrontView(LeafOf(_viewAgent->GetValue()));
  _viewAgent->InitializeAcquisition();
  return front ? 1 : 0;
}

unsigned char KovTPSCmdProjectedView::OpenPanel(void*) {
  if (!_viewAgent) return 1;
  // References from an earlier pick are given back before the members are filled again.
  ReleaseAndClear(_motherView);
  ReleaseAndClear(_set);
  KovPathElement* path = _viewAgent->GetValue();
  if (KovBaseUnknown* leaf = LeafOf(path))
    leaf->QueryInterface(IID_KovITPSView, reinterpret_cast<void**>(&_motherView));
  if (path)
    if (KovVar<KovIPyxSet> set = path->Search<KovIPyxSet>()) {
      _set = set.Get();
      // The smart pointer drops its reference at the end of this block, so the member takes one of
      // its own.
      _set->AddRef();
    }
  // Kept as it stands: without a set no panel opens, and the command waits to be cancelled.
  if (!KOV_CHECK_PTR_D(_motherView && _set ? _set : nullptr, "no annotation set above the view")) {
    // Without a mother view CreateProjectedView makes nothing, even if a set was found.
    ReleaseAndClear(_motherView);
  } else {
    KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
    KovDialog* mainWindow = frame ? frame->GetMainWindow() : nullptr;
    _panel = new KovTPSCmdProjectedViewWnd(mainWindow);
    if (KOV_CHECK_PTR(_panel)) {
      // The panel sends its projection notifications to its father, so this link is what brings
      // them to the command.
      _panel->SetFather(this);
      _panel->Build();
      _panel->SetVisibility(KovDlgShow);
      // OK, Cancel and the close box share one handler, which tells them apart by the
      // notification's class. The handles are kept for ClosePanel to remove.
      _callbacks[0] = AddAnalyseNotificationCB(_panel, _panel->GetDiaOKNotification()->IsA(),
                                               &KovTPSCmdProjectedView::OnPanelClosed);
      _callbacks[1] = AddAnalyseNotificationCB(_panel, _panel->GetDiaCANCELNotification()->IsA(),
                                               &KovTPSCmdProjectedView::OnPanelClosed);
      _callbacks[2] = AddAnalyseNotificationCB(_panel, _panel->GetWindCloseNotification()->IsA(),
                                               &KovTPSCmdProjectedView::OnPanelClosed);
    }
  }
  _viewAgent->InitializeAcquisition();
  return 1;
}

unsigned char KovTPSCmdProjectedView::CreateProjectedView(void*) {
  // Remains null when a service, the mother view or the creation fails, and is recorded all the
  // same: the panel counts the press too, and a missing record would make the next undo take back
  // the wrong view.
  KovITPSView* made = nullptr;
  auto* notification =
      _pushButtonAgent
          ? dynamic_cast<KovTPSNotifProjectedView*>(_pushButtonAgent->GetCurrentNotification())
          : nullptr;
  KovITPSViewModelServices* services = nullptr;
  if (notification && _motherView && _set &&
      SUCCEEDED(KovInstantiateComponent("KovTPSViewModelServices", IID_KovITPSViewModelServices,
                                        reinterpret_cast<void**>(&services))) &&
      services) {
    if (FAILED(services->CreateProjectedView(_motherView, notification->GetProjectionCode(), &made,
                                             _set, 0)))
      ReleaseAndClear(made);
    if (made) {
      int count = 0;
      if (_createdViews) {
        _createdViews->GetCount(&count);
        // The list counts from 0, so adding at the current count appends: with two views held, the
        // new one goes to index 2.
        _createdViews->Add(count, made);
      }
      KovITPSView* former = nullptr;
      // Read before the new view is activated, since afterwards the set would no longer name the
      // view that has to be refreshed.
      _set->GetActiveView(&former);
      _set->SetActiveView(made, 1);
      if (KovITPSVisuUpdate_var visu{made}) {
        visu->Redraw();
        visu->Invalidate(0, 0);
      }
      if (former)
        if (KovITPSVisuUpdate_var visu{former}) {
          visu->RefreshVisu(0);
          visu->Update();
        }
      KovTzvActivateAndDisplayToolbox::ViewActivated();
      ReleaseAndClear(former);
    }
    services->Release();
  }
  // The step's record: the view it made, for its undo and redo (the reference is the record's).
  _steps.push_back(made);
  // The steps undone so far can no longer be redone, and their references must be released before
  // the vector forgets the pointers.
  for (KovITPSView*& view : _undoneSteps) ReleaseAndClear(view);
  _undoneSteps.clear();
  // Made ready for the next press, now that the notification has been read.
  if (_pushButtonAgent) _pushButtonAgent->InitializeAcquisition();
  return 1;
}

// The view's reference moves from one stack to the other and is not released. With steps A, B an
// undo leaves A in the steps and B undone; a null step moves as well, but has nothing to take out
// of the list.
unsigned char KovTPSCmdProjectedView::UndoProjection(void*) {
  if (_panel) _panel->UndoLastProjection();
  if (!_steps.empty()) {
    KovITPSView* view = _steps.back();
    _steps.pop_back();
    if (view && _createdViews) _createdViews->Remove(view);
    _undoneSteps.push_back(view);
  }
  return 1;
}

unsigned char KovTPSCmdProjectedView::RedoProjection(void*) {
  if (_panel) _panel->RedoLastProjection();
  if (!_undoneSteps.empty()) {
    KovITPSView* view = _undoneSteps.back();
    _undoneSteps.pop_back();
    if (view && _createdViews) {
      int count = 0;
      _createdViews->GetCount(&count);
      // Appending restores the creation order, because the last view undone comes back first:
      // after A, B, C and two undos, redo brings B and then C.
      _createdViews->Add(count, view);
    }
    _steps.push_back(view);
  }
  return 1;
}

void KovTPSCmdProjectedView::OnPanelClosed(KovCommand*, KovNotification* notification,
                                           KovCommandClientData) {
  // Any end other than OK counts as a cancel, a missing notification included. The mark has to be
  // set before Accept, which sets off the end where Cancel reads it.
  if (!notification || !notification->IsAKindOf("KovDlgDiaOKNotification")) _cancelled = 1;
  ClosePanel();
  if (_closeAgent) _closeAgent->Accept();
}

void KovTPSCmdProjectedView::ClosePanel() {
  if (!_panel) return;
  for (KovCallback& callback : _callbacks) {
    // Removed before the panel goes, so that it can no longer call into the command.
    if (callback) RemoveAnalyseNotificationCB(callback);
    callback = 0;
  }
  // Delayed because this may run inside a notification the panel itself is sending, where deleting
  // it at once would pull it from under its own call.
  _panel->RequestDelayedDestruction();
  // Makes a second call harmless: the destructor calls this again after OnPanelClosed has.
  _panel = nullptr;
}

KovStatusChangeRC KovTPSCmdProjectedView::Cancel(KovCommand* from, KovNotification* notification) {
  // The designer's cancel closes the panel other than by OK, as its Cancel button does.
  auto* end = dynamic_cast<KovStateCancelNotification*>(notification);
  if (end && end->GetType() == 1) _cancelled = 1;
  // A cancelled run is undone as a whole and skips the update management. A run whose projections
  // were all undone has an empty list, so it skips both branches.
  if (_cancelled) {
    ExecuteUndoAtEnd();
  } else if (CreatedViewCount() > 0) {
    if (KovTPSUIResourcesServices* ui = KovTPSUIResourcesServices::GetEditorUIServices()) {
      KovITPSView* first = nullptr;
      // One call is made for the whole run, with the oldest view still held and the set.
      if (SUCCEEDED(_createdViews->GetItem(0, &first)) && first)
        KovTPSUIResourcesServices::UpdateManagement(ui, first, _set);
      ReleaseAndClear(first);
      KovTPSUIResourcesServices::FreeEditorUIServices(ui);
    }
  }
  return KovStateCommand::Cancel(from, notification);
}
