// The connection window's graph editing: selection, the node and viewer menus, connecting RGE
// nodes (one by one or queued after an added component), deletion, reset, rename, and the
// automatic mode's operations. Nothing here writes to the model: the graph keeps the intentions.
#include <algorithm>
#include <cstdint>

#include "KovApplicationFrame.h"
#include "KovDlgContextualMenu.h"
#include "KovDlgEditor.h"
#include "KovDlgRadioButton.h"
#include "KovGraph.h"
#include "KovGraphArc.h"
#include "KovGraphViewer.h"
#include "KovITPSGeometry.h"
#include "KovMsgCatalog.h"
#include "KovTPSCheck.h"
#include "KovTPSConnectionMgtWnd.h"
#include "KovTPSConnectionUtility.h"
#include "KovTPSTTRSGraphNode.h"

namespace {
// Turns the actions of the designer and the command into changes of the graph, and keeps the
// window's derived state in step. Connecting takes two steps: StartConnection notifies the father,
// and ConnectSelectedNode receives the RGE that comes back. Connecting, adding and deleting mark
// nodes, recompute the impacted list if the anchor is newly modified, then drop the statuses the
// change reaches. _selected, _queue and _rgeIndex hold plain node pointers, so ForgetSubTree must
// run before a subtree of the graph is destroyed.
constexpr char kCatalog[] = "KovTPSConnectionMgtWnd";
constexpr char kConnectPixmap[] = "I_RGEConnect";

void Busy() {
  if (KovApplicationFrame* frame = KovApplicationFrame::GetFrame()) frame->SetBusyCursor();
}
void Collect(KovTPSTTRSGraphNode* node, std::vector<KovTPSTTRSGraphNode*>& nodes) {
  nodes.push_back(node);
  for (KovTPSTTRSGraphNode* child : node->GetChildNodes()) Collect(child, nodes);
}
}  // namespace

// ---- the graph node's dispatch ----------------------------------------------------------------

void KovTPSTTRSGraphNode::SendGraphNotif(KovNotification*, int type, KovGraph* graph) {
  // The node finds its window through the graph's viewer; without one nothing happens. Type 1
  // selects, type 4 builds the menu, and other types are ignored.
  KovGraphViewer* viewer = graph ? graph->GetViewer() : nullptr;
  auto* window = dynamic_cast<KovTPSConnectionMgtWnd*>(viewer ? viewer->GetWindow() : nullptr);
  if (!window) return;
  if (type == 1) window->SelectNode(this);
  if (type == 4) window->BuildNodeContextMenu(this);
}

// ---- selection ----------------------------------------------------------------------------------

void KovTPSConnectionMgtWnd::RefreshGraph() {
  if (!_viewer) return;
  _viewer->doLayout();
  _viewer->update();
}

// Choosing another node ends a pending connection and drops the queue; choosing the same node
// again leaves both alone. EndConnection comes first because it resets the pixmap of _selected,
// which must still be the node being connected.
void KovTPSConnectionMgtWnd::SelectNode(KovTPSTTRSGraphNode* node) {
  if (_autoMode) return;
  if (node != _selected) EndConnection(true);
  if (_selected) _selected->setHighlight(0);
  _selected = node;
  if (_selected) _selected->setHighlight(1);
  HighlightGeometry();
}

void KovTPSConnectionMgtWnd::OnGraphSelect(KovCommand*, KovNotification*, KovCommandClientData) {
  if (_autoMode) return;
  EndConnection(true);
  if (_selected) _selected->setHighlight(0);
  _selected = nullptr;
  HighlightGeometry();
}

// Moves the highlight without touching a pending connection or the queue, so a caller leaving a
// node that is being connected has to call EndConnection first.
void KovTPSConnectionMgtWnd::SetSelectedNode(KovTPSTTRSGraphNode* node) {
  if (_selected) _selected->setHighlight(0);
  _selected = node;
  if (_selected) _selected->setHighlight(1);
  HighlightGeometry();
}

// ---- connection ---------------------------------------------------------------------------------

void KovTPSConnectionMgtWnd::StartConnection() {
  if (_selected) {
    _selected->setPixmap(KovString(kConnectPixmap));
    RefreshGraph();
    _connecting = true;
  }
  Send(_startNotification);
}

