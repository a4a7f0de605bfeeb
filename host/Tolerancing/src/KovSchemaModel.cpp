// The objects of tolerancing schemas: user features, their elements and faces, user-feature
// instances and their stamped faces, schema sets, and the catalog of schemas with its
// descriptions, read from and written to the store.
#include "KovSchemaModel.h"

#include <algorithm>

#include "KovAnnotation.h"
#include "KovDescribe.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace kovhost {

namespace {
// A new object's own state is no change of the model.
class SchemaObjectQuiet {
 public:
  // Takes the current change log away for the lifetime of this object, so properties set meanwhile
  // are not recorded. The destructor puts the saved log back however the scope is left, and nested
  // uses restore in reverse order.
  SchemaObjectQuiet() : _saved(GetChangeLog()) { SetChangeLog(nullptr); }
  ~SchemaObjectQuiet() { SetChangeLog(_saved); }
  // A copy would put the saved log back a second time, at a moment unrelated to the original
  // scope.
  SchemaObjectQuiet(const SchemaObjectQuiet&) = delete;
  SchemaObjectQuiet& operator=(const SchemaObjectQuiet&) = delete;

 private:
  ChangeLog* _saved;
};
}  // namespace

KOV_IMPLEMENT_CLASS(UdfInstance, ModelObject)
KOV_IMPLEMENT_CLASS(SpecFeature, ModelObject)
KOV_IMPLEMENT_CLASS(UdfFace, Face)
KOV_IMPLEMENT_CLASS(UdfElement, ModelObject)
KOV_IMPLEMENT_CLASS(UdfFeature, UdfElement)
KOV_IMPLEMENT_CLASS(SchemaSet, AnnotationSet)
KOV_IMPLEMENT_CLASS(SchemaDescription, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(SchemaCatalog, KovBaseUnknown)

UdfInstance::UdfInstance(const std::string& name, const std::string& udfType)
    : ModelObject("udf-instance", name, "KovUdfInstance") {
  // Must stand before SetProperty, or creating the instance would be recorded as a change of its
  // type property.
  SchemaObjectQuiet quiet;
  SetProperty(keys::UdfType, udfType);
}

HRESULT UdfInstance::Host_GetResult(KovBaseUnknown** result) {
  if (!result) return E_INVALIDARG;
  *result = static_cast<KovIMfGeometryAccess*>(this);
  // The caller receives a counted reference and has to release it.
  AddRef();
  return S_OK;
}

int UdfInstance::Host_GetFaceCount() {
  return static_cast<int>(Faces().size());
}

// Orders the faces by the number on their stamp, which StampOf may find on another face. Numbered
// faces come first and unnumbered ones last. Children numbered 3, none, 1 come out as 1, 3, none,
// and the stable sort keeps child order among equals.
std::vector<ModelObject*> UdfInstance::Faces() const {
  std::vector<ModelObject*> faces;
  for (ModelObject* child : Children())
    if (child->Kind() == "face") faces.push_back(child);
  std::stable_sort(faces.begin(), faces.end(), [](ModelObject* a, ModelObject* b) {
    ModelObject* sa = StampOf(a);
    ModelObject* sb = StampOf(b);
    const bool an = sa->Has(keys::PyxFaceNumber), bn = sb->Has(keys::PyxFaceNumber);
    // When just one of the two has a number, that one goes first and the numbers are not compared.
    if (an != bn) return an;
    return sa->Integer(keys::PyxFaceNumber) < sb->Integer(keys::PyxFaceNumber);
  });
  return faces;
}

// If several faces carry the number, the first in the order of Faces is returned.
ModelObject* UdfInstance::FaceNumbered(long long number) const {
  for (ModelObject* face : Faces()) {
    ModelObject* stamp = StampOf(face);
    // The presence test keeps an unnumbered face from answering to whatever Integer gives for an
    // absent property.
    if (stamp->Has(keys::PyxFaceNumber) && stamp->Integer(keys::PyxFaceNumber) == number)
      return face;
  }
  return nullptr;
}

namespace {
// Resolves a stored path in the current model on every call, so a path that leads nowhere gives
// null and no pointer is kept.
ModelObject* At(const std::string& path) {
  PathLookup lookup = Model::Current().Lookup(path);
  return lookup.Found() ? lookup.Leaf() : nullptr;
}
}  // namespace

// A face with a source face is read through that source, and one whose source is not found speaks
// for itself. Just one step is followed, even if the source names a source too. The result is null
// only for a null face, which is why the callers above use it unchecked.
ModelObject* StampOf(ModelObject* face) {
  if (!face || !face->Has(keys::SourceFace)) return face;
  ModelObject* source = At(face->Text(keys::SourceFace));
  return source ? source : face;
}

// The maker is the owner unless the face names another by path. A named maker that cannot be found
// is a failure, with no return to the owner. The maker is appended, so entries already in the list
// stay.
HRESULT UdfFace::Host_GetGeneratingFeatures(KovListValKovBaseUnknown_var& features) {
  ModelObject* maker = Owner();
  if (Has(keys::MadeBy)) maker = At(Text(keys::MadeBy));
  if (!maker) return E_FAIL;
  features.Append(KovBaseUnknown_var(static_cast<KovIAlias*>(maker)));
  return S_OK;
}

HRESULT UdfFace::Host_GetPath(KovPathElement** path) {
  if (!path) return E_INVALIDARG;
  std::vector<ModelObject*> chain;
  // Walks upwards but inserts in front, so the chain runs from the root down to this face.
  for (ModelObject* o = this; o; o = o->Owner()) chain.insert(chain.begin(), o);
  *path = Model::NewPath(chain);
  return *path ? S_OK : E_FAIL;
}

// Faces keep the order of the children here, unlike those of an instance, which are sorted by
// number.
std::vector<ModelObject*> UdfElement::Faces() const {
  std::vector<ModelObject*> faces;
  for (ModelObject* child : Children())
    if (child->Kind() == "face") faces.push_back(child);
  return faces;
}

int UdfElement::Host_GetFaceCount() {
  return static_cast<int>(Faces().size());
}

// Appends to a list the caller passes in and creates one only when the pointer is null.
HRESULT UdfElement::Host_CollectFeatures(KovListValKovBaseUnknown_var** features) {
  if (!features) return E_INVALIDARG;
  if (!*features) *features = new KovListValKovBaseUnknown_var();
  if (!*features) return E_OUTOFMEMORY;
  std::vector<ModelObject*> pending(Children().begin(), Children().end());
  // Goes level by level: with features F1 and F2 below this element and F3 below F1, the order is
  // F1, F2, F3. The vector grows inside the loop, so it is walked by index, as an insertion can
  // invalidate iterators.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    ModelObject* child = pending[i];
    // A child of another kind also ends the descent there, so features beneath it are not
    // collected.
    if (child->Kind() != "feature") continue;
    (*features)->Append(KovBaseUnknown_var(static_cast<KovIAlias*>(child)));
    pending.insert(pending.end(), child->Children().begin(), child->Children().end());
  }
  return S_OK;
}

