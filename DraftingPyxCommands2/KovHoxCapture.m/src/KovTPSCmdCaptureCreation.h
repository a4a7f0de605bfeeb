// Creation of a capture of the current shape: made as soon as the command starts, named in its
// window (where the current 3D viewpoint may be stored in it), and entered on OK: the capture
// becomes the editor's UI-active object (the capture workshop), the former one remembered. An
// empty name warns and undoes; Cancel or closing the window undoes.
#pragma once

#include "KovITPSAnnotationKinds.h"
#include "KovStateCommand.h"

class KovTPSCaptureWnd;

class KovTPSCmdCaptureCreation : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdCaptureCreation)
 public:
  KovTPSCmdCaptureCreation();
  ~KovTPSCmdCaptureCreation() override;

  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;
  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;
  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  unsigned char Condition_NameNotEmpty(void* data);
  unsigned char Action_EnterCapture(void* data);
  unsigned char Action_WarnNoName(void* data);

  KovTPSCaptureWnd* GetWindow() const { return _window; }

 protected:
  // Steps 2 to 4 of the start: the capture made, brought up to date, its window opened.
  bool CreateAndShow();
  // A start that failed after the capture may exist: the command ends through its cancel state.
  void EndAsCancelled();

  KovIPyxCapture_var _capture;
  KovTPSCaptureWnd* _window = nullptr;
  KovDialogAgent* _okAgent = nullptr;
  KovDialogAgent* _cancelAgent = nullptr;
  KovDialogAgent* _closeAgent = nullptr;
};
