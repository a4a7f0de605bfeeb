// A node of the TTRS graph the connection window shows: it stands for a toleranced surface (TTRS)
// or a reference geometric element (RGE) of the model, or for one the designer adds. The nodes
// form a tree whose root is the TTRS being repaired: a TTRS node's children are its components,
// RGE nodes are leaves. A node draws itself (label, pixmap, state mask), answers what the window
// asks of the tree (what changed, which surfaces and annotations a change reaches, whether every
// RGE has geometry, what to highlight) and finally builds the impact model through which the
// changes are written to the model.
#pragma once

#include <vector>

#include "KovFrmEditor.h"
#include "KovGraphNode.h"
#include "KovIRGE.h"
#include "KovITPSContextServices.h"
#include "KovITTRS.h"
#include "KovITTRSFactory.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovTPSConnectionUtility.h"
#include "KovTPSImpactedAnnotation.h"
#include "KovTPSImpactedTTRSAndRGE.h"
#include "KovTPSLists.h"
#include "KovUnicodeString.h"
#include "KovVar.h"

class KovTPSTTRSGraphNode : public KovGraphNode {
  KOV_DECLARE_CLASS(KovTPSTTRSGraphNode)
 public:
  enum Kind : int { KindUnset = 0, KindTTRS = 1, KindRGE = 2 };
  // The state bits. Modified: the node or something below it was changed by the designer;
  // created: the designer added it and it has no model object yet; replaced: its change would
  // reach annotations outside the window's scope, so its model object is replaced, not changed;
  // named: the designer named it. The two visit bits live during one impact-model update.
  enum Flag : unsigned {
    Modified = 1u << 0,
    Created = 1u << 1,
    Replaced = 1u << 2,
    Named = 1u << 3,
    VisitedBuild = 1u << 4,
    VisitedUnchanged = 1u << 5,
  };
  // CollectTTRS's mode bits: walk the modified children; add the parent and representing TTRS.
  enum CollectMode : int { WalkModifiedChildren = 1, AddParentsAndRepresenting = 2 };

  // Text " ? ", fill style 0, no decoration, pixmap "I_TTRSNode".
  KovTPSTTRSGraphNode();

  void SendGraphNotif(KovNotification* notification, int type, KovGraph* graph) override;
  // The label, without the path that the displayed text adds; always 0.
  HRESULT GetName(KovUnicodeString& name) override;

  // ---- the object ---------------------------------------------------------------------------
  // A TTRS goes to SetTTRS, an RGE to SetRGE, anything else is ignored (null: a failed check).
  void SetObject(IUnknown* object);
  void SetTTRS(KovITTRS* ttrs);
  // Reads the RGE's geometry (none while its link is broken).
  void SetRGE(KovIRGE* rge);
  // The geometry the RGE node is to reach (a piece of geometry, or the RGE of picked geometry);
  // the node is then modified.
  void SetGeometry(IUnknown* element);

  int GetKind() const { return _kind; }
  int GetIndex() const { return _index; }
  unsigned GetFlags() const { return _flags; }
  bool IsModified() const { return (_flags & Modified) != 0; }
  bool IsCreated() const { return (_flags & Created) != 0; }
  bool IsReplaced() const { return (_flags & Replaced) != 0; }
  bool IsNamed() const { return (_flags & Named) != 0; }
  // Each with a reference for the caller; E_FAIL when the node has none.
  HRESULT GetTTRS(KovITTRS** ttrs);
  HRESULT GetRGE(KovIRGE** rge);
  HRESULT GetGeometry(IUnknown** geometry);
  HRESULT GetActualObject(IUnknown** object);
  // An RGE node with geometry; a TTRS node with children that are all complete.
  bool IsComplete() const;
  // A TTRS node; an RGE node with geometry.
  bool CanBeRenamed() const;