// With reset true the queue is given up; with false an active queue survives for
// ConnectSelectedNode to continue. The queue is handled before the test of _connecting, so it is
// cleared even when no connection is pending. In automatic mode the father gets no end
// notification.
void KovTPSConnectionMgtWnd::EndConnection(bool reset) {
  if (reset) _queueActive = false;
  if (!_queueActive) _queue.clear();
  if (!_connecting) return;
  _connecting = false;
  if (_selected) _selected->ResetPixmap();
  RefreshGraph();
  if (!_autoMode) Send(_endNotification);
}

HRESULT KovTPSConnectionMgtWnd::ConnectSelectedNode(KovIRGE* rge) {
  if (!KOV_CHECK_PTR(_selected) || !KOV_CHECK_PTR(rge) || !KOV_CHECK_PTR(_viewer))
    return E_UNEXPECTED;
  KovTPSTTRSGraphNode* node = _selected;
  KovVar<IUnknown> geometry;
  // When the node already has this geometry, nothing is marked or recomputed, but the connection
  // still ends and the queue still moves on.
  const bool same = SUCCEEDED(node->GetGeometry(geometry.Out())) && geometry &&
                    KovComCmp(dynamic_cast<KovBaseUnknown*>(geometry.Get()), rge) == 1;
  if (!same) {
    const bool wasModified = node->IsModified();
    node->SetGeometry(rge);
    AfterChange(node, wasModified, true);
    if (_highlightMode == 0) HighlightGeometry();
  }
  EndConnection(false);
  // For an added component with three RGE nodes, AddComponent starts the first and leaves two in
  // the queue. The first connection leaves one, the second leaves none and starts the last node,
  // and the third finds the queue empty and switches it off. EndConnection has already run, so the
  // pixmap was reset on the node just connected, not on the next one.
  if (_queueActive) {
    if (_queue.empty()) {
      _queueActive = false;
    } else {
      KovTPSTTRSGraphNode* next = _queue.front();
      _queue.erase(_queue.begin());
      SetSelectedNode(next);
      StartConnection();
    }
  }
  return S_OK;
}

// The old selection goes first, so a failure leaves no node selected. No start notification is
// sent, since the command itself asked for this node.
HRESULT KovTPSConnectionMgtWnd::SelectRGEForConnection(KovIRGE* rge) {
  if (_selected) _selected->setHighlight(0);
  _selected = nullptr;
  KovTPSTTRSGraphNode* root = GetRootNode();
  if (!KOV_CHECK_PTR(_viewer) || !KOV_CHECK_PTR(root)) return E_UNEXPECTED;
  // Several nodes can share an identity object, hence a list for each key, in the order
  // CollectRGENodes gives; the first one equal to the RGE is taken. A node whose RGE cannot be
  // read is absent from the index.
  if (!_rgeIndexValid) {
    _rgeIndex.clear();
    std::vector<KovTPSTTRSGraphNode*> nodes;
    root->CollectRGENodes(nodes);
    for (KovTPSTTRSGraphNode* node : nodes) {
      KovVar<KovIRGE> own;
      if (!KOV_CHECK(SUCCEEDED(node->GetRGE(own.Out())) && own)) continue;
      _rgeIndex[own->IdentityObject()].push_back(node);
    }
    _rgeIndexValid = true;
  }
  // The index gives the nodes that may stand for the RGE; the host's comparison decides.
  KovTPSTTRSGraphNode* found = nullptr;
  auto it = rge ? _rgeIndex.find(rge->IdentityObject()) : _rgeIndex.end();
  if (it != _rgeIndex.end())
    for (KovTPSTTRSGraphNode* node : it->second) {
      KovVar<KovIRGE> own;
      if (SUCCEEDED(node->GetRGE(own.Out())) && own && own->IsEqual(rge)) {
        found = node;
        break;
      }
    }
  if (!KOV_CHECK_PTR(found)) return E_UNEXPECTED;
  _selected = found;
  _viewer->centre(found);
  found->setHighlight(1);
  HighlightGeometry();
  found->setPixmap(KovString(kConnectPixmap));
  RefreshGraph();
  _connecting = true;
  return S_OK;
}

