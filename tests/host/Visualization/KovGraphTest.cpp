// The graph library as windows rely on it: arcs make the tree and go with their nodes, a node's
// Destroy gives back its maker's reference, graphs hold trees without holding nodes, and the
// viewer owns its graph and shows its trees in `dump ui`.
#include <gtest/gtest.h>

#include "KovDlgContextualMenu.h"
#include "KovDlgDialog.h"
#include "KovGraph.h"
#include "KovGraphArc.h"
#include "KovGraphNode.h"
#include "KovGraphViewer.h"
#include "KovHostTest.h"

namespace {

using GraphTest = kovtest::HostTest;

TEST_F(GraphTest, ArcsMakeTheTreeAndGoWithTheirNodes) {
  auto* root = new KovGraphNode();
  auto* a = new KovGraphNode();
  auto* b = new KovGraphNode();
  // The arcs are not kept in variables: each one links itself to both its nodes when constructed
  // and can be reached from them later, as GetParentArc does below.
  new KovGraphArc(root, a);
  new KovGraphArc(root, b);
  new KovGraphArc(a, b);  // b hangs under two parents
  ASSERT_EQ(root->GetChildCount(), 2);
  EXPECT_EQ(root->GetFirstChild(), a);
  EXPECT_EQ(root->GetChildNode(1), b);
  // Children are counted from 0, so with two of them index 2 is past the end and answers null.
  EXPECT_EQ(root->GetChildNode(2), nullptr);
  EXPECT_EQ(b->GetParentNode(), root) << "the first parent";
  EXPECT_EQ(b->GetParentCount(), 2);
  // Destroying a node destroys its arcs: its parents and children no longer see it.
  a->Destroy(0);
  // The arcs were root-a, root-b and a-b. Destroying a takes the first and the last, which leaves
  // root one child and b one parent; b itself lives on.
  EXPECT_EQ(root->GetChildCount(), 1);
  EXPECT_EQ(b->GetParentCount(), 1);
  b->GetParentArc()->Destroy();
  EXPECT_EQ(root->GetChildCount(), 0);
  EXPECT_EQ(b->GetParentNode(), nullptr);
  b->Destroy(0);
  root->Destroy(0);
  // A subsequence allows other entries in between, so only the order of these three is fixed.
  EXPECT_TRUE(Journal().HasSubsequence({"KovGraphArc::KovGraphArc(KovGraphNode#1, KovGraphNode#2)",
                                        "KovGraphNode::Destroy(0)", "KovGraphArc::Destroy()"}));
}

TEST_F(GraphTest, AGraphShowsTreesWithoutHoldingTheirNodes) {
  KovVar<KovGraph> graph;
  // Attach takes over the reference that new gave, so the graph ends with its variable. The nodes
  // are held by plain pointers and must be ended with Destroy.
  graph.Attach(new KovGraph());
  auto* first = new KovGraphNode();
  auto* second = new KovGraphNode();
  auto* child = new KovGraphNode();
  new KovGraphArc(first, child);
  graph->addTree(first);
  graph->addTree(second);
  // Adding a tree again changes nothing: the graph still counts two, with the first one in front.
  graph->addTree(first);
  EXPECT_EQ(graph->GetTrees().size(), 2u);
  EXPECT_EQ(graph->GetFirstNode(), first);
  EXPECT_EQ(child->GetGraph(), graph.Get()) << "through its root";
  graph->removeTree(first);
  EXPECT_EQ(graph->GetFirstNode(), second);
  // The child was never added itself; it asks its root, so it loses the graph as soon as the root
  // is removed.
  EXPECT_EQ(child->GetGraph(), nullptr);
  second->Destroy(0);
  EXPECT_EQ(graph->GetFirstNode(), nullptr) << "a destroyed root leaves its graph";
  // Destroying a node takes its arcs but not its children, so the child needs a Destroy of its
  // own.
  child->Destroy(0);
  first->Destroy(0);
}

TEST_F(GraphTest, ANodeKeepsItsTextPixmapAndMasks) {
  auto* node = new KovGraphNode();
  node->setText(KovUnicodeString("Hole Pattern"), 1);
  node->setPixmap("I_TTRSNode");
  node->AddMask("I_MaskTTRSNodeModified", 13, 13, 1);
  node->setHighlight(1);
  ASSERT_EQ(node->GetMasks().size(), 1u);
  EXPECT_EQ(node->GetMasks()[0].width, 13);
  KovUnicodeString name;
  node->GetName(name);
  EXPECT_EQ(name, KovUnicodeString("Hole Pattern"));
  node->RemoveAllMasks();
  EXPECT_TRUE(node->GetMasks().empty());
  node->Destroy(0);
  struct Case {
    const char* name;
    int valid;
  };
  // The accepted names have something after "I_"; the bare prefix, a name without it and an empty
  // name are refused.
  for (const Case& c : {Case{"I_TTRSNode", 1}, Case{"I_MaskTTRSNodeCreated", 1}, Case{"I_", 0},
                        Case{"TTRSNode", 0}, Case{"", 0}})
    EXPECT_EQ(KovGraphNode::isPixmapNameValid(c.name), c.valid) << c.name;
  // A scripted answer replaces the real check: the same name was valid just above. This lets tests
  // reach the path for a missing pixmap.
  Script().Answer("KovGraphNode::isPixmapNameValid").Returns(0);
  EXPECT_EQ(KovGraphNode::isPixmapNameValid("I_TTRSNode"), 0);
}

TEST_F(GraphTest, TheViewerOwnsItsGraphAndShowsItsTrees) {
  auto* window = new KovDlgDialog(nullptr, "Window");
  auto* viewer = new KovGraphViewer(window, "KovQelMeasureGraphViewer", 0x40000, 375, 160, 8);
  // The viewer makes this graph and keeps it, so the test neither attaches nor releases it.
  KovGraph* graph = viewer->GetGraph();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->GetViewer(), viewer);
  EXPECT_EQ(viewer->GetWindow(), window);
  auto* root = new KovGraphNode();
  auto* leaf = new KovGraphNode();
  root->setText(KovUnicodeString("Hole Pattern"), 1);
  root->setPixmap("I_TTRSNode");
  leaf->setText(KovUnicodeString(" ? "), 1);
  leaf->AddMask("I_MaskTTRSNodeModified", 13, 13, 1);
  leaf->setHighlight(1);
  new KovGraphArc(root, leaf);
  graph->addTree(root);
  // Nodes are numbered from 0 in the order shown and indented by two spaces per level. Pixmap,
  // mask and highlight appear only on a node that has them.
  EXPECT_EQ(viewer->HostDetails(),
            (std::vector<std::string>{"node 0 \"Hole Pattern\" [I_TTRSNode]",
                                      "  node 1 \" ? \" mask I_MaskTTRSNodeModified highlighted"}));
  // The graph does not hold its nodes, so the test ends them itself before the window goes.
  leaf->Destroy(0);
  root->Destroy(0);
  window->RequestDelayedDestruction();
}