UdfFeature::UdfFeature(const std::string& name, const std::string& udfType)
    : UdfElement(name, "udf") {
  // The base class is constructed before this guard exists, so the guard covers just the property
  // set below.
  SchemaObjectQuiet quiet;
  SetProperty(keys::UdfType, udfType);
}

// A feature without element children counts as its own single element. Callers therefore get at
// least one element and need no separate case for a plain feature.
std::vector<UdfElement*> UdfFeature::Elements() {
  std::vector<UdfElement*> elements;
  for (ModelObject* child : Children())
    if (auto* element = dynamic_cast<UdfElement*>(child); element && child->Kind() == "udf-element")
      elements.push_back(element);
  if (elements.empty()) elements.push_back(this);
  return elements;
}

// The string argument is neither read nor written.
HRESULT UdfFeature::Host_GetElements(KovListValKovBaseUnknown_var** elements, KovUnicodeString&) {
  return Host_GetElements(elements);
}

// Writes a new list over whatever the pointer held, whereas Host_CollectFeatures adds to a list it
// is given.
HRESULT UdfFeature::Host_GetElements(KovListValKovBaseUnknown_var** elements) {
  if (!elements) return E_INVALIDARG;
  *elements = new KovListValKovBaseUnknown_var();
  if (!*elements) return E_OUTOFMEMORY;
  for (UdfElement* element : Elements())
    (*elements)->Append(KovBaseUnknown_var(static_cast<KovIAlias*>(element)));
  return S_OK;
}

// Gives the identifier shared by the faces of all elements. One unstamped face or two different
// identifiers make the result empty, as does having no face: "A", "A" gives "A", while "A", "B"
// gives "".
std::string UdfFeature::StampedIdentifier() {
  std::string found;
  bool any = false;
  for (UdfElement* element : Elements())
    for (ModelObject* face : element->Faces()) {
      if (!face->Has(keys::PyxAttribute)) return "";
      const std::string id = face->Text(keys::PyxAttribute);
      // The flag tells the first face from later ones, so an empty identifier on the first face is
      // still compared with the next.
      if (any && id != found) return "";
      found = id;
      any = true;
    }
  return found;
}

// The search starts at the object itself and returns the nearest feature upwards; a null argument
// gives null.
UdfFeature* OwningFeature(ModelObject* face) {
  for (ModelObject* at = face; at; at = at->Owner())
    if (auto* feature = dynamic_cast<UdfFeature*>(at)) return feature;
  return nullptr;
}