// Entering automatic mode switches to the global scope; leaving it keeps the scope as it is. The
// mode and the title are set even when the button is missing and E_UNEXPECTED comes back.
HRESULT KovTPSConnectionMgtWnd::SetAutoMode(bool on) {
  _autoMode = on;
  SetTitle(KovMsgCatalog::BuildMessage(kCatalog, on ? "TitleAutoMode" : "TitleNoAutoMode"));
  if (!KOV_CHECK_PTR(_globalScope)) return E_UNEXPECTED;
  if (on && _globalScope->GetState() != KovDlgCheck) _globalScope->SetState(KovDlgCheck, 1);
  return S_OK;
}

// ---- the common sequence after a change -------------------------------------------------------

void KovTPSConnectionMgtWnd::AfterChange(KovTPSTTRSGraphNode* anchor, bool wasModified,
                                         bool refreshWhenNewly) {
  // The order matters: marks first, since the impacted list is recomputed only when the anchor has
  // gone from unmodified to modified; then the list, which UpdateReplacedMarks reads; then the
  // statuses and the column that shows them. A second change of the same node finds wasModified
  // true and skips the recomputation.
  MarkChanged(anchor, true, true);
  if (!wasModified && anchor->IsModified()) {
    ComputeImpactedAnnotations(false);
    FillImpactedAnnotationList();
    UpdateReplacedMarks(anchor, true);
    if (refreshWhenNewly) RefreshGraph();
  }
  InvalidateStatusesOfNode(anchor);
  UpdateActualStatusColumn();
  UpdateSensitivity();
}

// An index of 0 means not yet numbered; a node that has an index keeps it, and its modified state,
// here. Upwards the node comes before its ancestors: with _counter at 0, an unnumbered leaf two
// levels below the root gets 1, its parent 2 and the root 3.
void KovTPSConnectionMgtWnd::MarkChanged(KovTPSTTRSGraphNode* node, bool upwards, bool value) {
  if (!node) return;
  if (upwards) {
    for (KovGraphNode* n = node; n; n = n->GetParentNode()) {
      auto* graphNode = dynamic_cast<KovTPSTTRSGraphNode*>(n);
      if (!graphNode || graphNode->GetIndex() != 0) continue;
      graphNode->SetIndex(static_cast<int>(++_counter));
      graphNode->SetModified(value);
    }
    return;
  }
  // Downwards the children come first and are passed true; value applies to the top node alone.
  // With _counter at 4, an unnumbered copy with two RGE nodes gives them 5 and 6, both modified,
  // and takes 7 itself, unmodified if value is false.
  for (KovTPSTTRSGraphNode* child : node->GetChildNodes()) MarkChanged(child, false, true);
  if (node->GetIndex() == 0) {
    node->SetIndex(static_cast<int>(++_counter));
    node->SetModified(value);
  }
}

void KovTPSConnectionMgtWnd::UpdateReplacedMarks(KovTPSTTRSGraphNode* node, bool upwards) {
  if (!node) return;
  // Scope 2 clears the mark; otherwise it is worked out from _impacted, so that list has to be
  // current before this runs.
  auto visit = [this](KovTPSTTRSGraphNode* n) {
    if (_scope == 2)
      n->SetReplaced(false);
    else
      n->UpdateReplacedMark(_impacted);
  };
  if (upwards) {
    for (KovGraphNode* n = node; n; n = n->GetParentNode())
      if (auto* graphNode = dynamic_cast<KovTPSTTRSGraphNode*>(n)) visit(graphNode);
    return;
  }
  for (KovTPSTTRSGraphNode* child : node->GetChildNodes()) UpdateReplacedMarks(child, false);
  visit(node);
}

