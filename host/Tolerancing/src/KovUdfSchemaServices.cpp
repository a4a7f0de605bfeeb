// The tolerancing-schema services ("KovETPSUdfSchemaServices"): an element's user-feature
// instance, the identifier stamped on its faces, re-rooting, the instantiation that copies a
// schema's annotations onto the instance's faces of the same numbers, the catalog of schemas
// read from the catalog store each time it is asked for, and the making of a schema from a set;
// and the schema filter (numbered component 46) that tells which sets may become schemas.
#include <algorithm>

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovCatalogStore.h"
#include "KovDescribe.h"
#include "KovIPyxSchemaFilter.h"
#include "KovITPSReferenceFrame.h"
#include "KovITPSUdfSchemaServices.h"
#include "KovInstantiateComponent.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovOmbLifeCycleRootsBag.h"
#include "KovSchemaModel.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace kovhost {

namespace {
namespace schemaservices {

// Ties tolerancing schemas to user-feature instances: it finds the instance behind a referenced
// element, reads the identifiers stamped on faces, and copies a schema set's annotations to an
// instance, rebuilding their surfaces on the faces of equal number. Callers pass interface
// pointers, which Identity turns into the model objects the work is done on. The services and the
// filter hold no state; what lasts is in the properties of sets, annotations and faces, and in the
// catalog store. Host_CreateSchema leaves on the set the identifier and type that its next call
// compares with the feature.
template <class T>
T* Identity(KovBaseUnknown* object) {
  // The cast starts from the identity object, not from the interface pointer received. A null
  // pointer and an object of another type both give null, so callers test one result for both.
  return object ? dynamic_cast<T*>(const_cast<KovBaseUnknown*>(object->IdentityObject())) : nullptr;
}

// Only direct children of the set's views are taken, in view order. The result is a separate
// vector of borrowed pointers, so annotations added later do not appear in it.
std::vector<Annotation*> AnnotationsOf(AnnotationSet* set) {
  std::vector<Annotation*> found;
  if (!set) return found;
  for (View* view : set->GetViews())
    for (ModelObject* child : view->Children())
      if (auto* annotation = dynamic_cast<Annotation*>(child)) found.push_back(annotation);
  return found;
}

// With several reference frames in the set, the first in view order counts. A null set gives null,
// as AnnotationsOf then finds nothing.
Annotation* FrameOf(AnnotationSet* set) {
  for (Annotation* annotation : AnnotationsOf(set))
    if (annotation->Kind() == "reference-frame") return annotation;
  return nullptr;
}

// The set an instance's annotations go to: the first ordinary annotation set of its part.
AnnotationSet* TargetSetOf(UdfInstance* instance) {
  // The search climbs from the instance's owner, so the nearest owner holding a set wins over
  // those further out. The kind is compared as well as the type, which passes over an
  // AnnotationSet of another kind.
  for (ModelObject* at = instance ? instance->Owner() : nullptr; at; at = at->Owner())
    for (ModelObject* child : at->Children())
      if (auto* set = dynamic_cast<AnnotationSet*>(child); set && child->Kind() == "annotation-set")
        return set;
  return nullptr;
}

// Null when the annotation is null or its owner is not a view.
View* ViewOf(Annotation* annotation) {
  return annotation ? dynamic_cast<View*>(annotation->Owner()) : nullptr;
}

class UdfSchemaServices : public virtual KovBaseUnknown, public Host<KovITPSUdfSchemaServices> {
 public:
  HRESULT Host_GetUdfInstance(KovIRGE* rge, KovISpecObject_var& instance) override {
    // Emptied first, so a caller that ignores the failure does not go on with an earlier instance.
    instance = KovISpecObject_var();
    auto* element = Identity<RGE>(rge);
    // A null rge, or one that is not an RGE, ends in the same E_FAIL as geometry outside any user
    // feature.
    UdfInstance* owner = element ? OwningInstance(element->Geometry()) : nullptr;
    if (!owner) return E_FAIL;
    instance = KovISpecObject_var(static_cast<KovISpecObject*>(owner));
    return S_OK;
  }

