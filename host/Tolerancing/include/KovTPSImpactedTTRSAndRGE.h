// The impact model of the connection engine: one element per TTRS or RGE whose change a pass
// writes to the model, with its type (2 a TTRS, 4 an RGE, plus 8 when the change replaces the
// object by a new one), its object (null for one the designer adds), the object standing for it
// after the update (its actual object), the geometry an RGE is to reach (a piece of geometry, or
// an RGE whose geometry is meant), the graph node it comes from (not held) and its children: the
// elements of a TTRS's components, in order, each once. Elements are kept in a
// KovTPSImpactedTTRSAndRGEList, which finds an element by its object or its node in constant time.
//
// UpdateModel writes the element's change through the factories (recorded changes):
// - an element already up to date (SetUpdated) keeps its object; when it is a TTRS whose children
//   stand for other objects now, those components are swapped for them; so is a TTRS element made
//   for a TTRS that references an updated one (no type);
// - an RGE is pointed to its geometry in place, or, added or replaced, a new RGE is made on it;
// - a TTRS takes its children's actual objects as components in place, or, added or replaced, a
//   new TTRS is made with them; the annotations of the impacted list that used a replaced TTRS get
//   the new one, the others keep the old one.
// It fails, writing nothing more, for an RGE without geometry, a child not yet updated, or missing
// factories. A script answer of "KovTPSImpactedTTRSAndRGE::UpdateModel" given On the element's
// object (its geometry for an added one) makes that element's update answer it and write nothing.
// The final flag is recorded: the stand-in writes the same for a check, whose transaction its
// command undoes.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovTPSImpactedAnnotation.h"
#include "KovVar.h"

class KovGraphNode;
class KovITTRSFactory;
class KovIRGEFactory;
class KovTPSImpactedTTRSAndRGEList;

#define KovTPSImpactedTTRSAndRGE_METHODS(X, C)                                                \
  X(C, PLAIN, void, SetType, (int))                                                           \
  X(C, PLAIN, void, SetObjects, (IUnknown*, IUnknown*, IUnknown*, KovGraphNode*))             \
  X(C, PLAIN, void, AddChildren, (KovTPSImpactedTTRSAndRGE*))                                 \
  X(C, PLAIN, void, SetUpdated, (bool))                                                       \
  X(C, PLAIN, HRESULT, UpdateModel,                                                           \
    (KovITTRSFactory*, KovIRGEFactory*, KovBaseUnknown*, const KovTPSImpactedAnnotationList&, \
     int))                                                                                    \
  X(C, PLAIN, HRESULT, GetActualAssociatedObject, (IUnknown**))

class KOVHOST_API KovTPSImpactedTTRSAndRGE : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovTPSImpactedTTRSAndRGE)
 public:
  KOV_HOST_METHODS(KovTPSImpactedTTRSAndRGE)
  enum : int { TTRSType = 2, RGEType = 4, ReplacedType = 8 };
  KovTPSImpactedTTRSAndRGE(IUnknown* object, IUnknown* actual, IUnknown* geometry,
                           KovGraphNode* node);

  int GetType() const { return _type; }
  bool IsUpdated() const { return _updated; }
  KovBaseUnknown* GetKeyObject() const { return _object.Get(); }
  KovBaseUnknown* GetNode() const { return _node.Get(); }
  // The children, in the order they were added (those still alive).
  std::vector<KovTPSImpactedTTRSAndRGE*> GetChildren() const;

  // The journal names an element by its object (or geometry).
  const char* GetObjectName() const override;
  std::string Describe() const override;

 protected:
  ~KovTPSImpactedTTRSAndRGE() override;

 private:
  friend class KovTPSImpactedTTRSAndRGEList;
  KovBaseUnknown* Actual() const;
  HRESULT UpdateRGE(KovIRGEFactory* factory);
  HRESULT UpdateTTRS(KovITTRSFactory* factory, const KovTPSImpactedAnnotationList& impacted);
  HRESULT SwapUpdatedComponents(KovITTRSFactory* factory);
  void Rekey(KovBaseUnknown* object, KovBaseUnknown* node);
  void Rename();

  int _type = 0;
  bool _updated = false;
  KovBaseUnknown_var _object;
  KovBaseUnknown_var _actual;
  KovBaseUnknown_var _geometry;
  KovBaseUnknown_WR _node;
  std::vector<KovBaseUnknown_WR> _children;
  std::unordered_set<const KovTPSImpactedTTRSAndRGE*> _childSet;  // each child once
  std::vector<KovTPSImpactedTTRSAndRGEList*> _lists;
  std::string _name;
};

// A list of elements, in order; it holds a reference on each. Find answers the first element
// whose object or node is the key, through an index the elements keep up to date.
class KOVHOST_API KovTPSImpactedTTRSAndRGEList {
 public:
  KovTPSImpactedTTRSAndRGEList() = default;
  ~KovTPSImpactedTTRSAndRGEList();
  KovTPSImpactedTTRSAndRGEList(const KovTPSImpactedTTRSAndRGEList&) = delete;
  KovTPSImpactedTTRSAndRGEList& operator=(const KovTPSImpactedTTRSAndRGEList&) = delete;

  int Size() const { return static_cast<int>(_items.size()); }
  // The element at a 0-based position, or null.
  KovTPSImpactedTTRSAndRGE* operator[](int position) const;
  void Append(KovTPSImpactedTTRSAndRGE* element);
  // Empties the list; the elements nobody else holds are deleted.
  void RemoveAll();
  KovTPSImpactedTTRSAndRGE* Find(const KovBaseUnknown* key) const;

 private:
  friend class KovTPSImpactedTTRSAndRGE;
  void Index(const void* key, int position);
  void Unindex(const void* key, int position);
  void Rekey(KovTPSImpactedTTRSAndRGE* element, const void* before, const void* after);
  std::vector<KovVar<KovTPSImpactedTTRSAndRGE>> _items;
  std::unordered_map<const void*, std::vector<int>> _byKey;  // ascending positions
  std::unordered_map<const KovTPSImpactedTTRSAndRGE*, std::vector<int>> _positions;
};

// The journal prints a list by its size ("KovTPSImpactedTTRSAndRGEList[12]"): its elements are
// the calls' own lines.
KOVHOST_API std::string KovDescribeValue(const KovTPSImpactedTTRSAndRGEList& list);