void KovTPSConnectionMgtWnd::InvalidateStatusesOfNode(KovTPSTTRSGraphNode* node) {
  if (!node) return;
  // The list starts with what the node reaches and is then widened by material condition and by
  // reference. If the first query fails, no status is touched.
  KovTPSImpactedAnnotationList reached;
  if (FAILED(node->GetImpactedAnnotationsOfNode(2, reached))) return;
  KovTPSConnectionUtility utility;
  utility.GetImpactedAnnotationsByMaterialCondition(reached);
  utility.GetImpactedAnnotationsByReference(reached);
  auto isReached = [&reached](KovTPSImpactedAnnotation* entry) {
    return std::any_of(reached.begin(), reached.end(),
                       [entry](const auto& r) { return entry->IsSame(r) == 1; });
  };
  // A matching snapshot entry is removed, while the matching impacted entry stays in its list with
  // the actual status set to -1. The caller has to update the column afterwards.
  std::erase_if(_snapshot, [&](const auto& kept) { return isReached(kept); });
  for (auto& entry : _impacted)
    if (isReached(entry)) entry->SetActualStatus(-1);
}

// ---- menus --------------------------------------------------------------------------------------

void KovTPSConnectionMgtWnd::AddItem(const char* name, const char* key, KovCommandMethod action) {
  KovDlgContextualMenu* menu = _viewer ? _viewer->GetContextualMenu() : nullptr;
  if (!KOV_CHECK_PTR(menu)) return;
  auto* item = new KovDlgPushItem(menu, name);
  if (!KOV_CHECK_PTR(item)) return;
  item->SetTitle(KovMsgCatalog::BuildMessage(kCatalog, key));
  AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(), action);
}

// In automatic mode the clicked node is ignored and the items concern _selected. While the queue
// is active no item is added, so a node menu cannot interrupt it.
void KovTPSConnectionMgtWnd::BuildNodeContextMenu(KovTPSTTRSGraphNode* node) {
  if (_autoMode) {
    AddAutoModeMenuItems();
    return;
  }
  if (_queueActive || !node) return;
  if (node != _selected) EndConnection(true);
  SetSelectedNode(node);
  _menuNode = node;
  using Self = KovTPSConnectionMgtWnd;
  if (node->GetKind() == KovTPSTTRSGraphNode::KindRGE && HasConstructedGeometry(node) == 0)
    AddItem("Connect", "Menu.Connect", (KovCommandMethod)&Self::OnMenuConnect);
  if (node->GetKind() == KovTPSTTRSGraphNode::KindTTRS) {
    std::vector<KovTPSTTRSGraphNode*> children = node->GetChildNodes();
    // The first child decides the title, because AddComponent copies that same child.
    const bool ttrsChild =
        !children.empty() && children.front()->GetKind() == KovTPSTTRSGraphNode::KindTTRS;
    AddItem("AddComponent", ttrsChild ? "Menu.AddTTRS" : "Menu.AddRGE",
            (KovCommandMethod)&Self::OnMenuAdd);
  }
  if (!KOV_CHECK(SUCCEEDED(AddDeleteMenuItem(node)))) return;
  if (!node->GetParentNode() && node->IsModified())
    AddItem("Reset", "Menu.Reset", (KovCommandMethod)&Self::OnMenuReset);
  if (node->CanBeRenamed()) AddItem("Rename", "Menu.Rename", (KovCommandMethod)&Self::OnMenuRename);
  HighlightGeometry();
}

// The Connect item needs exactly 0 here, so both 1 and the error for an RGE without geometry
// withhold it. An RGE that cannot be read counts as 0.
HRESULT KovTPSConnectionMgtWnd::HasConstructedGeometry(KovTPSTTRSGraphNode* node) {
  KovVar<KovIRGE> rge;
  if (!node || FAILED(node->GetRGE(rge.Out())) || !rge) return 0;
  KovVar<KovBaseUnknown> geometry;
  if (FAILED(rge->GetGeometry(geometry.Out()))) return 0;
  if (!KOV_CHECK_PTR(geometry.Get())) return E_UNEXPECTED;
  return KovITPSGeometry_var(geometry.Get()) ? 1 : 0;
}