  // ---- the state ----------------------------------------------------------------------------
  // Each of these clears the visit marks and relabels the node.
  void SetModified(bool on);
  void SetCreated(bool on);
  void SetReplaced(bool on);
  // The window's modification counter at the node's change; the node is then modified.
  void SetIndex(int index);
  // The designer's name: kept through every later relabel; the mask is not touched.
  void SetName(const KovUnicodeString& name);
  void SetVisitMarks(bool value, bool recursive);
  void ResetPixmap();

  // ---- the tree -----------------------------------------------------------------------------
  // The children, in the order of their arcs.
  std::vector<KovTPSTTRSGraphNode*> GetChildNodes() const;
  // Builds the nodes below this one from its TTRS's components; root is this node.
  HRESULT BuildSubTree(KovTPSTTRSGraphNode*& root);
  // A copy of this subtree without objects, every node of it created and modified.
  HRESULT CopySubTree(KovTPSTTRSGraphNode*& copy);
  // Destroys the children's subtrees, the arc from the parent, then this node.
  HRESULT DestroySubTree();
  HRESULT CollectRGENodes(std::vector<KovTPSTTRSGraphNode*>& nodes);
  HRESULT CollectGeometries(KovListValKovBaseUnknown_var& geometries);
  // The TTRS a change of this node reaches (mode: CollectMode bits), into `list` (made when the
  // caller passes none; the caller releases it). 0 when something was collected.
  HRESULT CollectTTRS(int mode, KovITTRSList*& list);
  HRESULT GetImpactedAnnotationsOfNode(int mode, KovTPSImpactedAnnotationList& list);
  // Scope 2 (global) reaches the annotations of every modified TTRS, their parents and those
  // representing them; any other scope those of this node's TTRS alone.
  HRESULT GetImpactedAnnotations(int scope, KovTPSImpactedAnnotationList& list);
  // Replaced when the node's change reaches an annotation missing from the window's list.
  HRESULT UpdateReplacedMark(const KovTPSImpactedAnnotationList& windowList);
  // The label, followed for an RGE node with geometry by " ( ", the names of its path, " )".
  HRESULT GetDisplayText(KovUnicodeString& text);
  // Mode 1 highlights the initial geometry, 0 the actual one.
  HRESULT Highlight(int mode, KovFrmEditor* editor, KovITPSContextServices* services);

  // ---- the impact model ---------------------------------------------------------------------
  // Writes the tree's changes to the model; the caller clears the visit marks afterwards. It
  // stops at the first element that fails, leaving what was written before in the open
  // transaction.
  HRESULT UpdateImpactModel(KovITTRSFactory* ttrsFactory, KovIRGEFactory* rgeFactory,
                            KovBaseUnknown* product, const KovTPSImpactedAnnotationList& impacted,
                            int final);
  HRESULT BuildImpactModel(KovITTRSFactory* ttrsFactory, KovIRGEFactory* rgeFactory,
                           KovBaseUnknown* product, KovTPSImpactedTTRSAndRGEList& list);
  HRESULT RefreshActualObjects(KovTPSImpactedTTRSAndRGEList& list);
  HRESULT CollectUnchangedImpacts(KovTPSImpactedTTRSAndRGEList& list);
  HRESULT AddReferencingTTRS(KovTPSImpactedTTRSAndRGE* element, KovTPSImpactedTTRSAndRGEList& list);
  HRESULT StoreNames();

 protected:
  ~KovTPSTTRSGraphNode() override;

 private:
  void SetFlag(unsigned flag, bool on);
  void UpdateLabelAndMask();
  bool Unchanged() const { return (_flags & (Modified | Created | Replaced)) == 0; }
  KovVar<KovIRGE> DisplayedRGE();
  HRESULT BuildSubTreeBelow(KovTPSTTRSGraphNode*& root, std::vector<const void*>& path);
  HRESULT LinkChild(KovTPSTTRSGraphNode* child);

  KovBaseUnknown_var _object;
  int _kind = KindUnset;
  int _index = 0;
  unsigned _flags = 0;
  KovUnicodeString _label;
  KovBaseUnknown_var _geometry;
  KovTPSConnectionUtility _utility;
  KovBaseUnknown_var _actualObject;
};
