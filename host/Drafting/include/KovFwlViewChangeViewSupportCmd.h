// The drafting base's change-view-support command: puts an annotation view on another support
// through the view's KovIFwlChangeViewSupport, in the panel "ChangeViewSupport". Heirs supply its
// agents, states and the view's recreation through the hooks below, which the command calls in
// their slots; the command does the rest.
//
// The view: the one the command's father last highlighted (the highlighted set's newest view)
// when it runs nested, else the view of the current selection, else the view the designer picks;
// a view it may work on answers KovIFwlChangeViewSupport and is modifiable. The mode, an untyped
// value handed to the constructor, chooses where the command starts once it has the view: 9 in
// the support pick, 25 in the viewpoint, anything else (a start from the class dictionary) in the
// panel. The name given with it titles the panel.
//
// States, from the hooks: the initial "SelectViewState" (hook 4), then "EditionState",
// "SupportState" and "ViewpointState" (hook 5). The support agent (hook 1) waits in
// "SupportState", the viewpoint agent (hook 3) runs nested in "ViewpointState", the orientation
// reference agent (hook 2) sits in "EditionState". The panel's widgets:
//   ViewKind (combo: front, section, section cut, axonometric): a new kind recreates the view
//     (hook 12) on its reference, which it keeps when UseAsReference is checked;
//   SupportButton: to the support pick, where a picked element (the view's CheckReferencePath
//     decides) becomes the support (SetSupport with the element's instance transformation, hook
//     13); with UseAsReference checked the view is then recreated on it as its reference;
//   ViewpointButton: the view goes onto the current viewpoint's plane (SetSupport);
//   OriginX, OriginY, OriginZ (spinners): SetOrigin; InvertNormal (check): SetNormal;
//   Angle (spinner, degrees): SetAngle; Scale (spinner): SetScale; Prefix (editor): SetPrefix,
//     the corrected prefix shown back (an empty prefix is not applied);
//   ReferenceName (label): the view's name from its reference (hook 20).
// Each change is a step of the command (a recreation switches the command to the new view, and
// its undo back). The command observes the view and shows each change in the panel. The view's
// reference is highlighted while the command works on it (hook 7). The old view's annotations
// move to the recreated view. OK ends the command with the view as its output (GetResultView);
// Cancel, closing the panel or the designer's cancel end it without output and undo its work.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "KovIFwlChangeViewSupport.h"
#include "KovStateCommand.h"
#include "KovUnicodeString.h"

class KovDlgDialog;
class KovDlgCombo;
class KovDlgCheckButton;
class KovDlgSpinner;
class KovDlgEditor;
class KovDlgLabel;
class KovPathElementAgent;

// GetResultView: the view the command ended with by OK (S_OK), else E_FAIL and an empty handle.
#define KovFwlViewChangeViewSupportCmd_METHODS(X, C) \
  X(C, PLAIN, HRESULT, GetResultView, (KovBaseUnknown_var&))

