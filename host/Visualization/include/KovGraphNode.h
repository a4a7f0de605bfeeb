// The nodes of the host's graph library (graph viewers show them; nothing is drawn here). A node
// has a text, a pixmap, masks drawn over the pixmap (each a pixmap name with its size), a
// highlight, a fill style and a decoration visibility. Nodes are linked by arcs (KovGraphArc.h),
// a parent above its children; a node may hang under more than one parent. Its maker holds the
// node by its creation reference, which Destroy gives back after unlinking the node from its arcs
// (destroying them) and from its graph. A graph viewer sends a node what the designer does to it
// with SendGraphNotif (type 1 a selection, 4 a contextual menu): nothing by default.
#pragma once

#include <string>
#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovString.h"
#include "KovUnicodeString.h"

class KovGraph;
class KovGraphArc;
class KovNotification;

// setText's second argument asks for a redraw (1); masks are removed all at once. Destroy takes 0.
#define KovGraphNode_METHODS(X, C)                              \
  X(C, PLAIN, void, setText, (const KovUnicodeString&, int))    \
  X(C, PLAIN, void, setPixmap, (const KovString&))              \
  X(C, PLAIN, void, AddMask, (const KovString&, int, int, int)) \
  X(C, PLAIN, void, RemoveAllMasks, ())                         \
  X(C, PLAIN, void, setHighlight, (int))                        \
  X(C, PLAIN, void, setFillStyle, (int))                        \
  X(C, PLAIN, void, setDecorationVisibility, (int))             \
  X(C, PLAIN, void, Destroy, (int))
// The host knows a pixmap by a name of its icon library: one that begins with "I_".
#define KovGraphNode_STATICS(X, C) X(C, int, isPixmapNameValid, (const KovString&))

class KOVHOST_API KovGraphNode : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovGraphNode)
 public:
  KOV_HOST_METHODS(KovGraphNode)
  KOV_HOST_STATICS(KovGraphNode)
  KovGraphNode();

  struct Mask {
    KovString name;
    int width = 0;
    int height = 0;
  };
  const KovUnicodeString& getText() const { return _text; }
  const KovString& getPixmap() const { return _pixmap; }
  const std::vector<Mask>& GetMasks() const { return _masks; }
  int getHighlight() const { return _highlight; }
  int getFillStyle() const { return _fillStyle; }
  int getDecorationVisibility() const { return _decoration; }

  // Navigation through the arcs: the first parent (null for a root), the children in the order
  // their arcs were made.
  KovGraphNode* GetParentNode() const;
  KovGraphArc* GetParentArc() const;
  int GetParentCount() const { return static_cast<int>(_parents.size()); }
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  KovGraphNode* GetChildNode(int index) const;
  KovGraphNode* GetFirstChild() const { return GetChildNode(0); }
  // The graph the node's tree was added to, or null.
  KovGraph* GetGraph() const;

  virtual void SendGraphNotif(KovNotification* notification, int type, KovGraph* graph);
  // The node's name: its text by default.
  virtual HRESULT GetName(KovUnicodeString& name);

 protected:
  ~KovGraphNode() override;

 private:
  friend class KovGraphArc;
  friend class KovGraph;
  void Unlink();
  KovUnicodeString _text;
  KovString _pixmap;
  std::vector<Mask> _masks;
  int _highlight = 0;
  int _fillStyle = 0;
  int _decoration = 1;
  bool _destroyed = false;
  std::vector<KovGraphArc*> _parents;
  std::vector<KovGraphArc*> _children;
  KovGraph* _graph = nullptr;  // set while the node is a root of a graph
};