// The value 1 is a success code, so callers go on with their other items when no deletion is
// offered.
HRESULT KovTPSConnectionMgtWnd::AddDeleteMenuItem(KovTPSTTRSGraphNode* node) {
  auto* parent = dynamic_cast<KovTPSTTRSGraphNode*>(node ? node->GetParentNode() : nullptr);
  if (!parent) return 1;
  if (!KOV_CHECK(node->GetKind() != KovTPSTTRSGraphNode::KindUnset)) return E_UNEXPECTED;
  KovTPSTTRSGraphNode* deleted = node;
  if (node->GetKind() == KovTPSTTRSGraphNode::KindTTRS) {
    // At least two children must remain: with three under the parent the item is offered, with two
    // it is not.
    if (parent->GetChildCount() < 3) return 1;
  } else if (parent->GetChildCount() < 2) {
    // An only child is not deleted alone. In automatic mode its parent goes instead, provided the
    // grandparent keeps two children: with three there the item deletes the parent, with two there
    // is no item.
    auto* grandparent = dynamic_cast<KovTPSTTRSGraphNode*>(parent->GetParentNode());
    if (!_autoMode || !grandparent || grandparent->GetChildCount() < 3) return 1;
    deleted = parent;
  }
  // OnMenuDelete takes its node from here, which may be the parent and not the node passed in.
  _menuNode = deleted;
  AddItem("Delete", _autoMode ? "Menu.DeleteConnection" : "Menu.Delete",
          (KovCommandMethod)&KovTPSConnectionMgtWnd::OnMenuDelete);
  return S_OK;
}

void KovTPSConnectionMgtWnd::AddAutoModeMenuItems() {
  if (!_selected) return;
  KovCommand* father = GetFather();
  if (!KOV_CHECK_PTR(_viewer ? _viewer->GetContextualMenu() : nullptr) || !KOV_CHECK_PTR(father))
    return;
  // The count comes back in the pointer's place.
  void* answer = father->SendCommandSpecificObject("NumberOfRemainingBrokenLink", nullptr);
  // The pointer is a number and is not dereferenced; the step through intptr_t allows the
  // conversion where pointers are wider than int.
  const int remaining = static_cast<int>(reinterpret_cast<std::intptr_t>(answer));
  // Set before AddDeleteMenuItem, which may replace it with the parent.
  _menuNode = _selected;
  if (!KOV_CHECK(SUCCEEDED(AddDeleteMenuItem(_selected)))) return;
  if (remaining > 1)
    AddItem("SkipConnection", "Menu.SkipConnection",
            (KovCommandMethod)&KovTPSConnectionMgtWnd::OnMenuSkip);
  AddItem("StopAutoMode", "Menu.StopAutoMode",
          (KovCommandMethod)&KovTPSConnectionMgtWnd::OnMenuStop);
}

void KovTPSConnectionMgtWnd::OnGraphContext(KovCommand*, KovNotification*, KovCommandClientData) {
  if (_selected)
    AddItem("CenterGraph", "Menu.CenterGraph",
            (KovCommandMethod)&KovTPSConnectionMgtWnd::OnMenuCenter);
  AddItem("ReframeGraph", "Menu.ReframeGraph",
          (KovCommandMethod)&KovTPSConnectionMgtWnd::OnMenuReframe);
  HighlightGeometry();
}

// The menu items: each acts on the node its menu was built for, or does nothing when that node
// is gone.
KovTPSTTRSGraphNode* KovTPSConnectionMgtWnd::MenuNode() {
  return dynamic_cast<KovTPSTTRSGraphNode*>(_menuNode.Get());
}
void KovTPSConnectionMgtWnd::OnMenuConnect(KovCommand*, KovNotification*, KovCommandClientData) {
  StartConnection();
}
void KovTPSConnectionMgtWnd::OnMenuAdd(KovCommand*, KovNotification*, KovCommandClientData) {
  if (KovTPSTTRSGraphNode* node = MenuNode()) AddComponent(node);
}
void KovTPSConnectionMgtWnd::OnMenuDelete(KovCommand*, KovNotification*, KovCommandClientData) {
  if (KovTPSTTRSGraphNode* node = MenuNode()) DeleteConnection(node);
}
void KovTPSConnectionMgtWnd::OnMenuReset(KovCommand*, KovNotification*, KovCommandClientData) {
  ResetGraph();
}
void KovTPSConnectionMgtWnd::OnMenuRename(KovCommand*, KovNotification*, KovCommandClientData) {
  RenameSelectedNode();
}
void KovTPSConnectionMgtWnd::OnMenuSkip(KovCommand*, KovNotification*, KovCommandClientData) {
  SkipConnection();
}
void KovTPSConnectionMgtWnd::OnMenuStop(KovCommand*, KovNotification*, KovCommandClientData) {
  StopAutoMode();
}
void KovTPSConnectionMgtWnd::OnMenuCenter(KovCommand*, KovNotification*, KovCommandClientData) {
  CenterGraph();
}
void KovTPSConnectionMgtWnd::OnMenuReframe(KovCommand*, KovNotification*, KovCommandClientData) {
  ReframeGraph();
}