class KOVHOST_API KovFwlViewChangeViewSupportCmd
    : public KovStateCommand,
      public kovhost::Host<KovINuqChangeViewSupportObserver> {
  KOV_DECLARE_CLASS(KovFwlViewChangeViewSupportCmd)
 public:
  KOV_HOST_METHODS(KovFwlViewChangeViewSupportCmd)
  static constexpr int SupportPickMode = 9;
  static constexpr int ViewpointMode = 25;

  KovFwlViewChangeViewSupportCmd(void* mode, const KovUnicodeString& name);
  ~KovFwlViewChangeViewSupportCmd() override;

  void BuildGraph() override;
  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;

  // ---- the hooks, in their slots ---------------------------------------------------------
  // 1 to 3: the agents (the command owns them: delayed destruction at its end).
  virtual KovDialogAgent* CreateSupportAgent();
  virtual KovDialogAgent* CreateOrientationReferenceAgent();
  virtual KovDialogAgent* CreateViewpointAgent();
  // 4, 5: the states.
  virtual KovDialogState* CreateInitialState(const KovString& name);
  virtual KovDialogState* CreateState(const KovString& name);
  virtual int ReservedHook6();
  // 7: the view's reference highlighted (1) or no longer (0).
  virtual HRESULT HighlightReference(const KovBaseUnknown_var& element, unsigned char highlight);
  virtual unsigned char ReservedHook8();
  virtual unsigned char ReservedHook9();
  virtual int ReservedHook10();
  virtual int ReservedHook11();
  // 12: a new view of the kind in place of the view (in: the view, out: the new one), on the
  // support (kept as its reference when asked).
  virtual HRESULT RecreateView(KovBaseUnknown_var& view, const KovBaseUnknown_var& support,
                               unsigned char useSupportAsReference, int viewKind,
                               const KovMathTransformation& transformation);
  // 13: the transformation of the product instance a picked path lies in.
  virtual HRESULT GetInstanceTransformation(KovPathElement* path,
                                            KovMathTransformation& transformation);
  virtual unsigned char ReservedHook14();
  virtual HRESULT ReservedHook15();
  virtual HRESULT ReservedHook16();
  virtual HRESULT ReservedHook17();
  virtual HRESULT ReservedHook18();
  virtual int ReservedHook19();
  // 20: the name of a view made on a reference element.
  virtual KovUnicodeString GetViewNameFromReference(const KovBaseUnknown_var& element);
  virtual int ReservedHook21();

  // ---- for heirs and the host -------------------------------------------------------------
  // The value heirs hand the leader builder when they name a view: the view being worked on.
  KovBaseUnknown* GetNamingContext() const { return _view.Get(); }
  KovBaseUnknown* GetView() const { return _view.Get(); }
  int GetMode() const { return _mode; }
  const KovUnicodeString& GetName() const { return _name; }
  KovDlgDialog* GetPanel() const { return _panel; }

  HRESULT Host_OnViewSupportModified(int event) override;

 protected:
  // Conditions, actions and filters of the graph.
  unsigned char FilterView(KovDialogAgent* agent, void* data);
  unsigned char FilterSupport(KovDialogAgent* agent, void* data);
  unsigned char Condition_ViewKnown(void* data);
  unsigned char Action_Begin(void* data);
  unsigned char Action_Ok(void* data);
  unsigned char Action_ChangeKind(void* data);
  unsigned char Action_ApplySupport(void* data);
  unsigned char Action_ApplyViewpoint(void* data);
  unsigned char Action_Origin(void* data);
  unsigned char Action_Normal(void* data);
  unsigned char Action_Angle(void* data);
  unsigned char Action_Scale(void* data);
  unsigned char Action_Prefix(void* data);
  unsigned char Action_Rearm(void* data);
  unsigned char UndoSwitch(void* data);
  unsigned char RedoSwitch(void* data);

 private:
  void BuildPanel();
  // The view a path or an object names when the command may work on it, else null.
  KovBaseUnknown* WorkableView(KovBaseUnknown* object);
  KovBaseUnknown* LastHighlightedView();
  // Works on the view from now on: observes it, highlights its reference, shows it.
  void SwitchTo(const KovBaseUnknown_var& view);
  void LeaveView();
  void RefreshPanel();
  void RefreshReferenceName();
  int CurrentKind();
  // The view recreated by the hook; its annotations follow. Records the switch for undo.
  void Recreate(const KovBaseUnknown_var& support, unsigned char asReference, int kind,
                const KovMathTransformation& transformation);
  void NoteSwitch(const KovBaseUnknown_var& before);
  void DestroyAgents();
  // One widget's change: the agent re-armed, the change made, the panel shown anew.
  unsigned char ApplyChange(KovDialogAgent* agent, const std::function<void()>& apply);
  KovPathElement* PathOfView() const;

  int _mode;
  KovUnicodeString _name;
  KovBaseUnknown_var _view;
  KovVar<KovIFwlChangeViewSupport> _support;
  KovBaseUnknown_var _highlighted;
  KovBaseUnknown_var _result;
  KovBaseUnknown_var _startView;  // found before the start (nested)
  std::vector<std::pair<KovBaseUnknown_var, KovBaseUnknown_var>> _switches;
  std::size_t _switchesDone = 0;
  bool _inAction = false;
  bool _refreshPending = false;

  KovPathElementAgent* _viewAgent = nullptr;
  KovDialogAgent* _supportAgent = nullptr;
  KovDialogAgent* _orientationAgent = nullptr;
  KovDialogAgent* _viewpointAgent = nullptr;
  KovDialogAgent* _okAgent = nullptr;
  KovDialogAgent* _cancelAgent = nullptr;
  KovDialogAgent* _kindAgent = nullptr;
  KovDialogAgent* _supportButtonAgent = nullptr;
  KovDialogAgent* _viewpointButtonAgent = nullptr;
  KovDialogAgent* _originAgent = nullptr;
  KovDialogAgent* _normalAgent = nullptr;
  KovDialogAgent* _angleAgent = nullptr;
  KovDialogAgent* _scaleAgent = nullptr;
  KovDialogAgent* _prefixAgent = nullptr;

  KovDlgDialog* _panel = nullptr;
  KovDlgCombo* _kind = nullptr;
  KovDlgCheckButton* _useAsReference = nullptr;
  KovDlgLabel* _referenceName = nullptr;
  KovDlgSpinner* _origin[3] = {nullptr, nullptr, nullptr};
  KovDlgCheckButton* _invertNormal = nullptr;
  KovDlgSpinner* _angle = nullptr;
  KovDlgSpinner* _scale = nullptr;
  KovDlgEditor* _prefix = nullptr;
};
