// The graph library's structure and state, kept real so that what a window builds can be read
// back: nodes, arcs, the trees of a graph and the viewer that owns it. Nothing is drawn.
#include "KovGraph.h"

#include <algorithm>

#include "KovDescribe.h"
#include "KovDlgContextualMenu.h"
#include "KovGraphArc.h"
#include "KovGraphNode.h"
#include "KovGraphViewer.h"
#include "KovHostLoop.h"

// Keeps graphs as nodes joined by arcs, and lets scripts act on them through the viewer. An arc is
// listed by both its parent and its child, while only a root added to a graph points to that
// graph; other nodes find it by climbing their first parents. Destroying a node or an arc takes it
// out of these lists before its creation reference is released. The viewer numbers the nodes depth
// first and turns select and context actions into notifications.
KOV_IMPLEMENT_CLASS(KovGraphNode, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovGraphArc, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovGraph, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovGraphViewer, KovDialog)
KOV_IMPLEMENT_CLASS(KovGraphSelectNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovGraphContextNotification, KovNotification)
KOV_HOST_METHODS_DEFINE(KovGraphViewer)
KOV_HOST_METHODS_DEFINE(KovGraphNode)
KOV_HOST_STATICS_DEFINE(KovGraphNode)
KOV_HOST_METHODS_DEFINE(KovGraphArc)
KOV_HOST_METHODS_DEFINE(KovGraph)

// ---- nodes ------------------------------------------------------------------------------------

KovGraphNode::KovGraphNode() = default;

// Covers a node that goes without Destroy, whose arcs and graph would otherwise still point to it.
// After Destroy there is nothing left to unlink.
KovGraphNode::~KovGraphNode() {
  Unlink();
}

// Each Discard removes its arc from this node's list, which is what ends the loops. The nodes at
// the other ends lose the arc but stay alive.
void KovGraphNode::Unlink() {
  while (!_children.empty()) _children.back()->Discard();
  while (!_parents.empty()) _parents.back()->Discard();
  if (_graph) _graph->Forget(this);
}

void KovGraphNode::Host_setText(const KovUnicodeString& text, int) {
  _text = text;
}
void KovGraphNode::Host_setPixmap(const KovString& name) {
  _pixmap = name;
}
void KovGraphNode::Host_AddMask(const KovString& name, int width, int height, int) {
  _masks.push_back({name, width, height});
}
void KovGraphNode::Host_RemoveAllMasks() {
  _masks.clear();
}
void KovGraphNode::Host_setHighlight(int on) {
  _highlight = on;
}
void KovGraphNode::Host_setFillStyle(int style) {
  _fillStyle = style;
}
void KovGraphNode::Host_setDecorationVisibility(int visible) {
  _decoration = visible;
}

void KovGraphNode::Host_Destroy(int) {
  // A second call would release the creation reference twice.
  if (_destroyed) return;
  _destroyed = true;
  // Keeps the node alive through the unlinking and the Release, so it can be freed only when this
  // method returns.
  KovVar<KovGraphNode> self(this);
  Unlink();
  Release();
}

// A valid name has at least one character after the prefix: I_Part passes, while I_ alone and a
// null text do not.
int KovGraphNode::Host_isPixmapNameValid(const KovString& name) {
  const char* text = name.CastToCharPtr();
  return text && text[0] == 'I' && text[1] == '_' && text[2] != '\0' ? 1 : 0;
}

// With several parents the first arc linked counts as the tree's; when it goes, the next one takes
// its place.
KovGraphArc* KovGraphNode::GetParentArc() const {
  return _parents.empty() ? nullptr : _parents.front();
}

KovGraphNode* KovGraphNode::GetParentNode() const {
  KovGraphArc* arc = GetParentArc();
  return arc ? arc->GetParentNode() : nullptr;
}

KovGraphNode* KovGraphNode::GetChildNode(int index) const {
  if (index < 0 || index >= GetChildCount()) return nullptr;
  return _children[static_cast<std::size_t>(index)]->GetChildNode();
}

KovGraph* KovGraphNode::GetGraph() const {
  // Up the first parents to a root; a corrupt tree with a loop answers none.
  const KovGraphNode* node = this;
  for (int steps = 0; node && steps < 100000; ++steps) {
    if (node->_graph) return node->_graph;
    node = node->GetParentNode();
  }
  return nullptr;
}

void KovGraphNode::SendGraphNotif(KovNotification*, int, KovGraph*) {}

HRESULT KovGraphNode::GetName(KovUnicodeString& name) {
  name = _text;
  return S_OK;
}

// ---- arcs -------------------------------------------------------------------------------------