  // An instance answers the identifier its faces carry. An element of a user feature answers
  // S_OK when every face carries one identifier, S_FALSE (with the first identifier found, if
  // any) when some face carries none or another, E_FAIL when it has no faces.
  HRESULT Host_GetIdentifier(const KovIMfGeometryAccess_var& geometry,
                             KovUnicodeString** identifier, KovBaseUnknown*) override {
    if (!identifier) return E_INVALIDARG;
    *identifier = nullptr;
    // The instance is tried first. Its identifier is looked up through StampOf, while the faces of
    // an element are read directly below.
    if (auto* instance = Identity<UdfInstance>(geometry.Get())) {
      // The first stamped face decides; the other faces are not compared with it.
      for (ModelObject* face : instance->Faces())
        if (ModelObject* stamp = StampOf(face); stamp->Has(keys::PyxAttribute)) {
          *identifier = new KovUnicodeString(stamp->Text(keys::PyxAttribute));
          return S_OK;
        }
      return S_FALSE;
    }
    auto* element = Identity<UdfElement>(geometry.Get());
    if (!element || element->Faces().empty()) return E_FAIL;
    std::string first;
    bool whole = true;
    for (ModelObject* face : element->Faces()) {
      const std::string id = face->Has(keys::PyxAttribute) ? face->Text(keys::PyxAttribute) : "";
      // Faces carrying "", "A", "A" give "A" with S_FALSE, as the first face has none; "A", "B"
      // give "A" with S_FALSE; "A", "A" give "A" with S_OK.
      if (first.empty()) first = id;
      if (id.empty() || id != first) whole = false;
    }
    if (!first.empty()) *identifier = new KovUnicodeString(first);
    return whole ? S_OK : S_FALSE;
  }

  HRESULT Host_GetRerootReferenceFrame(KovIPyxSet* schema, KovBaseUnknown** frame) override {
    if (!frame) return E_INVALIDARG;
    *frame = nullptr;
    // A null schema and one without a reference frame both come out as null here and fail alike.
    Annotation* found = FrameOf(Identity<AnnotationSet>(schema));
    if (!found) return E_FAIL;
    *frame = static_cast<KovITPS*>(found);
    // The set keeps its frame; the caller gets a reference of its own.
    found->AddRef();
    return S_OK;
  }

  HRESULT Host_GetFaces(const KovIMfGeometryAccess_var& geometry, KovIUnknownList** faces,
                        int) override {
    if (!faces) return E_INVALIDARG;
    *faces = nullptr;
    std::vector<ModelObject*> found;
    // An instance or element without faces is no failure: the caller gets an empty list. Only
    // geometry of another type fails.
    if (auto* instance = Identity<UdfInstance>(geometry.Get()))
      found = instance->Faces();
    else if (auto* element = Identity<UdfElement>(geometry.Get()))
      found = element->Faces();
    else
      return E_FAIL;
    auto* list = new UnknownList();
    if (!list) return E_OUTOFMEMORY;
    for (ModelObject* face : found) list->Append(static_cast<KovIAlias*>(face));
    *faces = list;
    return S_OK;
  }

