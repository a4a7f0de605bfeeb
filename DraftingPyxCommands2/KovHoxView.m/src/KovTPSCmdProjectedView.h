// Projected views of a front view: the designer picks the front view, then presses the buttons of
// a small panel, each making one projected view (top, left, rear, right, bottom) that becomes the
// active view of the set. Each projection is a step of the command that undo takes back (its
// button pressable again); OK keeps them, Cancel or the window's close box undoes them all.
#pragma once

#include <vector>

#include "KovDlgDialog.h"
#include "KovNotification.h"
#include "KovRawCollint.h"
#include "KovStateCommand.h"

class KovDlgPushButton;
class KovIPyxSet;
class KovITPSView;
class KovITPSViewList;
class KovPathElementAgent;

// The panel's message to its command: the projection code of the pressed button.
class KovTPSNotifProjectedView : public KovNotification {
  KOV_DECLARE_CLASS(KovTPSNotifProjectedView)
 public:
  KovTPSNotifProjectedView() : KovNotification(0) {}
  void SetProjectionCode(int code) { _code = code; }
  int GetProjectionCode() const { return _code; }

 private:
  int _code = 0;
};

class KovTPSCmdProjectedViewWnd : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovTPSCmdProjectedViewWnd)
 public:
  explicit KovTPSCmdProjectedViewWnd(KovDialog* parent);
  ~KovTPSCmdProjectedViewWnd() override;

  KovString GetResourceFilename(int level) override;

  void Build();
  // The button of code `code` pressed: the father told, the button disabled, OK enabled.
  void OnPushButton(int code);
  // The last pressed button pressable again; OK disabled once none is pressed.
  void UndoLastProjection();
  // The last button UndoLastProjection gave back pressed again, without telling the father.
  void RedoLastProjection();
  const KovRawCollint& PressedButtons() const { return _pressed; }

 private:
  void OnButton(KovCommand* from, KovNotification* notification, KovCommandClientData data);
  void Press(int number);

  KovDlgPushButton* _buttons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  int _codes[5] = {4, 2, 6, 3, 5};
  KovTPSNotifProjectedView _notification;
  KovRawCollint _pressed;
  std::vector<int> _undone;  // numbers given back by undo, the last one redone first
};

class KovTPSCmdProjectedView : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdProjectedView)
 public:
  KovTPSCmdProjectedView();
  ~KovTPSCmdProjectedView() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;

  unsigned char FilterFrontView(KovDialogAgent* agent, void* data);
  unsigned char OpenPanel(void* data);
  unsigned char CreateProjectedView(void* data);
  unsigned char UndoProjection(void* data);
  unsigned char RedoProjection(void* data);
  void OnPanelClosed(KovCommand* from, KovNotification* notification, KovCommandClientData data);

  KovTPSCmdProjectedViewWnd* GetPanel() const { return _panel; }
  // The views this run made and still holds, in creation order.
  int CreatedViewCount() const;

 private:
  void ClosePanel();

  KovPathElementAgent* _viewAgent = nullptr;
  KovTPSCmdProjectedViewWnd* _panel = nullptr;
  KovDialogAgent* _pushButtonAgent = nullptr;
  KovDialogAgent* _closeAgent = nullptr;
  int _cancelled = 0;
  KovIPyxSet* _set = nullptr;
  KovITPSView* _motherView = nullptr;
  KovITPSViewList* _createdViews = nullptr;
  // Per projection step, in order: the view it made (null when the host made none); the steps
  // undo took back, for redo.
  std::vector<KovITPSView*> _steps;
  std::vector<KovITPSView*> _undoneSteps;
  KovCallback _callbacks[3] = {0, 0, 0};
};
