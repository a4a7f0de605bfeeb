// The drafting text-link query: on the text selected when it starts (the first element of the
// current selection whose leaf has a 2D text), it asks CreateLinkWindow for its window when it
// has none (heirs make their own and store it in _dlg; the host's own answer makes a
// KovDrwTextQryLinkDlg under the main window), lists the text's attribute links in it and shows
// it; it ends at once without a selected text or a window, when its window is closed, and when the
// host ends it (the workbench closes): its window goes with it.
#pragma once

#include "KovDialogAgent.h"
#include "KovDrwTextQryLinkDlg.h"

#define KovDrwTextQryLinkCmd_METHODS(X, C) X(C, VIRTUAL, HRESULT, CreateLinkWindow, ())

class KOVHOST_API KovDrwTextQryLinkCmd : public KovDialogAgent {
  KOV_DECLARE_CLASS(KovDrwTextQryLinkCmd)
 public:
  KOV_HOST_METHODS(KovDrwTextQryLinkCmd)
  KovDrwTextQryLinkCmd();
  ~KovDrwTextQryLinkCmd() override;
  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;
  KovDrwTextQryLinkDlg* GetLinkWindow() const { return _dlg; }
  void HostEnd(int how) override;

 protected:
  // The window, once made; the command requests its delayed destruction when it goes.
  KovDrwTextQryLinkDlg* _dlg = nullptr;

 private:
  void OnWindowEnd(KovCommand* command, KovNotification* notification, void* data);
};
