// The sketcher inside the extraction-view command: straight into the host's sketcher on the
// panel's sketch, or, without one, a part (unless one is UI-active) and a planar support picked, a
// sketch made on it and opened. The panel is hidden while the sketcher runs.
#pragma once

#include "KovPathElement.h"
#include "KovStateCommand.h"
#include "KovUnicodeString.h"

class KovEditAgent;
class KovFeatureImportAgent;
class KovIPyxSetServices;
class KovISketch;
class KovPathElementAgent;
class KovTPSCmdCreateExtractionViewWnd;

class KovTPSCmdSketcher : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdSketcher)
 public:
  KovTPSCmdSketcher(KovISketch* sketch, KovTPSCmdCreateExtractionViewWnd* panel);
  ~KovTPSCmdSketcher() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  unsigned char ActionSketcherEnter(void* data);
  unsigned char ActionSketcherLeave(void* data);
  KovPathElement* GetSketchPath();
  unsigned char FilterPlanarSupport(KovDialogAgent* agent, void* data);
  unsigned char ActionCreateSketch(void* data);
  unsigned char ActionPartSelected(void* data);
  unsigned char ActionSketcherEnd(void* data);
  void SetSketcherCommandSet();
  KovUnicodeString GetStatePrompt();

  KovISketch* GetHeldSketch() const { return _sketch; }

 private:
  KovBaseUnknown* GetPartContainer();

  bool _newSketch = false;
  KovEditAgent* _sketchEdition = nullptr;
  KovFeatureImportAgent* _agentGeometry = nullptr;
  KovISketch* _sketch = nullptr;
  KovTPSCmdCreateExtractionViewWnd* _panel = nullptr;  // not owned
  KovPathElementAgent* _partSelectionAgent = nullptr;
  KovPathElement _savedUIActivePath;
  KovPathElement* _supportPath = nullptr;
  KovIPyxSetServices* _setServices = nullptr;
};
