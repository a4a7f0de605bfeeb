// Toleranced surfaces (TTRS) and their reference geometric elements (RGE). A TTRS owns its RGEs;
// each RGE points to a piece of the part's geometry (without owning it). A TTRS whose
// implementation is gone answers IsNull through GetImpl; an RGE whose geometry is gone is broken.
// An RGE builds the path of its geometry under a father path (through a product instance into
// the part it places); one made in an assembly context keeps the path it was selected by and
// answers it under any head of it.
#pragma once

#include "KovIBuildPath.h"
#include "KovIRGE.h"
#include "KovITPSMarkupableContext.h"
#include "KovITTRS.h"
#include "KovModelObject.h"
#include "KovVar.h"

namespace kovhost {

class KOVHOST_API RGE : public ModelObject, public Host<KovIRGE>, public Host<KovIBuildPath> {
  KOV_DECLARE_CLASS(RGE)
 public:
  RGE(const std::string& name, ModelObject* geometry);
  HRESULT Host_GetGeometry(KovBaseUnknown** geometry) override;
  HRESULT Host_ExtractPathElement(KovPathElement* father, KovPathElement** path) override;
  HRESULT Host_BuildPath(KovPathElement* father, KovPathElement** path) override;
  ModelObject* Geometry() const;
  void BreakLink() { _geometry = nullptr; }
  // The path its geometry was selected by in an assembly context. Its elements are held weakly:
  // the path leads through what holds the element (a product holds the presentation on it).
  void SetContextPath(const KovPathElement& path);
  std::string DumpDetails() const override;

 private:
  KovBaseUnknown_WR _geometry;  // the geometry belongs to the part
  std::vector<KovBaseUnknown_WR> _context;
};

class KOVHOST_API TTRS : public ModelObject,
                         public Host<KovITTRS>,
                         public Host<KovITPSMarkupableContext> {
  KOV_DECLARE_CLASS(TTRS)
 public:
  // Geometry types: 1 line, 2 plane, 6 (the default) any other.
  TTRS(const std::string& name, int geometryType = 6);
  HRESULT Host_GetParentTTRS(KovITTRS** parent) override;
  HRESULT Host_GetGeometryType(int& type) override;
  HRESULT Host_GetReferenceGeometry(KovBaseUnknown** geometry) override;
  HRESULT Host_GetRGEList(KovIUnknownList** list) override;
  int Host_IsMultiple() override;
  void SetParent(TTRS* parent) { _parent = parent; }
  std::vector<RGE*> GetRGEs() const;
  std::string DumpDetails() const override;

 private:
  KovVar<TTRS> _parent;
  int _geometryType;
};

// The plane a view following the TTRS takes: an axis system's own plane, else the plane of its
// reference geometry moved to the projection of the model origin. False when it gives none.
KOVHOST_API bool ViewPlaneOf(TTRS* ttrs, KovMathPlane& plane);

// A TTRS on the given geometry elements, with one RGE per element.
KOVHOST_API TTRS* MakeTTRS(const std::string& name, const std::vector<ModelObject*>& geometry,
                           int geometryType = 6);

}  // namespace kovhost
