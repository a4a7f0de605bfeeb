// The tolerancing-schema services ("KovETPSUdfSchemaServices"): an element's user-feature
// instance, the identifier stamped on its faces, re-rooting, the instantiation that copies a
// schema's annotations onto the instance's faces of the same numbers, and the catalog of schemas
// read from the catalog store each time it is asked for.
#include <algorithm>

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovCatalogStore.h"
#include "KovDescribe.h"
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

template <class T>
T* Identity(KovBaseUnknown* object) {
  return object ? dynamic_cast<T*>(const_cast<KovBaseUnknown*>(object->IdentityObject())) : nullptr;
}

std::vector<Annotation*> AnnotationsOf(AnnotationSet* set) {
  std::vector<Annotation*> found;
  if (!set) return found;
  for (View* view : set->GetViews())
    for (ModelObject* child : view->Children())
      if (auto* annotation = dynamic_cast<Annotation*>(child)) found.push_back(annotation);
  return found;
}

Annotation* FrameOf(AnnotationSet* set) {
  for (Annotation* annotation : AnnotationsOf(set))
    if (annotation->Kind() == "reference-frame") return annotation;
  return nullptr;
}

// The set an instance's annotations go to: the first ordinary annotation set of its part.
AnnotationSet* TargetSetOf(UdfInstance* instance) {
  for (ModelObject* at = instance ? instance->Owner() : nullptr; at; at = at->Owner())
    for (ModelObject* child : at->Children())
      if (auto* set = dynamic_cast<AnnotationSet*>(child); set && child->Kind() == "annotation-set")
        return set;
  return nullptr;
}

View* ViewOf(Annotation* annotation) {
  return annotation ? dynamic_cast<View*>(annotation->Owner()) : nullptr;
}

class UdfSchemaServices : public virtual KovBaseUnknown, public Host<KovITPSUdfSchemaServices> {
 public:
  HRESULT Host_GetUdfInstance(KovIRGE* rge, KovISpecObject_var& instance) override {
    instance = KovISpecObject_var();
    auto* element = Identity<RGE>(rge);
    UdfInstance* owner = element ? OwningInstance(element->Geometry()) : nullptr;
    if (!owner) return E_FAIL;
    instance = KovISpecObject_var(static_cast<KovISpecObject*>(owner));
    return S_OK;
  }

  HRESULT Host_GetIdentifier(const KovIMfGeometryAccess_var& geometry,
                             KovUnicodeString** identifier, KovBaseUnknown*) override {
    if (!identifier) return E_INVALIDARG;
    *identifier = nullptr;
    auto* instance = Identity<UdfInstance>(geometry.Get());
    if (!instance) return E_FAIL;
    for (ModelObject* face : instance->Faces())
      if (face->Has(keys::PyxAttribute)) {
        *identifier = new KovUnicodeString(face->Text(keys::PyxAttribute));
        return S_OK;
      }
    return S_FALSE;
  }

  HRESULT Host_GetRerootReferenceFrame(KovIPyxSet* schema, KovBaseUnknown** frame) override {
    if (!frame) return E_INVALIDARG;
    *frame = nullptr;
    Annotation* found = FrameOf(Identity<AnnotationSet>(schema));
    if (!found) return E_FAIL;
    *frame = static_cast<KovITPS*>(found);
    found->AddRef();
    return S_OK;
  }

