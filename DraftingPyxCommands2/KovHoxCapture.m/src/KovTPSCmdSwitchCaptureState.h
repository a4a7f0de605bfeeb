// The two switches of the capture the designer is in (the UI-active capture): its current state,
// and its active-view state (switching that off also forgets its active view). Each ends at once;
// without a UI-active capture nothing changes.
#pragma once

#include "KovStateCommand.h"

// What the two switches share: one automatic transition to the end, running the switch.
class KovTPSCmdSwitchCaptureBase : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdSwitchCaptureBase)
 public:
  explicit KovTPSCmdSwitchCaptureBase(const KovString& name);
  ~KovTPSCmdSwitchCaptureBase() override;
  void BuildGraph() override;

 protected:
  virtual unsigned char Switch(void* data) = 0;
  unsigned char RunSwitch(void* data) { return Switch(data); }
  KovDialogAgent* _automaticAgent = nullptr;
};

class KovTPSCmdSwitchCaptureCurrentState : public KovTPSCmdSwitchCaptureBase {
  KOV_DECLARE_CLASS(KovTPSCmdSwitchCaptureCurrentState)
 public:
  KovTPSCmdSwitchCaptureCurrentState();
  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  unsigned char Action_SwitchCurrentState(void* data);

 protected:
  unsigned char Switch(void* data) override { return Action_SwitchCurrentState(data); }
};

class KovTPSCmdSwitchCaptureActiveViewState : public KovTPSCmdSwitchCaptureBase {
  KOV_DECLARE_CLASS(KovTPSCmdSwitchCaptureActiveViewState)
 public:
  KovTPSCmdSwitchCaptureActiveViewState();
  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  unsigned char Action_SwitchActiveViewState(void* data);

 protected:
  unsigned char Switch(void* data) override { return Action_SwitchActiveViewState(data); }
};