// Finds the one feature that the geometry of all annotations in the set belongs to. It follows
// views, their annotations, the TTRS items and the RGEs to the geometry, then climbs with
// OwningFeature.
UdfFeature* StampedFeatureOf(AnnotationSet* set) {
  if (!set) return nullptr;
  UdfFeature* found = nullptr;
  for (View* view : set->GetViews())
    for (ModelObject* child : view->Children()) {
      auto* annotation = dynamic_cast<Annotation*>(child);
      if (!annotation) continue;
      for (const KovVar<TTRS>& ttrs : annotation->TTRSItems())
        for (RGE* rge : ttrs->GetRGEs()) {
          UdfFeature* feature = OwningFeature(rge->Geometry());
          // Geometry outside a feature, or in a second feature, makes the answer ambiguous and
          // ends the search with null.
          if (!feature || (found && feature != found)) return nullptr;
          found = feature;
        }
    }
  // The feature counts only when its faces agree on an identifier that is not empty. A set whose
  // annotations reference no geometry ends here with null too.
  return found && !found->StampedIdentifier().empty() ? found : nullptr;
}

// Climbs like OwningFeature, but towards the nearest user-feature instance.
UdfInstance* OwningInstance(ModelObject* geometry) {
  for (ModelObject* at = geometry; at; at = at->Owner())
    if (auto* instance = dynamic_cast<UdfInstance*>(at)) return instance;
  return nullptr;
}

int SchemaSet::Host_NeedsUpdate() {
  // The presence of the property is the flag; its value is not read, so clearing the flag means
  // removing the property.
  return Has(keys::SchemaNeedsUpdate) ? 1 : 0;
}

HRESULT SchemaSet::Host_GetIdentification(KovUnicodeString& identifier, KovUnicodeString& udfType) {
  // An absent property is reported as an empty string, and the call succeeds either way.
  identifier = KovUnicodeString(Has(keys::SchemaIdentifier) ? Text(keys::SchemaIdentifier) : "");
  udfType = KovUnicodeString(Has(keys::SchemaUdfType) ? Text(keys::SchemaUdfType) : "");
  return S_OK;
}

HRESULT SchemaSet::Host_GetIdentifier(KovUnicodeString& identifier) {
  std::vector<ModelObject*> chain;
  // The set is identified by its path from the root, in the same order of owners as
  // UdfFace::Host_GetPath builds.
  for (ModelObject* o = this; o; o = o->Owner()) chain.insert(chain.begin(), o);
  identifier = KovUnicodeString(Model::PathOf(chain));
  return S_OK;
}

HRESULT SchemaSet::Host_GetMode(int& mode) {
  mode = _visuMode;
  return S_OK;
}

HRESULT SchemaSet::Host_SetMode(int mode) {
  // The mode lives in a member and not in a property, so setting it does not pass through
  // SetProperty.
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
  // The object is looked up by path at each call and no pointer to it is held, so the call fails
  // once the path leads nowhere.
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

// Exactly two keywords are known, matched with their case and spacing. Another keyword fails and
// leaves the description unchanged.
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

// Wraps every stored description in an object of its own, which callers can edit without touching
// the store until Host_Commit.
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

// The new description has no name yet. Until Host_SetName gives it one, Host_Commit leaves it out
// of the store.
HRESULT SchemaCatalog::Host_CreateDescription(PLMICLGDescription** description,
                                              KovILinkableObject* object) {
  if (!description) return E_INVALIDARG;
  *description = nullptr;
  // The description stands for the object: its path, which GetObject finds again.
  catalog::Description value;
  // Without an object the path stays empty, and Host_GetObject on the description then fails.
  if (object) {
    KovUnicodeString path;
    // This failure comes before anything is added, so the catalog is unchanged.
    if (FAILED(object->GetIdentifier(path))) return E_FAIL;
    value.path = Utf8Of(path);
  }
  KovVar<SchemaDescription> made;
  made.Attach(new SchemaDescription(value));
  if (!made) return E_OUTOFMEMORY;
  _descriptions.push_back(made);
  *description = made.Get();
  // The catalog keeps its own reference in the list, and this one is for the caller.
  made->AddRef();
  return S_OK;
}

HRESULT SchemaCatalog::Host_Commit() {
  catalog::Contents contents;
  // The stored contents are read first because only the descriptions are replaced; the rest is
  // written back as it was read. If reading fails, nothing is written.
  if (!ReadCatalog(contents)) return E_FAIL;
  contents.descriptions.clear();
  // Descriptions without a name are skipped in the store but stay in the list, so a later commit
  // can still write them.
  for (const KovVar<SchemaDescription>& d : _descriptions)
    if (!d->Value().name.empty()) contents.descriptions.push_back(d->Value());
  return WriteCatalog(contents);
}

}  // namespace kovhost