// A node that records what the viewer sends it.
class HeardNode : public KovGraphNode {
 public:
  // Records instead of calling the base. An entry reads as the notification's class, the type
  // number, then "graph" if one was passed: a selection arrives with type 1, a context menu with
  // type 4.
  void SendGraphNotif(KovNotification* notification, int type, KovGraph* graph) override {
    heard.push_back(std::string(notification ? notification->IsA() : "none") + " " +
                    std::to_string(type) + (graph ? " graph" : ""));
  }
  std::vector<std::string> heard;
};

TEST_F(GraphTest, TheDesignerSelectsAndOpensMenusOnNodesByTheirNumber) {
  auto* window = new KovDlgDialog(nullptr, "Window");
  window->SetVisibility(KovDlgShow);
  auto* viewer = new KovGraphViewer(window, "KovQelMeasureGraphViewer", 0x40000, 375, 160, 8);
  auto* root = new HeardNode();
  auto* first = new HeardNode();
  auto* second = new HeardNode();
  new KovGraphArc(root, first);
  new KovGraphArc(root, second);
  viewer->GetGraph()->addTree(root);
  // The numbers are root 0, first 1 and second 2; the UI actions below name nodes by them.
  EXPECT_EQ(viewer->HostNode(2), second) << "depth first from 0";
  EXPECT_EQ(viewer->HostNode(3), nullptr);
  KovDlgContextualMenu* menu = viewer->GetContextualMenu();
  ASSERT_NE(menu, nullptr);
  // Put there so that the later count of 0 proves the menu was emptied, and not merely that it was
  // never filled.
  new KovDlgPushItem(menu, "Stale");

  const std::string path = "Window/KovQelMeasureGraphViewer";
  // PerformUi answers the error text, so an empty string means that the action was carried out.
  EXPECT_EQ(kovhost::PerformUi(path, "select", {"2"}), "");
  EXPECT_EQ(kovhost::PerformUi(path, "context", {"1"}), "");
  EXPECT_EQ(second->heard, std::vector<std::string>{"KovGraphSelectNotification 1 graph"});
  EXPECT_EQ(first->heard, std::vector<std::string>{"KovGraphContextNotification 4 graph"});
  // A notification goes to the node picked and is not passed up to its parent.
  EXPECT_TRUE(root->heard.empty());
  EXPECT_EQ(menu->GetChildCount(), 0) << "the menu is emptied when it opens";
  struct Case {
    std::string action;
    std::vector<std::string> args;
    std::string error;
  };
  // These fail before reaching a node: a missing node is reported even when a menu item is named
  // too, and a selection takes exactly one number.
  for (const Case& c : std::vector<Case>{{"select", {"3"}, "select: no node 3"},
                                         {"context", {"7", "Delete"}, "context: no node 7"},
                                         {"select", {"0", "1"}, "select: expected [N]"}})
    EXPECT_EQ(kovhost::PerformUi(path, c.action, c.args), c.error) << c.action;

  // Empties the graph in one call, in place of the node-by-node Destroy of the other tests.
  viewer->DeleteAllNodes();
  EXPECT_EQ(viewer->GetGraph()->GetFirstNode(), nullptr);
  window->RequestDelayedDestruction();
}

}  // namespace
