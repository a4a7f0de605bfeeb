// The model of tolerancing schemas: a user-feature instance (its faces stamped with the user
// feature's identifier and their numbers), a schema set (an annotation set made for a user
// feature, with its update state and its display flag), and the catalog's objects.
#pragma once

#include <string>
#include <vector>

#include "KovAnnotationSet.h"
#include "KovCatalogStore.h"
#include "KovIMfGeometryAccess.h"
#include "KovIPyxSchemaVisuMode.h"
#include "KovIShapeFeatureBody.h"
#include "KovITPSSchemaCatalog.h"
#include "KovITPSUdfSchema.h"
#include "KovModelObject.h"
#include "KovSpecObject.h"
#include "PLMICLGDescription.h"

namespace kovhost {

// An instance of a user feature: its faces are its children; its result geometry is itself.
class KOVHOST_API UdfInstance : public ModelObject,
                                public SpecObject,
                                public Host<KovIShapeFeatureBody>,
                                public Host<KovIMfGeometryAccess> {
  KOV_DECLARE_CLASS(UdfInstance)
 public:
  UdfInstance(const std::string& name, const std::string& udfType);
  HRESULT Host_GetResult(KovBaseUnknown** result) override;
  int Host_GetFaceCount() override;
  // Its faces, in their numbers' order (a face without a number last).
  std::vector<ModelObject*> Faces() const;
  // The face stamped with that number, or null.
  ModelObject* FaceNumbered(long long number) const;
};

// The instance that owns a piece of geometry (its face), or null.
KOVHOST_API UdfInstance* OwningInstance(ModelObject* geometry);

// A schema set: its display flag lives outside the model (setting it records no change).
class KOVHOST_API SchemaSet : public AnnotationSet,
                              public Host<KovITPSUdfSchema>,
                              public Host<KovIPyxSchemaVisuMode> {
  KOV_DECLARE_CLASS(SchemaSet)
 public:
  explicit SchemaSet(const std::string& name) : AnnotationSet("schema-set", name) {}
  int Host_NeedsUpdate() override;
  HRESULT Host_GetMode(int& mode) override;
  HRESULT Host_SetMode(int mode) override;

 private:
  int _visuMode = 0;
};

// A description of the catalog of schemas.
class KOVHOST_API SchemaDescription : public virtual KovBaseUnknown,
                                      public Host<PLMICLGDescription> {
  KOV_DECLARE_CLASS(SchemaDescription)
 public:
  explicit SchemaDescription(catalog::Description description)
      : _description(std::move(description)) {}
  HRESULT Host_GetName(KovUnicodeString& name) override;
  HRESULT Host_GetObject(KovBaseUnknown** object) override;
  HRESULT Host_SetName(const KovUnicodeString& name) override;
  HRESULT Host_SetKeywordValue(const KovString& keyword, const KovUnicodeString& value) override;
  const catalog::Description& Value() const { return _description; }
  void SetPath(const std::string& path) { _description.path = path; }

 private:
  catalog::Description _description;
};

// The catalog of schemas as read from the store's file; Commit writes it whole (with the store's
// other entries, read again first: a corrupted file is not rewritten).
class KOVHOST_API SchemaCatalog : public virtual KovBaseUnknown, public Host<KovITPSSchemaCatalog> {
  KOV_DECLARE_CLASS(SchemaCatalog)
 public:
  explicit SchemaCatalog(const std::vector<catalog::Description>& descriptions);
  ~SchemaCatalog() override;
  HRESULT Host_GetCatalogObject(KovBaseUnknown** object) override;
  HRESULT Host_CreateDescription(PLMICLGDescription** description) override;
  HRESULT Host_Commit() override;
  const std::vector<KovVar<SchemaDescription>>& Descriptions() const { return _descriptions; }

 private:
  std::vector<KovVar<SchemaDescription>> _descriptions;
  KovVar<ModelObject> _named;
};

// The name of a catalog of schemas made where none was.
inline constexpr char SchemaCatalogName[] = "Tolerancing Schemas";

}  // namespace kovhost
