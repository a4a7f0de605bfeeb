// Links between annotations as the model keeps them: an annotation's position (orientation) link
// is its "positioned-on" ("oriented-on") property naming the annotation or toleranced surface it
// follows, so that undo takes a link back with the rest. From it come the associative father, the
// slaves of a master, and the link objects of the 2D representation with their removal.
#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovITPSSlaveAnnotations.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"

namespace kovhost {

namespace {

ModelObject* LinkSetOf(const ModelObject* object) {
  for (ModelObject* up = object ? object->Owner() : nullptr; up; up = up->Owner())
    if (dynamic_cast<AnnotationSet*>(up)) return up;
  return nullptr;
}

void CollectLinkAnnotations(ModelObject* scope, std::vector<Annotation*>& out) {
  for (ModelObject* child : scope->Children()) {
    if (auto* annotation = dynamic_cast<Annotation*>(child)) {
      out.push_back(annotation);
      continue;
    }
    if (child->Kind() == "view") CollectLinkAnnotations(child, out);
  }
}

// The annotation of the set a link names, or null (a surface, or an annotation gone).
Annotation* LinkedAnnotation(const Annotation* from, const char* key) {
  const std::string* name = from ? from->Find<std::string>(key) : nullptr;
  ModelObject* set = LinkSetOf(from);
  if (!name || !set) return nullptr;
  std::vector<Annotation*> all;
  CollectLinkAnnotations(set, all);
  for (Annotation* annotation : all)
    if (annotation != from && annotation->Name() == *name) return annotation;
  return nullptr;
}

HRESULT MakeLinkObject(const Annotation* owner, const char* key, LinkInfo::Kind kind,
                   KovBaseUnknown** link) {
  if (!link) return E_INVALIDARG;
  *link = nullptr;
  if (!owner || !owner->Has(key)) return E_FAIL;
  auto* made = new LinkInfo();
  if (!made) return E_OUTOFMEMORY;
  made->SetKind(kind);
  made->PointAt(LinkedAnnotation(owner, key));
  made->Subscribe();
  *link = made;
  return S_OK;
}

HRESULT RemoveLinkProperty(Annotation* owner, const char* key) {
  if (!owner || !owner->Has(key)) return E_FAIL;
  owner->RemoveProperty(key);
  return S_OK;
}

class SlaveAnnotationsFacet : public Host<KovITPSSlaveAnnotations> {
  KOV_DECLARE_CLASS(SlaveAnnotationsFacet)
 public:
  HRESULT Host_GetSlaves(KovITPSList** slaves) override {
    if (!slaves) return E_INVALIDARG;
    *slaves = nullptr;
    auto* master = dynamic_cast<Annotation*>(&FacetOwner(*this));
    ModelObject* set = LinkSetOf(master);
    if (!master || !set) return E_FAIL;
    auto* list = new TPSList();
    if (!list) return E_OUTOFMEMORY;
    std::vector<Annotation*> all;
    CollectLinkAnnotations(set, all);
    for (Annotation* annotation : all)
      if (annotation != master && annotation->Text(keys::PositionedOn) == master->Name())
        list->Append(annotation);
    *slaves = list;
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(SlaveAnnotationsFacet)

template <class F, class I>
void* OnLinkAnnotation(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object)) return nullptr;
  return FacetAs<F, I>(object);
}

constinit const KindInterface kLinks[] = {
    {&IID_KovITPSSlaveAnnotations,
     &OnLinkAnnotation<SlaveAnnotationsFacet, KovITPSSlaveAnnotations>},
};

constinit const AnnotationKind kLinkKinds[] = {
    // kind      set names  late type  2D named  annotation  2D representation
    {EveryKind, nullptr, nullptr, nullptr, kLinks, {}},
};

}  // namespace

extern constinit const KindFamily LinkFamily{"links", kLinkKinds};

HRESULT Annotation::Host_GetFather(KovBaseUnknown** father) {
  if (!father) return E_INVALIDARG;
  *father = nullptr;
  Annotation* linked = LinkedAnnotation(this, keys::PositionedOn);
  if (!linked) linked = LinkedAnnotation(this, keys::OrientedOn);
  if (!linked) return S_OK;
  return linked->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(father));
}

HRESULT DraftingAnnotation::Host_GetPositionLink(KovBaseUnknown** link) {
  if (_positionLink) return HandOut(_positionLink.Get(), link);
  return MakeLinkObject(OwningAnnotation(), keys::PositionedOn, LinkInfo::Kind::Position, link);
}

HRESULT DraftingAnnotation::Host_GetOrientationLink(KovBaseUnknown** link) {
  return MakeLinkObject(OwningAnnotation(), keys::OrientedOn, LinkInfo::Kind::Orientation, link);
}

HRESULT DraftingAnnotation::Host_RemovePositionLink() {
  _positionLink = nullptr;
  return RemoveLinkProperty(OwningAnnotation(), keys::PositionedOn);
}

HRESULT DraftingAnnotation::Host_RemoveOrientationLink() {
  return RemoveLinkProperty(OwningAnnotation(), keys::OrientedOn);
}

}  // namespace kovhost
