// A graph viewer: the widget of a window that shows a graph (KovGraph.h) and owns it. Its father
// window is the window it was built in. `dump ui` prints the graph's trees, one line per node with
// its number (depth first from 0), text, pixmap, masks and highlight. The designer selects a node
// (`select N`: the node hears it, type 1), clicks in empty space (`select`: the viewer's own
// selection notification), or opens a node's contextual menu (`context N [ITEM]`, type 4) or the
// viewer's own (`context ITEM`); the menu is emptied each time it opens.
#pragma once

#include "KovDialog.h"
#include "KovGraph.h"
#include "KovNotification.h"
#include "KovVar.h"

class KovDlgContextualMenu;
class KovGraphNode;

class KOVHOST_API KovGraphSelectNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovGraphSelectNotification)
};
class KOVHOST_API KovGraphContextNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovGraphContextNotification)
};

// doLayout lays the graph out again, update redraws it, centre brings a node to the middle,
// reframe fits the whole graph (all recorded only). DeleteAllNodes destroys every tree's nodes.
#define KovGraphViewer_METHODS(X, C)         \
  X(C, PLAIN, void, doLayout, ())            \
  X(C, PLAIN, void, update, ())              \
  X(C, PLAIN, void, centre, (KovGraphNode*)) \
  X(C, PLAIN, void, reframe, ())             \
  X(C, PLAIN, void, DeleteAllNodes, ())

class KOVHOST_API KovGraphViewer : public KovDialog {
  KOV_DECLARE_CLASS(KovGraphViewer)
 public:
  KovGraphViewer(KovDialog* parent, const KovString& name, KovDlgStyle style = 0, int width = 0,
                 int height = 0, int value = 0);
  ~KovGraphViewer() override;
  KOV_HOST_METHODS(KovGraphViewer)
  KovGraph* GetGraph() const { return _graph; }
  // The viewer's contextual menu (node menus use it too); null when it could not be made.
  KovDlgContextualMenu* GetContextualMenu() const;
  KovNotification* GetGraphSelectNotification();
  KovNotification* GetGraphContextNotification();
  // The node of a number, depth first from 0 over the trees, or null.
  KovGraphNode* HostNode(int number) const;

  // ---- for the host ----------------------------------------------------------------------
  const char* HostKind() const override { return "graph-viewer"; }
  std::vector<std::string> HostDetails() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  KovDlgContextualMenu* OpenMenu();
  KovVar<KovNotification> _select, _context;
  KovBaseUnknown_WR _menu;
  KovGraph* _graph;
  int _width;
  int _height;
  int _value;
};