KovGraphArc::KovGraphArc(KovGraphNode* parent, KovGraphNode* child)
    : _parent(parent), _child(child) {
  kovhost::JournalConstruction(this, "KovGraphArc", parent, child);
  // An arc has both ends or neither, so with one null node it is entered in no list.
  if (_parent && _child) {
    _parent->_children.push_back(this);
    _child->_parents.push_back(this);
  } else {
    _parent = _child = nullptr;
  }
}

KovGraphArc::~KovGraphArc() {
  Unlink();
}

// Clearing both ends makes a second call harmless, as when the destructor runs after Discard.
void KovGraphArc::Unlink() {
  if (_parent) std::erase(_parent->_children, this);
  if (_child) std::erase(_child->_parents, this);
  _parent = _child = nullptr;
}

void KovGraphArc::Discard() {
  // The structure holds the arc by its creation reference.
  if (!_parent && !_child) return;
  // Unlinked before the Release, which may delete the arc. The test above lets the creation
  // reference go only once.
  Unlink();
  Release();
}

void KovGraphArc::Host_Destroy() {
  Discard();
}

// ---- graphs -----------------------------------------------------------------------------------

KovGraph::KovGraph(KovGraphViewer* viewer) : _viewer(viewer) {}

// The roots are not destroyed with the graph; they only stop pointing to it.
KovGraph::~KovGraph() {
  for (KovGraphNode* root : _trees) root->_graph = nullptr;
}

void KovGraph::Host_addTree(KovGraphNode* root) {
  // A root belongs to one graph at a time: adding it again changes nothing, and adding it to
  // another graph moves it there.
  if (!root || root->_graph == this) return;
  if (root->_graph) root->_graph->Forget(root);
  root->_graph = this;
  _trees.push_back(root);
}

void KovGraph::Host_setLayoutStyle(int style) {
  _layout = style;
}

void KovGraph::Host_removeTree(KovGraphNode* root) {
  if (root && root->_graph == this) Forget(root);
}

// The root must not be null and must belong to this graph, which the callers check.
void KovGraph::Forget(KovGraphNode* root) {
  std::erase(_trees, root);
  root->_graph = nullptr;
}

// ---- viewers ----------------------------------------------------------------------------------

KovGraphViewer::KovGraphViewer(KovDialog* parent, const KovString& name, KovDlgStyle style,
                               int width, int height, int value)
    : KovDialog(parent, name, style),
      _graph(new KovGraph(this)),
      _width(width),
      _height(height),
      _value(value) {
  kovhost::JournalConstruction(this, "KovGraphViewer", static_cast<KovBaseUnknown*>(parent), name,
                               style, width, height, value);
  // The host gives every viewer its menu; a script may make it fail.
  if (auto* menu = new KovDlgContextualMenu(this, "GraphViewerMenu"); menu) _menu = menu;
}

KovGraphViewer::~KovGraphViewer() {
  // Another holder may keep the graph beyond the viewer, so its pointer back is cleared before the
  // release.
  if (_graph) {
    _graph->_viewer = nullptr;
    _graph->Release();
  }
}

KovDlgContextualMenu* KovGraphViewer::GetContextualMenu() const {
  return dynamic_cast<KovDlgContextualMenu*>(_menu.Get());
}

// Made on first use and sent again each time. The viewer keeps the reference, so the caller only
// borrows it.
KovNotification* KovGraphViewer::GetGraphSelectNotification() {
  if (!_select) _select.Attach(new KovGraphSelectNotification);
  return _select;
}

KovNotification* KovGraphViewer::GetGraphContextNotification() {
  if (!_context) _context.Attach(new KovGraphContextNotification);
  return _context;
}

void KovGraphViewer::Host_doLayout() {}
void KovGraphViewer::Host_update() {}
void KovGraphViewer::Host_centre(KovGraphNode*) {}
void KovGraphViewer::Host_reframe() {}

void KovGraphViewer::Host_DeleteAllNodes() {
  if (!_graph) return;
  auto destroy = [](auto& self, KovGraphNode* node, int depth) -> void {
    if (depth > 64) return;
    KovVar<KovGraphNode> keep(node);
    while (node->GetChildCount() > 0) {
      KovGraphNode* child = node->GetChildNode(0);
      // A shared child first loses parent arcs, oldest first. With parents A and B, reached from A
      // it loses A's arc and goes later, under B; reached from B it also loses A's arc, then is
      // destroyed at once.
      if (child->GetParentCount() > 1) {
        child->GetParentArc()->Destroy();
        continue;
      }
      self(self, child, depth + 1);
    }
    // Destroying the node also takes it out of its parent's children or the graph's trees, which
    // moves the enclosing loops on.
    node->Destroy(0);
  };
  while (!_graph->GetTrees().empty()) destroy(destroy, _graph->GetTrees().front(), 0);
}

