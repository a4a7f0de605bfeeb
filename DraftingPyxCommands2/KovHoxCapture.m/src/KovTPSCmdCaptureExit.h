// Leaves the capture workshop: the part of the editor's active path, else the object that was
// UI-active when the capture was entered, becomes the UI-active and the active object. All of it
// happens while the graph is built; the command then ends at once. It changes no model.
#pragma once

#include "KovStateCommand.h"

class KovTPSCmdCaptureExit : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdCaptureExit)
 public:
  KovTPSCmdCaptureExit();
  ~KovTPSCmdCaptureExit() override;

  KovString GetResourceFilename(int level) override;
  void BuildGraph() override;

 protected:
  void LeaveWorkshop();
};
