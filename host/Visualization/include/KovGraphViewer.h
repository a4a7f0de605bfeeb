// A graph viewer: the widget of a window that shows a graph (KovGraph.h) and owns it. Its father
// window is the window it was built in. `dump ui` prints the graph's trees, one line per node with
// its text, pixmap, masks and highlight.
#pragma once

#include "KovDialog.h"
#include "KovGraph.h"

class KOVHOST_API KovGraphViewer : public KovDialog {
  KOV_DECLARE_CLASS(KovGraphViewer)
 public:
  KovGraphViewer(KovDialog* parent, const KovString& name, KovDlgStyle style = 0, int width = 0,
                 int height = 0, int value = 0);
  ~KovGraphViewer() override;
  KovGraph* GetGraph() const { return _graph; }

  // ---- for the host ----------------------------------------------------------------------
  const char* HostKind() const override { return "graph-viewer"; }
  std::vector<std::string> HostDetails() override;

 private:
  KovGraph* _graph;
  int _width;
  int _height;
  int _value;
};