namespace {
// Lists a node before its children. A child with two parents appears under each and so has two
// numbers. The depth limit ends the walk when the arcs form a loop.
void Number(KovGraphNode* node, int depth, std::vector<std::pair<KovGraphNode*, int>>& out) {
  if (depth > 64) return;
  out.emplace_back(node, depth);
  for (int i = 0; i < node->GetChildCount(); ++i) Number(node->GetChildNode(i), depth + 1, out);
}
}  // namespace

// Numbers agree with those HostDetails prints, as both use the same walk. For a root with children
// A and B, where A has a child C, the root is 0, A is 1, C is 2 and B is 3.
KovGraphNode* KovGraphViewer::HostNode(int number) const {
  std::vector<std::pair<KovGraphNode*, int>> nodes;
  if (_graph)
    for (KovGraphNode* root : _graph->GetTrees()) Number(root, 0, nodes);
  if (number < 0 || number >= static_cast<int>(nodes.size())) return nullptr;
  return nodes[static_cast<std::size_t>(number)].first;
}

std::vector<std::string> KovGraphViewer::HostDetails() {
  std::vector<std::string> lines;
  if (!_graph) return lines;
  std::vector<std::pair<KovGraphNode*, int>> nodes;
  for (KovGraphNode* root : _graph->GetTrees()) Number(root, 0, nodes);
  int number = 0;
  for (auto& [node, depth] : nodes) {
    std::string line = std::string(static_cast<std::size_t>(2 * depth), ' ') + "node " +
                       std::to_string(number++) + " " + kovhost::UiQuote(node->getText());
    if (!node->getPixmap().IsNull())
      line += std::string(" [") + node->getPixmap().CastToCharPtr() + "]";
    for (const KovGraphNode::Mask& mask : node->GetMasks())
      line += std::string(" mask ") + mask.name.CastToCharPtr();
    if (node->getHighlight()) line += " highlighted";
    lines.push_back(line);
  }
  return lines;
}

KovDlgContextualMenu* KovGraphViewer::OpenMenu() {
  KovDlgContextualMenu* menu = GetContextualMenu();
  if (!menu) return nullptr;
  // The items are copied out first, because detaching them changes the list being read. The menu
  // is left empty for the receiver of the context notification to fill.
  std::vector<KovDialog*> items;
  for (int i = 0; i < menu->GetChildCount(); ++i) items.push_back(menu->GetChild(i));
  menu->HostDetachChildren(items);
  for (KovDialog* item : items) item->RequestDelayedDestruction();
  return menu;
}

// An empty answer means the action was carried out; otherwise it says what was wrong. Actions
// other than these two go to the base dialog.
std::string KovGraphViewer::HostPerform(const std::string& action,
                                        const std::vector<std::string>& args) {
  if (action != "select" && action != "context") return KovDialog::HostPerform(action, args);
  int number = -1;
  // A first argument that is no number leaves the action on the viewer itself. For context it is
  // then the item: "context 3 Delete" acts on node 3, "context Delete" on the background.
  const bool onNode = !args.empty() && kovhost::UiInteger(args[0], number);
  KovGraphNode* node = onNode ? HostNode(number) : nullptr;
  if (onNode && !node) return action + ": no node " + args[0];
  if (action == "select") {
    if (args.size() > 1) return "select: expected [N]";
    if (node) {
      // The receiver may destroy the node, so it is held until the notification has been handled.
      KovVar<KovGraphNode> keep(node);
      node->SendGraphNotif(GetGraphSelectNotification(), 1, _graph);
    } else {
      HostNotify(GetGraphSelectNotification());
    }
    return "";
  }
  const std::size_t itemArg = onNode ? 1 : 0;
  if (args.size() > itemArg + 1) return "context: expected [N] [ITEM]";
  // Emptied before the notification is sent, so the receiver's items are the only ones in it.
  KovDlgContextualMenu* menu = OpenMenu();
  if (!menu) return "context: the viewer has no menu";
  const std::string item = args.size() > itemArg ? args[itemArg] : "";
  if (node) {
    KovVar<KovGraphNode> keep(node);
    node->SendGraphNotif(GetGraphContextNotification(), 4, _graph);
  } else {
    HostNotify(GetGraphContextNotification());
  }
  if (item.empty()) return "";
  // The designer chooses the item once the menu is built.
  KovBaseUnknown_WR weakMenu(menu);
  kovhost::Post([weakMenu, item] {
    auto* open = dynamic_cast<KovDlgContextualMenu*>(weakMenu.Get());
    auto* chosen = open ? dynamic_cast<KovDlgPushItem*>(open->FindChild(item.c_str())) : nullptr;
    if (chosen) chosen->HostActivate();
  });
  return "";
}
