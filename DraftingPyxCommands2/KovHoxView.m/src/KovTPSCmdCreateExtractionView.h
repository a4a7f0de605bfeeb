// Extraction views cut along a planar sketch: the command, its panel "ExtractionViewPanel" and the
// notification of its sketch button. Every change of sketch, kind or direction makes the real
// view at once, after deleting the one made before: the view on screen is the preview, which OK
// keeps and Cancel deletes with its capture.
#pragma once

#include "KovDlgDialog.h"
#include "KovNotification.h"
#include "KovStateCommand.h"
#include "KovZuhViewCreationToolbox.h"

class KovDlgPushButton;
class KovDlgRadioButton;
class KovDlgSelectorList;
class KovISketch;
class KovITPSExtractionView;
class KovITPSExtractionViewServices;
class KovPathElementAgent;
class KovTPSCmdSketcher;

// Sent by the panel's sketch button to its command.
class KovTPSEditSketchNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovTPSEditSketchNotification)
 public:
  KovTPSEditSketchNotification() = default;
};

class KovTPSCmdCreateExtractionViewWnd : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovTPSCmdCreateExtractionViewWnd)
 public:
  // The family: 0 aligned, 1 offset.
  KovTPSCmdCreateExtractionViewWnd(KovDialog* parent, int family);
  ~KovTPSCmdCreateExtractionViewWnd() override;

  KovString GetResourceFilename(int level) override;

  void Build();
  HRESULT SetSketch(KovISketch* sketch);
  HRESULT SetSketchAndCreate(KovISketch* sketch);
  // Re-creates the preview from the panel's sketch (the argument must not be null).
  HRESULT CreateExtractionView(KovISketch* sketch);
  void DeleteExtractionView();
  // One reference for the caller, or null.
  KovISketch* GetSketch();
  HRESULT GetCreatedView(KovITPSView*& view);

  KovTPSExtractionViewType GetKind() const { return _kind; }
  bool IsInverted() const { return _inverted; }

  void OnOK(KovCommand* from, KovNotification* notification, KovCommandClientData data);
  void OnCancel(KovCommand* from, KovNotification* notification, KovCommandClientData data);
  void OnSectionViewRadio(KovCommand* from, KovNotification* notification,
                          KovCommandClientData data);
  void OnSectionCutRadio(KovCommand* from, KovNotification* notification,
                         KovCommandClientData data);
  void OnSketchButton(KovCommand* from, KovNotification* notification, KovCommandClientData data);
  void OnInvertDirection(KovCommand* from, KovNotification* notification,
                         KovCommandClientData data);

 private:
  void OnRadio();

  KovDlgRadioButton* _sectionViewRadio = nullptr;
  KovDlgRadioButton* _sectionCutRadio = nullptr;
  KovDlgSelectorList* _selection = nullptr;
  KovDlgPushButton* _sketchButton = nullptr;
  KovDlgPushButton* _invertButton = nullptr;
  KovITPSExtractionView* _view = nullptr;
  KovTPSExtractionViewType _kind = KovTPSAlignedSectionView;
  int _family = 0;
  KovISketch* _sketch = nullptr;
  bool _inverted = false;
  bool _built = false;
  // Made per press: the agent that accepts it keeps a reference past the panel's life.
  KovVar<KovTPSEditSketchNotification> _editSketch;
  KovITPSExtractionViewServices* _services = nullptr;
};

class KovTPSCmdCreateExtractionView : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdCreateExtractionView)
 public:
  explicit KovTPSCmdCreateExtractionView(const KovString* argument);
  ~KovTPSCmdCreateExtractionView() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  // A cancel of the designer's (type 1) undoes the command's work, the preview with it, as its
  // panel's Cancel does.
  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;

  unsigned char FilterSketch(KovDialogAgent* agent, void* data);
  unsigned char ActionSketchSelected(void* data);
  unsigned char LaunchSketcher(void* data);
  unsigned char ActionSketcherDone(void* data);
  unsigned char ActionOK(void* data);

  KovTPSCmdCreateExtractionViewWnd* GetPanel() const { return _panel; }
  int GetFamily() const { return _family; }

 private:
  KovTPSCmdCreateExtractionViewWnd* _panel = nullptr;
  KovDialogState* _selectSketch = nullptr;
  KovDialogState* _sketcherCmd = nullptr;
  KovDialogAgent* _okAgent = nullptr;
  KovDialogAgent* _cancelAgent = nullptr;
  KovDialogAgent* _agentSketchEdit = nullptr;
  KovPathElementAgent* _viewSelectionAgent = nullptr;
  KovTPSCmdSketcher* _sketcher = nullptr;
  // The way back from the sketcher, added at each launch and removed when it ends.
  KovDialogTransition* _sketcherReturn = nullptr;
  int _family = 0;
  KovITPSExtractionViewServices* _services = nullptr;
};