void KovTPSConnectionMgtWnd::CenterGraph() {
  if (!KOV_CHECK_PTR(_viewer)) return;
  _viewer->centre(_selected);
  RefreshGraph();
}

void KovTPSConnectionMgtWnd::ReframeGraph() {
  if (!KOV_CHECK_PTR(_viewer)) return;
  _viewer->reframe();
  RefreshGraph();
}

void KovTPSConnectionMgtWnd::SkipConnection() {
  Send(_skipNotification);
}

// This only notifies the father; _autoMode stays as it is until SetAutoMode(false) is called.
void KovTPSConnectionMgtWnd::StopAutoMode() {
  Send(_stopNotification);
}

// ---- changes of the tree ------------------------------------------------------------------------

void KovTPSConnectionMgtWnd::AddComponent(KovTPSTTRSGraphNode* node) {
  Busy();
  EndConnection(true);
  std::vector<KovTPSTTRSGraphNode*> children = node->GetChildNodes();
  // The new component is modelled on the first child, so a node without children has nothing to
  // copy and stays unchanged.
  if (children.empty()) return;
  KovTPSTTRSGraphNode* copy = nullptr;
  if (FAILED(children.front()->CopySubTree(copy)) || !copy) return;
  const bool wasModified = node->IsModified();
  if (!new KovGraphArc(node, copy)) {
    copy->DestroySubTree();
    return;
  }
  _rgeIndexValid = false;
  // The copy is numbered first, then the node and its ancestors. The steps that follow are those
  // of AfterChange plus the highlight, and DeleteConnection has the same core: a change to the
  // sequence concerns all three.
  MarkChanged(copy, false, false);
  MarkChanged(node, true, true);
  if (!wasModified && node->IsModified()) {
    ComputeImpactedAnnotations(false);
    FillImpactedAnnotationList();
    UpdateReplacedMarks(node, true);
    HighlightGeometry();
  }
  InvalidateStatusesOfNode(node);
  UpdateActualStatusColumn();
  UpdateSensitivity();
  if (KovGraph* graph = _viewer ? _viewer->GetGraph() : nullptr) graph->addTree(copy);
  RefreshGraph();
  _queue.clear();
  // ConnectSelectedNode works through what remains of this queue. A copy with a single RGE node
  // leaves it empty but active until that connection is made.
  copy->CollectRGENodes(_queue);
  if (!_queue.empty()) {
    KovTPSTTRSGraphNode* first = _queue.front();
    _queue.erase(_queue.begin());
    _queueActive = true;
    SetSelectedNode(first);
    StartConnection();
  }
}

// Has to run while the nodes still exist. _menuNode and _renameNode need no care here, being weak.
// The whole RGE index is dropped, and the next search rebuilds it.
void KovTPSConnectionMgtWnd::ForgetSubTree(KovTPSTTRSGraphNode* node) {
  std::vector<KovTPSTTRSGraphNode*> going;
  if (node) Collect(node, going);
  for (KovTPSTTRSGraphNode* n : going) {
    if (n == _selected) _selected = nullptr;
    std::erase(_queue, n);
  }
  if (_queue.empty()) _queueActive = false;
  _rgeIndexValid = false;
  _rgeIndex.clear();
}