  HRESULT Host_InstantiateSchema(KovIPyxSet* schema, const KovISpecObject_var& instanceHandle,
                                 KovBaseUnknown*, KovITPSReferenceFrame* frame, bool useSchemaViews,
                                 KovITPSList** result) override {
    if (!result) return E_INVALIDARG;
    *result = nullptr;
    auto* source = Identity<AnnotationSet>(schema);
    auto* instance = Identity<UdfInstance>(instanceHandle.Get());
    if (!source || !instance) return E_INVALIDARG;
    // Without an ordinary annotation set around the instance there is nowhere to copy to; none is
    // created.
    AnnotationSet* target = TargetSetOf(instance);
    if (!target) return E_FAIL;
    // May be null: a null frame means the schema is not re-rooted, and its own frame is then
    // copied like any other annotation.
    auto* targetFrame = Identity<Annotation>(frame);
    Annotation* schemaFrame = FrameOf(source);
    // The schema's views, made again in the target set when asked; else its active view.
    std::vector<std::pair<View*, View*>> views;
    View* active = target->GetActiveView();
    // With no active view the first one serves. If the set has no view at all this stays null,
    // which fails below unless the schema's views are made again.
    if (!active && !target->GetViews().empty()) active = target->GetViews().front();
    auto* list = new TPSList();
    if (!list) return E_OUTOFMEMORY;
    KovVar<TPSList> made;
    // Takes over the list's first reference, so an early return releases the list; Detach at the
    // end passes that reference to the caller.
    made.Attach(list);
    for (Annotation* annotation : AnnotationsOf(source)) {
      // A re-rooted schema's frame is the target's own; it is not copied.
      if (targetFrame && annotation == schemaFrame) continue;
      // Not null, as AnnotationsOf collects only children of views.
      View* from = ViewOf(annotation);
      View* into = active;
      if (useSchemaViews) {
        // Each schema view is made once: the pairs remember its copy, so annotations that shared a
        // view still share one.
        auto known = std::find_if(views.begin(), views.end(),
                                  [from](const auto& pair) { return pair.first == from; });
        if (known != views.end()) {
          into = known->second;
        } else {
          KovVar<KovITPSView> copy;
          if (FAILED(target->Host_CreateView(from->GetPlane(), from->GetViewType(), copy.Out())))
            return E_FAIL;
          into = Identity<View>(copy.Get());
          views.emplace_back(from, into);
        }
      }
      if (!into) return E_FAIL;
      // The late type comes from the kind's table row when there is one, and otherwise from the
      // annotation being copied.
      const AnnotationKind* row = FindAnnotationKind(annotation->Kind());
      DraftingAnnotation* drafting = annotation->Drafting();
      Annotation* copy = NewAnnotation(
          into, annotation->Kind(), target->NextAnnotationName(annotation->Kind()),
          row && row->lateType ? row->lateType : annotation->GetLateType(),
          drafting ? drafting->Double(keys::X) : 0.0, drafting ? drafting->Double(keys::Y) : 0.0);
      if (!copy) return E_FAIL;
      // The value under keys::Drafting is left out, so the copy keeps the one it was made with and
      // does not take over that of the schema's annotation.
      for (const auto& [key, value] : annotation->Properties())
        if (key != keys::Drafting) copy->SetProperty(key, value);
      // The 2D side is copied apart, as what is drawn, such as the rows of a tolerance frame, is
      // kept in its properties. Both sides must have one.
      if (drafting && copy->Drafting())
        for (const auto& [key, value] : drafting->Properties())
          copy->Drafting()->SetProperty(key, value);
      // Has to follow the copying of properties, which brings in the name of the schema's own
      // frame and would overwrite this one.
      if (targetFrame && annotation->Has(keys::OnReferenceFrame))
        copy->SetProperty(keys::OnReferenceFrame, targetFrame->Name());
      // The instance's faces of the same numbers.
      std::vector<KovVar<TTRS>> surfaces;
      for (const KovVar<TTRS>& ttrs : annotation->TTRSItems()) {
        std::vector<ModelObject*> faces;
        // Faces are matched by number: an element on a schema face numbered 5 gives the instance's
        // face numbered 5. Elements whose face has no number, or a number the instance lacks, are
        // passed over.
        for (RGE* rge : ttrs->GetRGEs()) {
          ModelObject* face = rge->Geometry();
          if (face && face->Has(keys::PyxFaceNumber))
            if (ModelObject* mine = instance->FaceNumbered(face->Integer(keys::PyxFaceNumber)))
              faces.push_back(mine);
        }
        // A surface of which no face was matched is dropped, but the annotation is still copied.
        if (faces.empty()) continue;
        KovVar<TTRS> surface;
        surface.Attach(
            MakeTTRS("TTRS:" + instance->Name() + "/" + faces.front()->Name(), faces, 2));
        if (surface) surfaces.push_back(surface);
      }
      if (!surfaces.empty()) copy->SetTTRSItems(surfaces);
      list->Append(static_cast<KovITPS*>(copy));
    }
    *result = made.Detach();
    return S_OK;
  }

  HRESULT Host_GetUdfInstanceAndContext(KovIRGE* rge, KovBaseUnknown** context,
                                        KovISpecObject_var& instance) override {
    if (!context) return E_INVALIDARG;
    *context = nullptr;
    // Also empties the instance, so on failure neither output holds anything.
    const HRESULT found = Host_GetUdfInstance(rge, instance);
    if (FAILED(found)) return found;
    // The context is the part the instance lies in.
    ModelObject* owner = Identity<UdfInstance>(instance.Get())->Owner();
    // An instance without an owner still succeeds, with a null context; callers must test the
    // context apart from the result.
    if (owner) {
      *context = static_cast<KovIAlias*>(owner);
      owner->AddRef();
    }
    return S_OK;
  }

