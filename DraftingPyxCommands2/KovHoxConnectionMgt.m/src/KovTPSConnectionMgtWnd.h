// The connection window: on the left the TTRS graph being repaired, on the right the annotations
// its changes would impact, with their validity before and after. The designer edits the graph
// through node menus and reconnects RGE nodes to picked geometry; the window talks to its command
// only through notifications to its father. The model is written only by ApplyModifications (a
// check inside the command's transaction, or OK for good).
#pragma once

#include <unordered_map>
#include <vector>

#include "KovDlgDialog.h"
#include "KovIRGE.h"
#include "KovITPS.h"
#include "KovITPSContextServices.h"
#include "KovITTRS.h"
#include "KovTPSConnectionNotifications.h"
#include "KovTPSImpactedAnnotation.h"
#include "KovVar.h"

class KovDlgContextualMenu;
class KovDlgMultiList;
class KovDlgPushButton;
class KovDlgRadioButton;
class KovGraphViewer;
class KovTPSTTRSGraphNode;

class KovTPSConnectionMgtWnd : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovTPSConnectionMgtWnd)
 public:
  // On an annotation: unique scope. On a TTRS: global scope. A null object leaves the window empty.
  explicit KovTPSConnectionMgtWnd(KovITPS* annotation);
  explicit KovTPSConnectionMgtWnd(KovITTRS* ttrs);
  ~KovTPSConnectionMgtWnd() override;

  KovString GetResourceFilename(int level) override;

  // ---- what the command calls ---------------------------------------------------------------
  HRESULT SetAutoMode(bool on);
  HRESULT SelectRGEForConnection(KovIRGE* rge);
  // E_UNEXPECTED when there is no pending node, no RGE or no viewer: nothing is connected.
  HRESULT ConnectSelectedNode(KovIRGE* rge);
  void CheckValidity();
  HRESULT PressCheckValidity();
  void ValidateDialog();
  HRESULT GetResultTTRS(KovITTRS** ttrs);
  bool IsApplied() const { return _applied; }

  // ---- what the graph's nodes call ----------------------------------------------------------
  void SelectNode(KovTPSTTRSGraphNode* node);
  void BuildNodeContextMenu(KovTPSTTRSGraphNode* node);

  // ---- the window's parts (also for tests) --------------------------------------------------
  HRESULT GetRootTTRS(KovITTRS** ttrs);
  void ComputeImpactedAnnotations(bool keepStatuses);
  void FillImpactedAnnotationList();
  void UpdateActualStatusColumn();
  void UpdateSensitivity();
  void HighlightGeometry();
  void ShowDiagnostic(int kind);
  HRESULT ApplyModifications(bool final);
  HRESULT UpdateParentTTRS();
  int ShowNotice(const char* titleKey, const char* messageKey, KovDlgStyle style);

  void SetSelectedNode(KovTPSTTRSGraphNode* node);
  void StartConnection();
  void EndConnection(bool reset);
  void AddComponent(KovTPSTTRSGraphNode* node);
  void DeleteConnection(KovTPSTTRSGraphNode* node);
  void ResetGraph();
  void RebuildGraph();
  void RenameSelectedNode();
  void SkipConnection();
  void StopAutoMode();
  void CenterGraph();
  void ReframeGraph();
  // 0 when an item was added or none is due, 0x8000FFFF for a node of no kind.
  HRESULT AddDeleteMenuItem(KovTPSTTRSGraphNode* node);
  void AddAutoModeMenuItems();
  // 1: the RGE stands on a constructed geometry; 0 otherwise; 0x8000FFFF when it has none.
  HRESULT HasConstructedGeometry(KovTPSTTRSGraphNode* node);

  KovGraphViewer* GetViewer() const { return _viewer; }
  KovTPSTTRSGraphNode* GetSelectedNode() const { return _selected; }
  KovTPSTTRSGraphNode* GetRootNode() const;
  int GetScope() const { return _scope; }
  unsigned GetModificationCounter() const { return _counter; }
  bool IsConnecting() const { return _connecting; }
  bool IsQueueActive() const { return _queueActive; }
  std::size_t QueuedNodeCount() const { return _queue.size(); }
  const KovTPSImpactedAnnotationList& ImpactedAnnotations() const { return _impacted; }
  const KovTPSImpactedAnnotationList& Snapshot() const { return _snapshot; }

 private:
  void Construct(KovBaseUnknown* object);
  void Initialize();
  void Build();
  void RefreshGraph();
  // Every change names an anchor node: the common sequence after it.
  // `wasModified`: the anchor's state before the change.
  void AfterChange(KovTPSTTRSGraphNode* anchor, bool wasModified, bool refreshWhenNewlyModified);
  void MarkChanged(KovTPSTTRSGraphNode* node, bool upwards, bool value);
  void UpdateReplacedMarks(KovTPSTTRSGraphNode* node, bool upwards);
  void InvalidateStatusesOfNode(KovTPSTTRSGraphNode* node);
  // The rows' entries: the entries that are shown, in order.
  bool IsShown(KovTPSImpactedAnnotation* entry);
  KovTPSImpactedAnnotation* EntryOfRow(int row);
  KovUnicodeString StatusText(int status);
  KovUnicodeString ResourceText(const char* key, const char* defaultText);
  // The node's menu item, titled by a catalog key, calling `action` on the menu node.
  void AddItem(const char* name, const char* key, KovCommandMethod action);
  // Forgets the nodes of a subtree about to go (the selection, the queue, the RGE index).
  void ForgetSubTree(KovTPSTTRSGraphNode* node);
  void Send(KovNotification* notification);

  // Callbacks.
  void OnGraphSelect(KovCommand*, KovNotification*, KovCommandClientData);
  void OnGraphContext(KovCommand*, KovNotification*, KovCommandClientData);
  void OnDialogOKCancelClose(KovCommand*, KovNotification*, KovCommandClientData);
  void OnScopeChanged(KovCommand*, KovNotification*, KovCommandClientData);
  void OnHighlightModeChanged(KovCommand*, KovNotification*, KovCommandClientData);
  void OnHighlightGeometry(KovCommand*, KovNotification*, KovCommandClientData);
  void OnCheckValidityButton(KovCommand*, KovNotification*, KovCommandClientData);
  void OnListContextMenu(KovCommand*, KovNotification*, KovCommandClientData);
  void OnRenameWindowClosed(KovCommand*, KovNotification*, KovCommandClientData);
  void OnReportClosed(KovCommand*, KovNotification*, KovCommandClientData);
  // The menu items' actions, on the node the menu was built for (gone: nothing).
  KovTPSTTRSGraphNode* MenuNode();
  void OnMenuConnect(KovCommand*, KovNotification*, KovCommandClientData);
  void OnMenuAdd(KovCommand*, KovNotification*, KovCommandClientData);
  void OnMenuDelete(KovCommand*, KovNotification*, KovCommandClientData);
  void OnMenuReset(KovCommand*, KovNotification*, KovCommandClientData);
  void OnMenuRename(KovCommand*, KovNotification*, KovCommandClientData);
  void OnMenuSkip(KovCommand*, KovNotification*, KovCommandClientData);
  void OnMenuStop(KovCommand*, KovNotification*, KovCommandClientData);
  void OnMenuCenter(KovCommand*, KovNotification*, KovCommandClientData);
  void OnMenuReframe(KovCommand*, KovNotification*, KovCommandClientData);
  void OnInitialDiagnostic(KovCommand*, KovNotification*, KovCommandClientData);
  void OnActualDiagnostic(KovCommand*, KovNotification*, KovCommandClientData);

  KovVar<KovITPSContextServices> _services;
  KovVar<KovITPS> _annotation;
  KovVar<KovITTRS> _ttrs;
  unsigned _counter = 0;
  KovGraphViewer* _viewer = nullptr;
  KovDlgRadioButton* _uniqueScope = nullptr;
  KovDlgRadioButton* _localScope = nullptr;
  KovDlgRadioButton* _globalScope = nullptr;
  KovDlgMultiList* _list = nullptr;
  KovDlgRadioButton* _initialGeom = nullptr;
  KovDlgRadioButton* _actualGeom = nullptr;
  KovDlgPushButton* _checkValidity = nullptr;
  KovTPSTTRSGraphNode* _selected = nullptr;
  int _scope = 0;
  KovTPSImpactedAnnotationList _impacted;
  KovTPSImpactedAnnotationList _snapshot;
  int _highlightMode = 0;
  bool _connecting = false;
  bool _applied = false;
  bool _queueActive = false;
  std::vector<KovTPSTTRSGraphNode*> _queue;
  KovVar<KovTPSStartConnectionNotification> _startNotification;
  KovVar<KovTPSEndConnectionNotification> _endNotification;
  KovVar<KovTPSCheckValidityNotification> _checkNotification;
  KovVar<KovTPSStopAutoModeNotification> _stopNotification;
  KovVar<KovTPSSkipConnectionNotification> _skipNotification;
  KovVar<KovTPSDeleteConnectionNotification> _deleteNotification;
  bool _autoMode = false;

  // The node a menu was built for, and the one the rename window was opened for: weak, so that
  // an action reaching a node gone meanwhile does nothing.
  KovBaseUnknown_WR _menuNode;
  KovBaseUnknown_WR _renameNode;
  // The RGE nodes by the identity of their RGE, built on demand and dropped with any change of
  // the tree's shape: SelectRGEForConnection then finds a node without walking the tree.
  std::unordered_map<const KovBaseUnknown*, std::vector<KovTPSTTRSGraphNode*>> _rgeIndex;
  bool _rgeIndexValid = false;
};

// The window in which the designer renames a graph node: a label and an editor; OK is sensitive
// only while the editor holds a text.
class KovTPSRenameWnd : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovTPSRenameWnd)
 public:
  KovTPSRenameWnd(const KovUnicodeString& name, KovDialog* father);
  ~KovTPSRenameWnd() override;
  KovString GetResourceFilename(int level) override;
  // Always 0.
  HRESULT GetNewName(KovUnicodeString& name);

 private:
  void OnInput(KovCommand*, KovNotification*, KovCommandClientData);
  KovUnicodeString _name;
};