void KovTPSConnectionMgtWnd::DeleteConnection(KovTPSTTRSGraphNode* node) {
  Busy();
  EndConnection(true);
  // The selection is let go whichever node is deleted, and its highlight is turned off while the
  // node still exists.
  if (_selected) _selected->setHighlight(0);
  _selected = nullptr;
  auto* parent = dynamic_cast<KovTPSTTRSGraphNode*>(node ? node->GetParentNode() : nullptr);
  if (parent) {
    const bool wasModified = parent->IsModified();
    MarkChanged(parent, true, true);
    ForgetSubTree(node);
    node->DestroySubTree();
    if (!wasModified && parent->IsModified()) {
      ComputeImpactedAnnotations(false);
      FillImpactedAnnotationList();
      UpdateReplacedMarks(parent, true);
    }
    InvalidateStatusesOfNode(parent);
    UpdateActualStatusColumn();
    UpdateSensitivity();
    RefreshGraph();
    HighlightGeometry();
  }
  if (_autoMode) Send(_deleteNotification);
}

void KovTPSConnectionMgtWnd::ResetGraph() {
  Busy();
  // Comes before the rebuild because it resets the pixmap of a selected node that RebuildGraph
  // destroys.
  EndConnection(true);
  RebuildGraph();
  _selected = nullptr;
  HighlightGeometry();
}

// Starts again from the root TTRS, so the edits held by the old nodes are lost. If the root cannot
// be had or its subtree cannot be built, the graph stays empty, and the impacted list and the
// sensitivity are still brought up to date. _counter is not set back, so later indexes go on
// rising.
void KovTPSConnectionMgtWnd::RebuildGraph() {
  KovGraph* graph = _viewer ? _viewer->GetGraph() : nullptr;
  if (!KOV_CHECK_PTR(graph)) return;
  if (KovTPSTTRSGraphNode* old = GetRootNode()) {
    ForgetSubTree(old);
    graph->removeTree(old);
    old->DestroySubTree();
  }
  _queue.clear();
  _queueActive = false;
  _selected = nullptr;
  KovVar<KovITTRS> root;
  if (SUCCEEDED(GetRootTTRS(root.Out())) && root) {
    auto* node = new KovTPSTTRSGraphNode();
    node->SetTTRS(root);
    KovTPSTTRSGraphNode* built = nullptr;
    if (SUCCEEDED(node->BuildSubTree(built))) {
      graph->addTree(node);
      RefreshGraph();
    } else {
      node->DestroySubTree();
    }
  }
  ComputeImpactedAnnotations(false);
  FillImpactedAnnotationList();
  UpdateSensitivity();
}

void KovTPSConnectionMgtWnd::RenameSelectedNode() {
  if (!KOV_CHECK_PTR(_selected)) return;
  EndConnection(true);
  KovUnicodeString name;
  _selected->GetName(name);
  _renameNode = _selected;
  auto* rename = new KovTPSRenameWnd(name, this);
  if (!KOV_CHECK_PTR(rename)) return;
  // All three ways of closing lead to one handler, because the window has to be released after
  // each of them.
  for (KovNotification* n : {rename->GetDiaOKNotification(), rename->GetDiaCANCELNotification(),
                             rename->GetWindCloseNotification()})
    AddAnalyseNotificationCB(rename, n->IsA(),
                             (KovCommandMethod)&KovTPSConnectionMgtWnd::OnRenameWindowClosed);
}

void KovTPSConnectionMgtWnd::OnRenameWindowClosed(KovCommand* sender, KovNotification* notification,
                                                  KovCommandClientData) {
  auto* rename = dynamic_cast<KovTPSRenameWnd*>(sender);
  if (!rename) return;
  // The name goes to the node the window was opened for, whatever is selected now.
  auto* node = dynamic_cast<KovTPSTTRSGraphNode*>(_renameNode.Get());
  if (notification && std::string(notification->IsA()) == rename->GetDiaOKNotification()->IsA() &&
      node) {
    KovUnicodeString name;
    rename->GetNewName(name);
    node->SetName(name);
    RefreshGraph();
    // A rename does not pass through AfterChange, so OK is enabled here directly.
    SetOKSensitivity(KovDlgEnable);
  }
  _renameNode = nullptr;
  // Delayed, because the window is the sender of the notification being handled.
  rename->RequestDelayedDestruction();
}