  HRESULT Host_GetSchemaCatalog(KovITPSSchemaCatalog** catalogOut, KovOmbLifeCycleRootsBag* bag,
                                int create) override {
    if (!catalogOut) return E_INVALIDARG;
    *catalogOut = nullptr;
    // A missing catalog file is refused only when create is zero; otherwise the outcome rests on
    // ReadCatalog.
    if (!CatalogFileExists() && !create) return E_FAIL;
    catalog::Contents contents;
    if (!ReadCatalog(contents)) return E_FAIL;
    // A new catalog object is made on each call, so two callers do not share one.
    auto* made = new SchemaCatalog(contents.descriptions);
    if (!made) return E_OUTOFMEMORY;
    // The bag is optional; without it the catalog is only handed back.
    if (bag) bag->Insert(static_cast<KovITPSSchemaCatalog*>(made));
    *catalogOut = made;
    return S_OK;
  }

  HRESULT Host_FindSchemaDescriptions(KovITPSSchemaCatalog* catalogIn,
                                      const KovUnicodeString& identifier,
                                      KovListValKovBaseUnknown_var& list) override {
    // Emptied before the catalog is checked, so the list holds no earlier results even when the
    // call fails.
    list.RemoveAll();
    auto* schemas = Identity<SchemaCatalog>(catalogIn);
    if (!schemas) return E_INVALIDARG;
    const std::string wanted = Utf8Of(identifier);
    // The identifiers must be equal in full, and every description that matches is added. No match
    // is a success with an empty list.
    for (const KovVar<SchemaDescription>& d : schemas->Descriptions())
      if (d->Value().pyxIdentifier == wanted)
        list.Append(KovBaseUnknown_var(static_cast<PLMICLGDescription*>(d.Get())));
    return S_OK;
  }

  // A schema set whose annotations lie on one stamped user feature becomes its schema: created
  // the first time, updated when the feature's identifier or type changed or it needs an update,
  // unchanged otherwise. The schema is the set itself.
  HRESULT Host_CreateSchema(KovIPyxSet* setIn, int& status, KovUnicodeString& message,
                            KovUnicodeString** identifier, KovBaseUnknown** schema) override {
    if (!identifier || !schema) return E_INVALIDARG;
    *identifier = nullptr;
    *schema = nullptr;
    auto* set = Identity<SchemaSet>(setIn);
    if (!set) {
      message = KovUnicodeString("Only a set made for a user feature can become its schema.");
      return E_FAIL;
    }
    // The same test that SchemaFilter answers with, so a set the filter turns down fails here too.
    UdfFeature* feature = StampedFeatureOf(set);
    if (!feature) {
      message = KovUnicodeString(
          "The set's annotations do not lie on the faces of one user feature that carries face "
          "identifiers.");
      return E_FAIL;
    }
    const std::string id = feature->StampedIdentifier();
    const std::string type = feature->Text(keys::UdfType);
    // A set stored with "A" whose feature now carries "B" gives 1 and is rewritten with "B"; asked
    // again with nothing changed, it gives 2. The status is left untouched when the call fails.
    if (!set->Has(keys::SchemaIdentifier))
      status = 0;
    else if (set->Text(keys::SchemaIdentifier) != id || set->Text(keys::SchemaUdfType) != type ||
             set->Has(keys::SchemaNeedsUpdate))
      status = 1;
    else
      status = 2;
    // Must come after the comparison above, which needs the old values. Clearing the mark lets the
    // next call answer unchanged.
    if (status != 2) {
      set->SetProperty(keys::SchemaIdentifier, id);
      set->SetProperty(keys::SchemaUdfType, type);
      if (set->Has(keys::SchemaNeedsUpdate)) set->RemoveProperty(keys::SchemaNeedsUpdate);
    }
    *identifier = new KovUnicodeString(id);
    *schema = static_cast<KovITPSUdfSchema*>(set);
    // The schema handed back is the caller's own set, so it gets a further reference and not a new
    // object.
    set->AddRef();
    return S_OK;
  }
};

class SchemaFilter : public virtual KovBaseUnknown, public Host<KovIPyxSchemaFilter> {
 public:
  HRESULT Host_GetStatus(KovBaseUnknown* object, int& status) override {
    // A null object, or one that is not an annotation set, reaches StampedFeatureOf as null. The
    // answer is in status alone; the call itself always returns S_OK.
    status = StampedFeatureOf(Identity<AnnotationSet>(object)) ? 1 : 0;
    return S_OK;
  }
};

KOV_NAMED_COMPONENT("KovETPSUdfSchemaServices", UdfSchemaServices)
KOV_NUMBERED_COMPONENT(Pyx, KovPyxComponent_SchemaFilter, SchemaFilter)

}  // namespace schemaservices
}  // namespace

}  // namespace kovhost
