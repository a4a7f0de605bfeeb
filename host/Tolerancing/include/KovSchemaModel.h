// The model of tolerancing schemas: a user feature (its elements, their faces and the features that
// made them), a user-feature instance (its faces stamped with the user feature's identifier and
// their numbers), a schema set (an annotation set made for a user feature, with its update state
// and its display flag), and the catalog's objects.
#pragma once

#include <string>
#include <vector>

#include "KovAnnotationSet.h"
#include "KovCatalogStore.h"
#include "KovGeometry.h"
#include "KovILinkableObject.h"
#include "KovIMfGeometryAccess.h"
#include "KovIPathAccess.h"
#include "KovIPyxSchemaVisuMode.h"
#include "KovIShapeFeatureBody.h"
#include "KovISpecScan.h"
#include "KovITPSSchemaCatalog.h"
#include "KovITPSUdfSchema.h"
#include "KovIUdfFeature.h"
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

// The face that carries what a face answers of its stamp: an instance's face answers what the user
// feature's face it comes from carries; any other face carries its own.
KOVHOST_API ModelObject* StampOf(ModelObject* face);

// A feature (a pad, a pocket, a fillet): of a part, or under a user feature's element.
class KOVHOST_API SpecFeature : public ModelObject, public SpecObject {
  KOV_DECLARE_CLASS(SpecFeature)
 public:
  explicit SpecFeature(const std::string& name) : ModelObject("feature", name) {}
};

// A face of a user feature: the feature that made it (keys::MadeBy, else its owner), its path.
class KOVHOST_API UdfFace : public Face, public Host<KovIBRepAccess>, public Host<KovIPathAccess> {
  KOV_DECLARE_CLASS(UdfFace)
 public:
  UdfFace(const std::string& name, const Surface& surface) : Face(name, surface) {}
  HRESULT Host_GetGeneratingFeatures(KovListValKovBaseUnknown_var& features) override;
  HRESULT Host_GetPath(KovPathElement** path) override;
};

// An element of a user feature: a feature whose faces and sub-features are its children.
class KOVHOST_API UdfElement : public ModelObject,
                               public SpecObject,
                               public Host<KovIMfGeometryAccess>,
                               public Host<KovISpecScan> {
  KOV_DECLARE_CLASS(UdfElement)
 public:
  explicit UdfElement(const std::string& name, const std::string& kind = "udf-element")
      : ModelObject(kind, name) {}
  int Host_GetFaceCount() override;
  HRESULT Host_CollectFeatures(KovListValKovBaseUnknown_var** features) override;
  // Its faces, in order.
  std::vector<ModelObject*> Faces() const;
};

// A user feature: its elements are its children of kind "udf-element" or, when it has none, the
// user feature itself (its faces are then its own children). Its type is keys::UdfType.
class KOVHOST_API UdfFeature : public UdfElement,
                               public Host<KovIUdfFeature>,
                               public Host<KovIUdfFeatureUserEdit>,
                               public Host<KovIUdfFeatureUser> {
  KOV_DECLARE_CLASS(UdfFeature)
 public:
  UdfFeature(const std::string& name, const std::string& udfType);
  HRESULT Host_GetElements(KovListValKovBaseUnknown_var** elements, KovUnicodeString&) override;
  HRESULT Host_GetElements(KovListValKovBaseUnknown_var** elements) override;
  std::vector<UdfElement*> Elements();
  // The identifier all its faces carry, or "" when a face carries none or another.
  std::string StampedIdentifier();
};

// The user feature a face belongs to, or null.
KOVHOST_API UdfFeature* OwningFeature(ModelObject* face);

// A schema set: its display flag lives outside the model (setting it records no change).
// A schema made from a set carries its user feature's identifier and type (keys::SchemaIdentifier,
// keys::SchemaUdfType); it is linkable (its identifier is its model path).
class KOVHOST_API SchemaSet : public AnnotationSet,
                              public Host<KovITPSUdfSchema>,
                              public Host<KovIPyxSchemaVisuMode>,
                              public Host<KovILinkableObject> {
  KOV_DECLARE_CLASS(SchemaSet)
 public:
  explicit SchemaSet(const std::string& name) : AnnotationSet("schema-set", name) {}
  int Host_NeedsUpdate() override;
  HRESULT Host_GetIdentification(KovUnicodeString& identifier, KovUnicodeString& udfType) override;
  HRESULT Host_GetIdentifier(KovUnicodeString& identifier) override;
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
  HRESULT Host_CreateDescription(PLMICLGDescription** description,
                                 KovILinkableObject* object) override;
  HRESULT Host_Commit() override;
  const std::vector<KovVar<SchemaDescription>>& Descriptions() const { return _descriptions; }

 private:
  std::vector<KovVar<SchemaDescription>> _descriptions;
  KovVar<ModelObject> _named;
};

// The annotations of a set lie on the faces of one user feature whose faces all carry one
// identifier: that user feature, else null.
KOVHOST_API UdfFeature* StampedFeatureOf(AnnotationSet* set);

// The name of a catalog of schemas made where none was.
inline constexpr char SchemaCatalogName[] = "Tolerancing Schemas";

}  // namespace kovhost
