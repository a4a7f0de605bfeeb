// Links between annotations as the model keeps them: an annotation holds what its position
// (orientation) link follows and a master holds its slaves, so that a father or the slaves are
// answered without a walk of the set. The "positioned-on" ("oriented-on") property names the
// target for the dump; both it and the kept link are recorded changes, which undo takes back.
#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovITPSDrawable.h"
#include "KovITPSSlaveAnnotations.h"
#include "KovMathPoint2D.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"

namespace kovhost {

namespace {

const char* LinkKey(Annotation::LinkKind kind) {
  return kind == Annotation::LinkKind::Position ? keys::PositionedOn : keys::OrientedOn;
}

// Whether the object is part of a model still (not deleted, not waiting in an undo step).
bool InModel(const ModelObject* object) {
  return object && object->Owner() != nullptr;
}

// The annotation a link follows, or null (a surface, or an annotation gone).
Annotation* LinkedAnnotation(const Annotation* from, Annotation::LinkKind kind) {
  auto* to = from ? dynamic_cast<Annotation*>(from->LinkTarget(kind)) : nullptr;
  return to && to != from && InModel(to) ? to : nullptr;
}

HRESULT MakeLinkObject(const Annotation* owner, Annotation::LinkKind kind, LinkInfo::Kind info,
                       const KovMathPoint2D& at, KovBaseUnknown** link) {
  if (!link) return E_INVALIDARG;
  *link = nullptr;
  if (!owner || !owner->LinkTarget(kind)) return E_FAIL;
  auto* made = new LinkInfo();
  if (!made) return E_OUTOFMEMORY;
  made->SetKind(info);
  made->PointAt(LinkedAnnotation(owner, kind));
  // The link holds the annotation where it is: asked for its point, it does not move it.
  made->Host_SetPoint(at, 0);
  made->Subscribe();
  *link = made;
  return S_OK;
}

HRESULT RemoveLink(Annotation* owner, Annotation::LinkKind kind) {
  if (!owner || !owner->LinkTarget(kind)) return E_FAIL;
  owner->SetLink(kind, nullptr);
  return S_OK;
}

class SlaveAnnotationsFacet : public Host<KovITPSSlaveAnnotations> {
  KOV_DECLARE_CLASS(SlaveAnnotationsFacet)
 public:
  HRESULT Host_GetSlaves(KovITPSList** slaves) override {
    if (!slaves) return E_INVALIDARG;
    *slaves = nullptr;
    auto* master = dynamic_cast<Annotation*>(&FacetOwner(*this));
    if (!master) return E_FAIL;
    auto* list = new TPSList();
    if (!list) return E_OUTOFMEMORY;
    for (Annotation* slave : master->Slaves()) list->Append(slave);
    *slaves = list;
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(SlaveAnnotationsFacet)

class DrawableFacet : public Host<KovITPSDrawable> {
  KOV_DECLARE_CLASS(DrawableFacet)
};
KOV_IMPLEMENT_FACET(DrawableFacet)

template <class F, class I>
void* OnLinkAnnotation(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object)) return nullptr;
  return FacetAs<F, I>(object);
}

constinit const KindInterface kLinks[] = {
    {&IID_KovITPSSlaveAnnotations,
     &OnLinkAnnotation<SlaveAnnotationsFacet, KovITPSSlaveAnnotations>},
    {&IID_KovITPSDrawable, &OnLinkAnnotation<DrawableFacet, KovITPSDrawable>},
};

constinit const AnnotationKind kLinkKinds[] = {
    // kind      set names  late type  2D named  annotation  2D representation
    {EveryKind, nullptr, nullptr, nullptr, kLinks, {}},
};

}  // namespace

extern constinit const KindFamily LinkFamily{"links", kLinkKinds};

void Annotation::SetLink(LinkKind kind, ModelObject* to) {
  ModelObject* before = LinkTarget(kind);
  if (before == to) return;
  if (to)
    SetProperty(LinkKey(kind), to->Name());
  else
    RemoveProperty(LinkKey(kind));
  ApplyLink(kind, to);
  KovVar<ModelObject> self(this);
  KovBaseUnknown_WR was(before), now(to);
  RecordChange({std::string("link ") + LinkKey(kind),
                [self, kind, was] {
                  static_cast<Annotation*>(self.Get())
                      ->ApplyLink(kind, dynamic_cast<ModelObject*>(was.Get()));
                },
                [self, kind, now] {
                  static_cast<Annotation*>(self.Get())
                      ->ApplyLink(kind, dynamic_cast<ModelObject*>(now.Get()));
                }});
}

void Annotation::ApplyLink(LinkKind kind, ModelObject* to) {
  const int slot = static_cast<int>(kind);
  if (kind == LinkKind::Position) {
    if (auto* master = dynamic_cast<Annotation*>(LinkTarget(kind))) {
      auto& slaves = master->_slaves;
      for (auto it = slaves.begin(); it != slaves.end(); ++it)
        if (it->Get() == static_cast<KovBaseUnknown*>(this)) {
          slaves.erase(it);
          break;
        }
    }
    if (auto* master = dynamic_cast<Annotation*>(to)) master->_slaves.emplace_back(this);
  }
  _linkTo[slot] = to;
}

ModelObject* Annotation::LinkTarget(LinkKind kind) const {
  return dynamic_cast<ModelObject*>(_linkTo[static_cast<int>(kind)].Get());
}

std::vector<Annotation*> Annotation::Slaves() const {
  std::vector<Annotation*> slaves;
  for (const KovBaseUnknown_WR& weak : _slaves) {
    auto* slave = dynamic_cast<Annotation*>(weak.Get());
    if (slave && InModel(slave) && slave->LinkTarget(LinkKind::Position) == this)
      slaves.push_back(slave);
  }
  return slaves;
}

HRESULT Annotation::Host_GetFather(KovBaseUnknown** father) {
  if (!father) return E_INVALIDARG;
  *father = nullptr;
  Annotation* linked = LinkedAnnotation(this, LinkKind::Position);
  if (!linked) linked = LinkedAnnotation(this, LinkKind::Orientation);
  if (!linked) return S_OK;
  return linked->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(father));
}

HRESULT DraftingAnnotation::Host_GetPositionLink(KovBaseUnknown** link) {
  if (_positionLink) return HandOut(_positionLink.Get(), link);
  return MakeLinkObject(OwningAnnotation(), Annotation::LinkKind::Position,
                        LinkInfo::Kind::Position, KovMathPoint2D(Double(keys::X), Double(keys::Y)),
                        link);
}

HRESULT DraftingAnnotation::Host_GetOrientationLink(KovBaseUnknown** link) {
  return MakeLinkObject(OwningAnnotation(), Annotation::LinkKind::Orientation,
                        LinkInfo::Kind::Orientation,
                        KovMathPoint2D(Double(keys::X), Double(keys::Y)), link);
}

HRESULT DraftingAnnotation::Host_RemovePositionLink() {
  _positionLink = nullptr;
  return RemoveLink(OwningAnnotation(), Annotation::LinkKind::Position);
}

HRESULT DraftingAnnotation::Host_RemoveOrientationLink() {
  return RemoveLink(OwningAnnotation(), Annotation::LinkKind::Orientation);
}

}  // namespace kovhost