  HRESULT Host_GetFaces(const KovIMfGeometryAccess_var& geometry, KovIUnknownList** faces,
                        int) override {
    if (!faces) return E_INVALIDARG;
    *faces = nullptr;
    auto* instance = Identity<UdfInstance>(geometry.Get());
    if (!instance) return E_FAIL;
    auto* list = new UnknownList();
    if (!list) return E_OUTOFMEMORY;
    for (ModelObject* face : instance->Faces()) list->Append(static_cast<KovIAlias*>(face));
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
    AnnotationSet* target = TargetSetOf(instance);
    if (!target) return E_FAIL;
    auto* targetFrame = Identity<Annotation>(frame);
    Annotation* schemaFrame = FrameOf(source);
    // The schema's views, made again in the target set when asked; else its active view.
    std::vector<std::pair<View*, View*>> views;
    View* active = target->GetActiveView();
    if (!active && !target->GetViews().empty()) active = target->GetViews().front();
    auto* list = new TPSList();
    if (!list) return E_OUTOFMEMORY;
    KovVar<TPSList> made;
    made.Attach(list);
    for (Annotation* annotation : AnnotationsOf(source)) {
      // A re-rooted schema's frame is the target's own; it is not copied.
      if (targetFrame && annotation == schemaFrame) continue;
      View* from = ViewOf(annotation);
      View* into = active;
      if (useSchemaViews) {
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
      const AnnotationKind* row = FindAnnotationKind(annotation->Kind());
      DraftingAnnotation* drafting = annotation->Drafting();
      Annotation* copy = NewAnnotation(
          into, annotation->Kind(), target->NextAnnotationName(annotation->Kind()),
          row && row->lateType ? row->lateType : annotation->GetLateType(),
          drafting ? drafting->Double(keys::X) : 0.0, drafting ? drafting->Double(keys::Y) : 0.0);
      if (!copy) return E_FAIL;
      for (const auto& [key, value] : annotation->Properties())
        if (key != keys::Drafting) copy->SetProperty(key, value);
      if (drafting && copy->Drafting())
        for (const auto& [key, value] : drafting->Properties())
          copy->Drafting()->SetProperty(key, value);
      if (targetFrame && annotation->Has(keys::OnReferenceFrame))
        copy->SetProperty(keys::OnReferenceFrame, targetFrame->Name());
      // The instance's faces of the same numbers.
      std::vector<KovVar<TTRS>> surfaces;
      for (const KovVar<TTRS>& ttrs : annotation->TTRSItems()) {
        std::vector<ModelObject*> faces;
        for (RGE* rge : ttrs->GetRGEs()) {
          ModelObject* face = rge->Geometry();
          if (face && face->Has(keys::PyxFaceNumber))
            if (ModelObject* mine = instance->FaceNumbered(face->Integer(keys::PyxFaceNumber)))
              faces.push_back(mine);
        }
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
    const HRESULT found = Host_GetUdfInstance(rge, instance);
    if (FAILED(found)) return found;
    // The context is the part the instance lies in.
    ModelObject* owner = Identity<UdfInstance>(instance.Get())->Owner();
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
    if (!CatalogFileExists() && !create) return E_FAIL;
    catalog::Contents contents;
    if (!ReadCatalog(contents)) return E_FAIL;
    auto* made = new SchemaCatalog(contents.descriptions);
    if (!made) return E_OUTOFMEMORY;
    if (bag) bag->Insert(static_cast<KovITPSSchemaCatalog*>(made));
    *catalogOut = made;
    return S_OK;
  }

  HRESULT Host_FindSchemaDescriptions(KovITPSSchemaCatalog* catalogIn,
                                      const KovUnicodeString& identifier,
                                      KovListValKovBaseUnknown_var& list) override {
    list.RemoveAll();
    auto* schemas = Identity<SchemaCatalog>(catalogIn);
    if (!schemas) return E_INVALIDARG;
    const std::string wanted = Utf8Of(identifier);
    for (const KovVar<SchemaDescription>& d : schemas->Descriptions())
      if (d->Value().pyxIdentifier == wanted)
        list.Append(KovBaseUnknown_var(static_cast<PLMICLGDescription*>(d.Get())));
    return S_OK;
  }
};

KOV_NAMED_COMPONENT("KovETPSUdfSchemaServices", UdfSchemaServices)

}  // namespace schemaservices
}  // namespace

}  // namespace kovhost
