// Toleranced surfaces (TTRS) and their reference geometric elements (RGE). A TTRS holds its
// components in order: component TTRS for a composite TTRS, RGEs for an elementary one. A
// component may serve several TTRS, each of which holds it; a component knows the TTRS that use it
// without holding them. An RGE points to a piece of the part's geometry without owning it: its
// link is broken once that geometry is destroyed or no longer in the part it was in. A TTRS whose
// implementation is gone answers IsNull through GetImpl. An RGE builds the path of its geometry
// under a father path (through a product instance into the part it places); one made in an
// assembly context keeps the path it was selected by and answers it under any head of it.
#pragma once

#include <vector>

#include "KovIBuildPath.h"
#include "KovIRGE.h"
#include "KovITPSMarkupableContext.h"
#include "KovITTRS.h"
#include "KovModelObject.h"
#include "KovVar.h"

namespace kovhost {

class TTRS;
class Annotation;

// What a TTRS and an RGE share as components: the TTRS that use them, living ones only, in the
// order they took them.
class KOVHOST_API TTRSComponent {
 public:
  std::vector<TTRS*> Users() const;

 private:
  friend class TTRS;
  void AddUser(TTRS* user);
  void RemoveUser(TTRS* user);
  std::vector<KovBaseUnknown_WR> _users;
  std::size_t _usersAfterSweep = 1;
};

// An RGE answers KovIBuildPath with the path of its geometry: from the geometry's root down when
// no father path is given, else the path it was selected by under a head of it, else below the
// father path; it fails while the link is broken.
class KOVHOST_API RGE : public ModelObject,
                        public TTRSComponent,
                        public Host<KovIRGE>,
                        public Host<KovIBuildPath> {
  KOV_DECLARE_CLASS(RGE)
 public:
  RGE(const std::string& name, ModelObject* geometry);
  HRESULT Host_GetGeometry(KovBaseUnknown** geometry) override;
  HRESULT Host_BuildPath(KovPathElement* father, KovPathElement** path) override;
  HRESULT Host_ExtractPathElement(KovPathElement* father, KovPathElement** path) override;
  // The geometry while the link holds, else null.
  ModelObject* Geometry() const;
  // What it points to, reached or not (null once that is destroyed).
  ModelObject* Target() const;
  bool IsBroken() const { return Geometry() == nullptr; }
  // Points it to other geometry (null breaks it): a recorded change.
  void Retarget(ModelObject* geometry);
  // For tests: forgets the geometry, as no recorded change.
  void BreakLink() {
    _geometry = nullptr;
    _part = nullptr;
  }
  // The path its geometry was selected by in an assembly context. Its elements are held weakly:
  // the path leads through what holds the element (a product holds the presentation on it).
  void SetContextPath(const KovPathElement& path);
  // The product instance nearest the geometry on that path (null: none, or it is gone).
  ModelObject* ContextInstance() const;
  std::string DumpDetails() const override;

 private:
  void Point(KovBaseUnknown* geometry, KovBaseUnknown* part);
  KovBaseUnknown_WR _geometry;              // the geometry belongs to the part
  KovBaseUnknown_WR _part;                  // the root of the geometry's owners when it was linked
  std::vector<KovBaseUnknown_WR> _context;  // the path it was selected by, if any
};

class KOVHOST_API TTRS : public ModelObject,
                         public TTRSComponent,
                         public Host<KovITTRS>,
                         public Host<KovITPSMarkupableContext> {
  KOV_DECLARE_CLASS(TTRS)
 public:
  // Geometry types: 1 line, 2 plane, 6 (the default) any other.
  TTRS(const std::string& name, int geometryType = 6);
  ~TTRS() override;
  HRESULT Host_GetParentTTRS(KovITTRS** parent) override;
  HRESULT Host_GetGeometryType(int& type) override;
  HRESULT Host_GetReferenceGeometry(KovBaseUnknown** geometry) override;
  HRESULT Host_GetRGEList(KovIUnknownList** list) override;
  int Host_IsMultiple() override;
  HRESULT Host_AddTTRS(KovITTRS* ttrs) override;
  // A parent of its own, besides the TTRS it is a component of (null forgets it).
  void SetParent(TTRS* parent) { _parent = parent; }
  int GetGeometryType() const { return _geometryType; }

  // Its components (TTRS or RGE), in order. Setting them is a recorded change.
  const std::vector<KovVar<ModelObject>>& Components() const { return _components; }
  void SetComponents(std::vector<KovVar<ModelObject>> components);
  void AddComponent(ModelObject* component);
  // The components that are RGEs.
  std::vector<RGE*> GetRGEs() const;
  // Every RGE of the tree below it, depth first; a TTRS met again (a cycle, a shared component)
  // is not walked twice.
  std::vector<RGE*> AllRGEs() const;
  // The first of them, or null: what AllRGEs().front() would be, without walking the rest (a
  // curve's TTRS holds every TTRS its picks made, which share their components).
  RGE* FirstRGE() const;
  // The TTRS that represent it (not held), in the order they were given.
  std::vector<TTRS*> Representing() const;
  void AddRepresenting(TTRS* representing);
  // The annotations whose toleranced surfaces include it, in or out of the model, each once (not
  // held: an annotation holds its TTRS and leaves this index before it lets go of them).
  const std::vector<Annotation*>& AnnotationUsers() const { return _annotationUsers; }
  void AddUser(Annotation* annotation);
  void ForgetUser(Annotation* annotation);
  std::string DumpDetails() const override;

 private:
  void Replace(std::vector<KovVar<ModelObject>> components);
  KovVar<TTRS> _parent;
  int _geometryType;
  std::vector<KovVar<ModelObject>> _components;
  std::vector<KovBaseUnknown_WR> _representing;
  std::vector<Annotation*> _annotationUsers;
};

class Annotation;
// Every annotation of the open model, in model order (none without an open instance).
KOVHOST_API std::vector<Annotation*> ModelAnnotations();
// The annotations of the open model whose toleranced surfaces include the TTRS, in model order.
KOVHOST_API std::vector<Annotation*> AnnotationsUsing(const TTRS* ttrs);
// The RGEs of the open model that point to the geometry (those its sets hold, then those below its
// annotations' surfaces), in model order, each once.
KOVHOST_API std::vector<RGE*> RGEsOn(const ModelObject* geometry);

// The component side of a TTRS or an RGE, or null.
KOVHOST_API TTRSComponent* AsTTRSComponent(ModelObject* object);

// The plane a view following the TTRS takes: an axis system's own plane, else the plane of its
// reference geometry moved to the projection of the model origin. False when it gives none.
KOVHOST_API bool ViewPlaneOf(TTRS* ttrs, KovMathPlane& plane);

// A TTRS on the given geometry elements, with one RGE per element ("RGE.1" ...).
KOVHOST_API TTRS* MakeTTRS(const std::string& name, const std::vector<ModelObject*>& geometry,
                           int geometryType = 6);

}  // namespace kovhost
