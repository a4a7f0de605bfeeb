// A graph of the graph library: the trees a viewer shows, each given by its root node. addTree
// adds a root (once), removeTree takes it back; neither holds the nodes, and a root that is
// destroyed leaves its graph. The first node is the root of the first tree.
#pragma once

#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"

class KovGraphNode;
class KovGraphViewer;

// setLayoutStyle chooses how the trees are drawn (KovGraphHorizontalIndented...): recorded.
#define KovGraph_METHODS(X, C)                   \
  X(C, PLAIN, void, addTree, (KovGraphNode*))    \
  X(C, PLAIN, void, removeTree, (KovGraphNode*)) \
  X(C, PLAIN, void, setLayoutStyle, (int))

enum { KovGraphVerticalTree = 0, KovGraphHorizontalTree = 1, KovGraphHorizontalIndented = 2 };

class KOVHOST_API KovGraph : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovGraph)
 public:
  KOV_HOST_METHODS(KovGraph)
  explicit KovGraph(KovGraphViewer* viewer = nullptr);
  KovGraphNode* GetFirstNode() const { return _trees.empty() ? nullptr : _trees.front(); }
  const std::vector<KovGraphNode*>& GetTrees() const { return _trees; }
  // The viewer showing the graph, or null.
  KovGraphViewer* GetViewer() const { return _viewer; }
  int GetLayoutStyle() const { return _layout; }

 protected:
  ~KovGraph() override;

 private:
  friend class KovGraphNode;
  friend class KovGraphViewer;
  void Forget(KovGraphNode* root);
  std::vector<KovGraphNode*> _trees;
  KovGraphViewer* _viewer;  // the viewer owns the graph
  int _layout = KovGraphVerticalTree;
};
