// The objects of tolerancing schemas: user-feature instances and their stamped faces, schema
// sets, and the catalog of schemas with its descriptions, read from and written to the store.
#include "KovSchemaModel.h"

#include <algorithm>

#include "KovDescribe.h"
#include "KovModel.h"
#include "KovModelKeys.h"

namespace kovhost {

namespace {
// A new object's own state is no change of the model.
class SchemaObjectQuiet {
 public:
  SchemaObjectQuiet() : _saved(GetChangeLog()) { SetChangeLog(nullptr); }
  ~SchemaObjectQuiet() { SetChangeLog(_saved); }
  SchemaObjectQuiet(const SchemaObjectQuiet&) = delete;
  SchemaObjectQuiet& operator=(const SchemaObjectQuiet&) = delete;

 private:
  ChangeLog* _saved;
};
}  // namespace

KOV_IMPLEMENT_CLASS(UdfInstance, ModelObject)
KOV_IMPLEMENT_CLASS(SchemaSet, AnnotationSet)
KOV_IMPLEMENT_CLASS(SchemaDescription, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(SchemaCatalog, KovBaseUnknown)

UdfInstance::UdfInstance(const std::string& name, const std::string& udfType)
    : ModelObject("udf-instance", name, "KovUdfInstance") {
  SchemaObjectQuiet quiet;
  SetProperty(keys::UdfType, udfType);
}

HRESULT UdfInstance::Host_GetResult(KovBaseUnknown** result) {
  if (!result) return E_INVALIDARG;
  *result = static_cast<KovIMfGeometryAccess*>(this);
  AddRef();
  return S_OK;
}

int UdfInstance::Host_GetFaceCount() {
  return static_cast<int>(Faces().size());
}

std::vector<ModelObject*> UdfInstance::Faces() const {
  std::vector<ModelObject*> faces;
  for (ModelObject* child : Children())
    if (child->Kind() == "face") faces.push_back(child);
  std::stable_sort(faces.begin(), faces.end(), [](ModelObject* a, ModelObject* b) {
    const bool an = a->Has(keys::PyxFaceNumber), bn = b->Has(keys::PyxFaceNumber);
    if (an != bn) return an;
    return a->Integer(keys::PyxFaceNumber) < b->Integer(keys::PyxFaceNumber);
  });
  return faces;
}

ModelObject* UdfInstance::FaceNumbered(long long number) const {
  for (ModelObject* face : Faces())
    if (face->Has(keys::PyxFaceNumber) && face->Integer(keys::PyxFaceNumber) == number) return face;
  return nullptr;
}

UdfInstance* OwningInstance(ModelObject* geometry) {
  for (ModelObject* at = geometry; at; at = at->Owner())
    if (auto* instance = dynamic_cast<UdfInstance*>(at)) return instance;
  return nullptr;
}

int SchemaSet::Host_NeedsUpdate() {
  return Has(keys::SchemaNeedsUpdate) ? 1 : 0;
}

HRESULT SchemaSet::Host_GetMode(int& mode) {
  mode = _visuMode;
  return S_OK;
}

HRESULT SchemaSet::Host_SetMode(int mode) {
  _visuMode = mode;
  return S_OK;
}

HRESULT SchemaDescription::Host_GetName(KovUnicodeString& name) {
  name = KovUnicodeString(_description.name);
  return S_OK;
}

HRESULT SchemaDescription::Host_GetObject(KovBaseUnknown** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  if (_description.path.empty()) return E_FAIL;
  PathLookup lookup = Model::Current().Lookup(_description.path);
  if (!lookup.Found() || lookup.chain.empty()) return E_FAIL;
  *object = lookup.chain.back();
  (*object)->AddRef();
  return S_OK;
}

HRESULT SchemaDescription::Host_SetName(const KovUnicodeString& name) {
  _description.name = Utf8Of(name);
  return S_OK;
}

HRESULT SchemaDescription::Host_SetKeywordValue(const KovString& keyword,
                                                const KovUnicodeString& value) {
  const std::string key(keyword.CastToCharPtr());
  if (key == "UF Type")
    _description.ufType = Utf8Of(value);
  else if (key == "Pyx Identifier")
    _description.pyxIdentifier = Utf8Of(value);
  else
    return E_INVALIDARG;
  return S_OK;
}

SchemaCatalog::SchemaCatalog(const std::vector<catalog::Description>& descriptions) {
  for (const catalog::Description& d : descriptions) {
    KovVar<SchemaDescription> made;
    made.Attach(new SchemaDescription(d));
    if (made) _descriptions.push_back(made);
  }
  _named.Attach(new ModelObject("catalog", SchemaCatalogName));
}

SchemaCatalog::~SchemaCatalog() = default;

HRESULT SchemaCatalog::Host_GetCatalogObject(KovBaseUnknown** object) {
  if (!object) return E_INVALIDARG;
  *object = _named.Get();
  if (*object) (*object)->AddRef();
  return *object ? S_OK : E_FAIL;
}

HRESULT SchemaCatalog::Host_CreateDescription(PLMICLGDescription** description) {
  if (!description) return E_INVALIDARG;
  *description = nullptr;
  KovVar<SchemaDescription> made;
  made.Attach(new SchemaDescription(catalog::Description()));
  if (!made) return E_OUTOFMEMORY;
  _descriptions.push_back(made);
  *description = made.Get();
  made->AddRef();
  return S_OK;
}

HRESULT SchemaCatalog::Host_Commit() {
  catalog::Contents contents;
  if (!ReadCatalog(contents)) return E_FAIL;
  contents.descriptions.clear();
  for (const KovVar<SchemaDescription>& d : _descriptions)
    if (!d->Value().name.empty()) contents.descriptions.push_back(d->Value());
  return WriteCatalog(contents);
}

}  // namespace kovhost
