// An arc of the graph library: links a parent node above a child node from its construction. It
// holds neither node; destroying either node destroys the arc, and Destroy unlinks it at once.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"

class KovGraphNode;

#define KovGraphArc_METHODS(X, C) X(C, PLAIN, void, Destroy, ())

class KOVHOST_API KovGraphArc : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovGraphArc)
 public:
  KOV_HOST_METHODS(KovGraphArc)
  KovGraphArc(KovGraphNode* parent, KovGraphNode* child);
  KovGraphNode* GetParentNode() const { return _parent; }
  KovGraphNode* GetChildNode() const { return _child; }

 protected:
  ~KovGraphArc() override;

 private:
  friend class KovGraphNode;
  void Unlink();
  void Discard();
  KovGraphNode* _parent;
  KovGraphNode* _child;
};
