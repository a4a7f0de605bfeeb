// The tolerancing product's services: numbered components 1, 15, 23, 24, 26, 27, 28, the
// annotation services (Pyx 0), the editor's two setting controllers and the view model services
// (the placement services, 25 among them, have their own file).
#include "KovTPSServices.h"

#include "Kov3DBagRep.h"
#include "KovAnnotation.h"
#include "KovAnnotationGroups.h"
#include "KovAnnotationSet.h"
#include "KovBodies.h"
#include "KovCurve.h"
#include "KovDetails.h"
#include "KovFrmEditor.h"
#include "KovGeometry.h"
#include "KovGraphicElementIntersection.h"
#include "KovIDftAnnotation.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwMarkupable.h"
#include "KovIPyxAnnotationServices.h"
#include "KovIPyxSetServices.h"
#include "KovITPSContextServices.h"
#include "KovITPSCreationServices.h"
#include "KovITPSEditorUIPyxInfraSettingAtt.h"
#include "KovITPSEditorUIPyxSettingAtt.h"
#include "KovITPSJournalingTools.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSNoaTemplate.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSTTRSServices.h"
#include "KovITPSTTRSUpdateServices.h"
#include "KovITPSUpdateServices.h"
#include "KovITPSViewModelServices.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovITTRSVersioningServices.h"
#include "KovInstantiateComponent.h"
#include "KovMathPoint2D.h"
#include "KovMathTransformation.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovPart.h"
#include "KovPathElement.h"
#include "KovProduct.h"
#include "KovSettingRepository.h"
#include "KovTPSLists.h"
#include "KovTTRS.h"
#include "KovTTRSFactories.h"
#include "KovView.h"

namespace kovhost {

// Answers the tolerancing product's service interfaces from the model. A method typically turns
// its interface argument into the object behind it with AsObject and a dynamic_cast, refuses an
// object of the wrong kind, and then reads or changes that object, its owners or its properties.
// The three functions at the top choose the annotation set and the context object that the set and
// context services work in. What lasts between calls lives in the model, the editor's highlighted
// set and the setting repositories; the service objects keep no state of their own.
AnnotationSet* FindOrCreateAnnotationSet(ModelObject* context, bool create) {
  if (!context) return nullptr;
  // The first set among the direct children is answered whatever `create` says; deeper levels are
  // not searched.
  for (ModelObject* child : context->Children())
    if (auto* set = dynamic_cast<AnnotationSet*>(child)) return set;
  if (!create) return nullptr;
  auto* set = AddNew<AnnotationSet>(context, "Annotation Set.1");
  if (!set) return nullptr;
  // A new set comes with a front view on the default plane, made active, so that there is a view
  // to place annotations in. If the view cannot be made, the set is still answered, without an
  // active view.
  if (View* view = AddNew<View>(set, "Front View.1", KovMathPlane())) set->SetActiveView(view);
  return set;
}

// Finds a set as FindOrCreateAnnotationSet does, but a set it makes gets no view, and `created`
// tells the caller whether this call made it. `created` may be null; otherwise it is written on
// every way out.
AnnotationSet* WorkingSetOf(ModelObject* context, bool create, bool* created) {
  if (created) *created = false;
  if (!context) return nullptr;
  for (ModelObject* child : context->Children())
    if (auto* set = dynamic_cast<AnnotationSet*>(child)) return set;
  if (!create) return nullptr;
  auto* set = AddNew<AnnotationSet>(context, "Annotation Set.1");
  if (set && created) *created = true;
  return set;
}

// Answers what the editor works on, in three steps: the leaf of the UI-active path, the reference
// in place of a product instance, and the current model's root when these give nothing. A null
// editor stands for the current one.
ModelObject* EditorContextObject(KovFrmEditor* editor) {
  ModelObject* found = nullptr;
  if (!editor) editor = KovFrmEditor::GetCurrentEditor();
  if (editor && editor->GetUIActiveObject().GetSize() > 0)
    found = dynamic_cast<ModelObject*>(editor->GetUIActiveObject().GetLeaf());
  if (auto* instance = dynamic_cast<ProductInstance*>(found)) found = instance->GetReference();
  // Model::Current() is asked only while a host instance exists, so without one the answer can be
  // null.
  if (!found && HostInstance::Current()) found = Model::Current().Root();
  return found;
}

namespace {

// Answers which RGEs and annotations belong to a surface or an element. Each query makes a new
// list for its caller; a null output is E_INVALIDARG, and an object of the wrong kind is E_FAIL
// with the list left null.
class TTRSServices : public virtual KovBaseUnknown, public Host<KovITPSTTRSServices> {
 public:
  HRESULT Host_GetRGEsOfTTRS(KovITTRS* ttrs, int mode, KovIUnknownList** list, int) override {
    if (!list) return E_INVALIDARG;
    *list = nullptr;
    auto* t = dynamic_cast<TTRS*>(AsObject(ttrs));
    if (!t) return E_FAIL;
    // Mode 3 asks for AllRGEs, any other mode for GetRGEs.
    return Answer(mode == 3 ? t->AllRGEs() : t->GetRGEs(), list);
  }
  HRESULT Host_GetTTRSUsers(KovITTRS* ttrs, KovITPSList** users, int) override {
    if (!users) return E_INVALIDARG;
    *users = nullptr;
    auto* t = dynamic_cast<TTRS*>(AsObject(ttrs));
    if (!t) return E_FAIL;
    auto* made = new TPSList();
    if (!made) return E_OUTOFMEMORY;
    for (Annotation* annotation : AnnotationsUsing(t)) made->Append(annotation);
    *users = made;
    return S_OK;
  }
  HRESULT Host_GetRGEsOfElement(KovBaseUnknown* element, KovIUnknownList** list) override {
    if (!list) return E_INVALIDARG;
    *list = nullptr;
    KovBaseUnknown* object =
        element ? const_cast<KovBaseUnknown*>(element->IdentityObject()) : nullptr;
    // The narrow kinds are tested before the general one: an RGE answers itself, a TTRS all its
    // RGEs, and any other model object the RGEs that RGEsOn finds for it.
    if (auto* rge = dynamic_cast<RGE*>(object)) return Answer({rge}, list);
    if (auto* ttrs = dynamic_cast<TTRS*>(object)) return Answer(ttrs->AllRGEs(), list);
    auto* geometry = dynamic_cast<ModelObject*>(object);
    if (!geometry) return E_FAIL;
    return Answer(RGEsOn(geometry), list);
  }
  HRESULT Host_GetRGEsOfTTRSPath(KovBaseUnknown* element, int, KovIUnknownList** list, int,
                                 int) override {
    return Host_GetRGEsOfElement(element, list);
  }

 private:
  // Where there are no RGEs the caller still gets a list, empty, with S_OK; it has to look at the
  // count, not at the pointer.
  static HRESULT Answer(const std::vector<RGE*>& rges, KovIUnknownList** list) {
    auto* made = new UnknownList();
    if (!made) return E_OUTOFMEMORY;
    for (RGE* rge : rges) made->Append(static_cast<KovIRGE*>(rge));
    *list = made;
    return S_OK;
  }
};

class CreationServices : public virtual KovBaseUnknown, public Host<KovITPSCreationServices> {};

// The dimension a leader builder shows an annotation as: it follows the point it is given (no
// model object of its own).
class DimensionVisualisation : public virtual KovBaseUnknown,
                               public Host<KovIDrwDimDimension>,
                               public Host<KovITPSVisuUpdate> {};

// The annotation a link's 2D reference stands for (the annotation itself or its 2D one), or null.
Annotation* AnnotationOf(KovBaseUnknown* reference) {
  KovBaseUnknown* object = AsObject(reference);
  if (auto* annotation = dynamic_cast<Annotation*>(object)) return annotation;
  if (auto* drafting = dynamic_cast<DraftingAnnotation*>(object))
    return drafting->BelongingAnnotation();
  return nullptr;
}

// Which overload runs follows from the argument's static type. This one does not lead from a 2D
// annotation to the 3D one it belongs to; the one above does.
Annotation* AnnotationOf(KovITPS* annotation) {
  return dynamic_cast<Annotation*>(AsObject(annotation));
}
class UpdateServices : public virtual KovBaseUnknown, public Host<KovITPSUpdateServices> {};
class LeaderBuilder : public virtual KovBaseUnknown, public Host<KovITPSLeaderBuilder> {
 public:
  HRESULT Host_IsZOffsetNeeded(KovITPS*, KovITTRS*, const KovMathVector&, int,
                               unsigned char& needed) override {
    // Every call answers that the offset is needed; the other arguments are not looked at.
    needed = 1;
    return S_OK;
  }
  HRESULT Host_AddLeader(KovIDftAnnotation* annotation, const KovMathPoint2D& anchor,
                         int symbol) override {
    KovBaseUnknown* object = AsObject(annotation);
    auto* drafting = dynamic_cast<DraftingAnnotation*>(object);
    if (!drafting) {
      // The 2D interface may be answered through the 3D annotation it belongs to.
      if (auto* whole = dynamic_cast<Annotation*>(object)) drafting = whole->Drafting();
    }
    if (!drafting) return E_INVALIDARG;
    DraftingLeader* leader = drafting->AddLeader(anchor.GetX(), anchor.GetY());
    if (!leader) return E_FAIL;
    // The end symbol is kept as a property of the leader, where Host_AddLeaderAtLeaderPoint reads
    // it to copy it.
    leader->SetProperty(keys::Symbol, static_cast<long long>(symbol));
    return S_OK;
  }
  // A leader branched from a point of another: a new leader of the same annotation with that
  // leader's end symbol, ending at the anchor (one reference for the caller).
  HRESULT Host_AddLeaderAtLeaderPoint(KovIDftAnnotation* annotation, KovBaseUnknown* from, int,
                                      const KovMathPoint2D& anchor,
                                      KovBaseUnknown** made) override {
    if (!made) return E_INVALIDARG;
    *made = nullptr;
    auto* branch = dynamic_cast<DraftingLeader*>(AsObject(from));
    // The leader branched from decides the annotation through its owner; `annotation` only has to
    // be there.
    auto* drafting = branch ? dynamic_cast<DraftingAnnotation*>(branch->Owner()) : nullptr;
    if (!drafting || !annotation) return E_INVALIDARG;
    DraftingLeader* leader = drafting->AddLeader(anchor.GetX(), anchor.GetY());
    if (!leader) return E_FAIL;
    // A leader without the property passes none on, and the new one stays as AddLeader made it.
    if (branch->Has(keys::Symbol)) leader->SetProperty(keys::Symbol, branch->Integer(keys::Symbol));
    *made = static_cast<KovIDrwLeader*>(leader);
    (*made)->AddRef();
    return S_OK;
  }
  // The instance takes what the reference shows: type, text, representation and its ditto, the
  // comment and the instances' comment right; it remembers its reference and is no reference.
  HRESULT Host_InstantiateNoa(KovITPSNoaTemplate* reference,
                              KovITPSNoaTemplate* instance) override {
    // The template is a facet of the annotation: the annotation is its identity.
    KovVar<KovITPS> referenceTPS(reference), instanceTPS(instance);
    Annotation* from = AnnotationOf(referenceTPS.Get());
    Annotation* to = AnnotationOf(instanceTPS.Get());
    // An annotation cannot be an instance of itself: the two marks set below would turn the
    // reference into an instance of its own name.
    if (!from || !to || from == to) return E_INVALIDARG;
    // A property the reference lacks is not cleared on the instance, which keeps the value it has.
    for (const char* key : {keys::NoaType, keys::NoaText, keys::NoaRepresentation,
                            keys::NoaAssociative, keys::NoaInstCommentsEditable, keys::Comment})
      if (const PropertyValue* value = from->GetProperty(key)) to->SetProperty(key, *value);
    to->SetProperty(keys::NoaReference, false);
    // The reference is remembered by its name at this moment, not by a pointer.
    to->SetProperty(keys::NoaInstanceOf, from->Name());
    for (ModelObject* child : from->Children()) {
      // Of the children only the dittos are copied: each copy shows the same detail and takes over
      // scale and angle where they are set.
      auto* ditto = dynamic_cast<Ditto*>(child);
      if (!ditto) continue;
      auto* copy = new Ditto(ditto->Name(), ditto->ShownDetail());
      if (!copy) return E_OUTOFMEMORY;
      to->AddChild(copy);
      for (const char* key : {keys::Scale, keys::Angle})
        if (const PropertyValue* value = ditto->GetProperty(key)) copy->SetProperty(key, *value);
      // The parent holds the copy since AddChild, so the reference from `new` is dropped here;
      // kept, it would make the copy outlive its owner.
      copy->Release();
    }
    return S_OK;
  }
  // A view named after the element: its geometry's name.
  HRESULT Host_GetViewName(KovBaseUnknown*, KovIRGE* rge, KovUnicodeString& name) override {
    // `name` is written on success only: an RGE that reaches no geometry leaves the caller's text
    // as it was.
    auto* element = dynamic_cast<RGE*>(AsObject(rge));
    ModelObject* geometry = element ? element->Geometry() : nullptr;
    if (!geometry) return E_FAIL;
    name = KovUnicodeString(geometry->Name());
    return S_OK;
  }
  // A face, an edge, an axis, a thread (or the TTRS of one) can carry a dimension visualisation:
  // the TTRS standing for it is the leader end's reference.
  HRESULT Host_CanCreateDimensionVisu(KovPathElement* path, KovITPS* annotation, int,
                                      KovBaseUnknown** object) override {
    if (!object) return E_INVALIDARG;
    *object = nullptr;
    if (!path || !annotation || path->GetSize() == 0) return E_FAIL;
    // A pick at a point ends with its intersection: the element picked is just above it.
    int at = path->GetSize() - 1;
    // With a path of part, face and intersection, `at` starts at 2 and steps back to 1, the face.
    // The test for at > 0 keeps the index valid when the intersection is the only entry.
    if (at > 0 && dynamic_cast<KovGraphicElementIntersection*>((*path)[at])) --at;
    auto* leaf = dynamic_cast<ModelObject*>((*path)[at]);
    // A picked TTRS is answered as it is and gets a reference added for the caller; one made for a
    // geometry below is handed over with the reference it came with.
    if (auto* ttrs = dynamic_cast<TTRS*>(leaf)) {
      *object = static_cast<KovITTRS*>(ttrs);
      (*object)->AddRef();
      return S_OK;
    }
    // A null leaf fails all four casts too, so `leaf` can be used below.
    if (!dynamic_cast<Face*>(leaf) && !dynamic_cast<Edge*>(leaf) && !dynamic_cast<Axis*>(leaf) &&
        !dynamic_cast<Thread*>(leaf))
      return E_FAIL;
    TTRS* made = MakeTTRS("TTRS:" + leaf->Name(), {leaf});
    if (!made) return E_OUTOFMEMORY;
    *object = static_cast<KovITTRS*>(made);
    return S_OK;
  }
  HRESULT Host_CreateDimensionVisu(KovITPS* annotation, KovBaseUnknown*, KovIUnknownList*,
                                   KovBaseUnknown** visu, KovIDftLeader*) override {
    if (!visu) return E_INVALIDARG;
    *visu = nullptr;
    if (!annotation) return E_INVALIDARG;
    *visu = new DimensionVisualisation();
    return *visu ? S_OK : E_OUTOFMEMORY;
  }
  // Detached from its master, an annotation no longer follows another annotation: its position
  // and orientation links to one are cut (recorded), so none is its father; links to toleranced
  // surfaces stay.
  HRESULT Host_DetachAnnotation(KovIPyxDrawable* drawable) override {
    // The static_cast picks the overload that also accepts a 2D annotation, which leads to the 3D
    // one it belongs to.
    Annotation* annotation = AnnotationOf(static_cast<KovBaseUnknown*>(drawable));
    if (!annotation) return E_INVALIDARG;
    for (Annotation::LinkKind kind :
         {Annotation::LinkKind::Position, Annotation::LinkKind::Orientation})
      if (dynamic_cast<Annotation*>(annotation->LinkTarget(kind))) {
        annotation->SetLink(kind, nullptr);
        // The 2D annotation has a position link of its own; it is cleared along with the 3D one so
        // that the two agree.
        if (kind == Annotation::LinkKind::Position && annotation->Drafting())
          annotation->Drafting()->SetPositionLink(nullptr);
      }
    return S_OK;
  }
  // Untying a leader's end forgets its extremity information; a reset forgets its second link.
  HRESULT Host_RemoveLeaderLink(KovBaseUnknown* leader) override {
    auto* drafting = dynamic_cast<DraftingLeader*>(AsObject(leader));
    if (!drafting) return E_INVALIDARG;
    drafting->UntieEnd();
    return S_OK;
  }
  HRESULT Host_ResetLeaderLink(KovBaseUnknown* leader) override {
    auto* drafting = dynamic_cast<DraftingLeader*>(AsObject(leader));
    if (!drafting) return E_INVALIDARG;
    drafting->UntieSecondLink();
    return S_OK;
  }
  // The symbol is an empty bag: what it draws does not matter to the stand-in.
  HRESULT Host_BuildBaseSurfaceSymbol(KovITPS* annotation, KovRep** rep, int) override {
    if (!rep) return E_INVALIDARG;
    *rep = nullptr;
    if (!annotation) return E_INVALIDARG;
    *rep = new Kov3DBagRep();
    return *rep ? S_OK : E_OUTOFMEMORY;
  }
};
class PositionLinkServices : public virtual KovBaseUnknown,
                             public Host<KovITPSPositionLinkServices> {
 public:
  // A link to another annotation is recorded on the annotation; a position link groups both.
  // A link to a toleranced surface (the context) names the surface.
  HRESULT Host_CreateAssociativePosition(KovITPS* annotation, int, int, int,
                                         KovIDrwMarkupable* reference,
                                         KovITPSMarkupableContext* context, int& linkKind, int&,
                                         unsigned char) override {
    Annotation* linked = AnnotationOf(annotation);
    if (!linked) return E_INVALIDARG;
    Annotation* to = AnnotationOf(reference);
    // The 2D reference goes first; the context counts only if the reference leads to no
    // annotation.
    if (!to && context) {
      auto* surface = dynamic_cast<ModelObject*>(AsObject(context));
      if (!surface) return E_INVALIDARG;
      // Kind 1 is a position link, any other value an orientation link, for surfaces and
      // annotations alike.
      linked->SetLink(
          linkKind == 1 ? Annotation::LinkKind::Position : Annotation::LinkKind::Orientation,
          surface);
      return S_OK;
    }
    // Nothing to link to, or a link to itself, is answered with S_OK and changes nothing.
    if (!to || to == linked) return S_OK;
    if (linkKind == 1) {
      linked->SetLink(Annotation::LinkKind::Position, to);
      JoinGroup(to, linked);
    } else {
      linked->SetLink(Annotation::LinkKind::Orientation, to);
    }
    return S_OK;
  }
  HRESULT Host_GetLinkedAnnotations(KovITPS* annotation,
                                    KovListValKovBaseUnknown_var& linked) override {
    Annotation* holder = AnnotationOf(annotation);
    if (!holder) return E_INVALIDARG;
    // The entries added are the leaders of the 2D annotation. They go to what `linked` already
    // holds, which is not cleared; an annotation without a 2D side adds nothing and still answers
    // S_OK.
    if (DraftingAnnotation* drafting = holder->Drafting())
      for (DraftingLeader* leader : drafting->Leaders())
        linked.Append(KovBaseUnknown_var(static_cast<ModelObject*>(leader)));
    return S_OK;
  }
  // A leader's link to a reference (the 3D one, else the 2D one, else none: the end is held where
  // it is) is kept on the leader, its end at the point given; without a leader nothing is linked.
  HRESULT Host_CreateLinkToReference(KovITPS* annotation, KovMathPoint2D* at, int,
                                     KovIDrwMarkupable* markupable,
                                     KovITPSMarkupableContext* context, KovBaseUnknown* leader,
                                     int kind, unsigned char) override {
    if (!AnnotationOf(annotation)) return E_INVALIDARG;
    auto* drafting = dynamic_cast<DraftingLeader*>(AsObject(leader));
    if (!drafting) return S_OK;
    KovBaseUnknown* reference =
        context ? static_cast<KovBaseUnknown*>(context) : static_cast<KovBaseUnknown*>(markupable);
    return drafting->LinkToReference(reference, kind, at);
  }
  HRESULT Host_GetGroupLinks(KovITPSList* members, KovITPSList** links) override {
    if (!links) return E_INVALIDARG;
    *links = nullptr;
    if (!members) return E_INVALIDARG;
    // The members are collected first, as each one is then compared with the others. A member is
    // answered when its PositionedOn text is the name of another listed member: with A, B
    // positioned on A, and C positioned on an unlisted D, the list holds B.
    std::vector<Annotation*> listed;
    int count = 0;
    members->GetCount(&count);
    for (int i = 0; i < count; ++i) {
      KovVar<KovITPS> item;
      members->GetItem(i, item.Out());
      if (Annotation* member = AnnotationOf(item.Get())) listed.push_back(member);
    }
    auto* found = new TPSList();
    if (!found) return E_OUTOFMEMORY;
    for (Annotation* member : listed) {
      const std::string on = member->Text(keys::PositionedOn);
      for (Annotation* other : listed)
        if (other != member && other->Name() == on) {
          found->Append(member);
          // One match is enough; without the break a member would be listed once for each other
          // member of that name.
          break;
        }
    }
    *links = found;
    return S_OK;
  }
  HRESULT Host_SetGroupMaster(KovITPS* annotation, KovITPS* master) override {
    Annotation* member = AnnotationOf(annotation);
    Annotation* leader = AnnotationOf(master);
    ModelObject* group = GroupOf(member);
    if (!group || !leader) return E_FAIL;
    // The group changed is that of `annotation`; it keeps its master as a name, not as a pointer.
    group->SetProperty(keys::Master, leader->Name());
    return S_OK;
  }
  HRESULT Host_InsertInGroup(KovITPS* first, KovITPS* annotation, int&, KovITPS* following,
                             int) override {
    Annotation* member = AnnotationOf(annotation);
    Annotation* head = AnnotationOf(first);
    // The last test is needed because two annotations outside any group have equal, null groups
    // and would pass the comparison.
    if (!member || !head || GroupOf(member) != GroupOf(head) || !GroupOf(member)) return E_FAIL;
    Annotation* next = AnnotationOf(following);
    if (!next) {
      // Just after the first member: before the one that follows it once the annotation is out.
      std::vector<Annotation*> others;
      // With the members H, X, Y, M and M to go behind H, the others are H, X, Y, and `next`
      // becomes X. Leaving M out first matters when it already follows H, as `next` would then be
      // M itself. If H is the last of the others, `next` stays null.
      for (Annotation* m : GroupMembers(GroupOf(head)))
        if (m != member) others.push_back(m);
      for (std::size_t i = 0; i + 1 < others.size(); ++i)
        if (others[i] == head) next = others[i + 1];
    }
    MoveInGroup(member, next);
    return S_OK;
  }
};

// Answers one fixed level for every annotation that is not null; nothing is read from the model.
class VersioningServices : public virtual KovBaseUnknown, public Host<KovITTRSVersioningServices> {
 public:
  HRESULT Host_GetVersionLevel(KovITPS* annotation, int& level) override {
    if (!annotation) return E_INVALIDARG;
    level = 63500;
    return S_OK;
  }
};

// Highlighting here means membership of the editor's highlighted set. Surfaces and objects each
// have a pair of methods to add and remove them; the two geometry methods add the geometry behind
// a surface or an RGE, which Host_UnhighlightTTRS does not take out, as it removes the TTRS object
// alone.
class ContextServices : public virtual KovBaseUnknown, public Host<KovITPSContextServices> {
 public:
  HRESULT Host_GetTransformation(KovMathTransformation& transformation) override {
    transformation = KovMathTransformation();
    return S_OK;
  }
  // A highlighted TTRS goes to the editor's highlighted set.
  HRESULT Host_HighlightTTRS(KovITTRS* ttrs, KovFrmEditor* editor) override {
    if (!ttrs) return E_INVALIDARG;
    // A null editor stands for the current one; E_FAIL tells that there is none either.
    if (!editor) editor = KovFrmEditor::GetCurrentEditor();
    if (!editor) return E_FAIL;
    editor->GetHSO()->AddElement(AsObject(ttrs));
    return S_OK;
  }
  // The curve's TTRS goes below the curve; the curve runs through the TTRS it was built from.
  HRESULT Host_AttachCurveTTRS(KovBaseUnknown* geometry, KovITTRS* curveTTRS,
                               KovITTRS* from) override {
    auto* curve = dynamic_cast<Curve*>(AsObject(geometry));
    auto* own = dynamic_cast<TTRS*>(AsObject(curveTTRS));
    auto* source = dynamic_cast<TTRS*>(AsObject(from));
    if (!curve || !own || !source) return E_INVALIDARG;
    // The test keeps a repeated call from adding the TTRS to the curve a second time.
    if (own->Owner() != curve) curve->AddChild(own);
    curve->SetSource({source});
    return S_OK;
  }
  HRESULT Host_UnhighlightTTRS(KovITTRS* ttrs, KovFrmEditor* editor) override {
    if (!ttrs) return E_INVALIDARG;
    if (!editor) editor = KovFrmEditor::GetCurrentEditor();
    if (!editor) return E_FAIL;
    editor->GetHSO()->RemoveElement(AsObject(ttrs));
    return S_OK;
  }
  // The object goes to the highlighted set, where a command started next finds what was last
  // highlighted.
  HRESULT Host_HighlightObject(IUnknown* object, int) override {
    auto* element = dynamic_cast<KovBaseUnknown*>(object);
    KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
    if (!element || !editor) return E_FAIL;
    editor->GetHSO()->AddElement(element);
    return S_OK;
  }
  HRESULT Host_UnhighlightObject(IUnknown* object, int) override {
    auto* element = dynamic_cast<KovBaseUnknown*>(object);
    KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
    if (!element || !editor) return E_FAIL;
    editor->GetHSO()->RemoveElement(element);
    return S_OK;
  }
  // What a dimension of the TTRS measures: the geometry of its reference elements.
  HRESULT Host_GetDimensionElements(KovITTRS* ttrs, KovIUnknownList** elements, KovFrmEditor*,
                                    KovBaseUnknown** feature) override {
    if (!elements || !feature) return E_INVALIDARG;
    *elements = nullptr;
    *feature = nullptr;
    auto* surface = dynamic_cast<TTRS*>(AsObject(ttrs));
    if (!surface) return E_FAIL;
    auto* list = new UnknownList();
    if (!list) return E_OUTOFMEMORY;
    // An RGE without geometry is left out, so the list can be shorter than the RGEs, or empty,
    // with S_OK. `feature` is the surface itself, with a reference for the caller.
    for (RGE* rge : surface->GetRGEs())
      if (ModelObject* geometry = rge->Geometry()) list->Append(geometry);
    *elements = list;
    *feature = surface;
    surface->AddRef();
    return S_OK;
  }
  // The element's path runs from its root down its owners.
  HRESULT Host_BuildElementPath(KovBaseUnknown* element, KovFrmEditor*,
                                KovPathElement** path) override {
    return Host_GetElementPath(element, path);
  }
  HRESULT Host_GetElementPath(KovBaseUnknown* element, KovPathElement** path) override {
    if (!path) return E_INVALIDARG;
    *path = nullptr;
    auto* object = dynamic_cast<ModelObject*>(
        element ? const_cast<KovBaseUnknown*>(element->IdentityObject()) : nullptr);
    if (!object) return E_FAIL;
    std::vector<ModelObject*> chain;
    // Going up the owners and inserting at the front gives a path from the root: a face in a body
    // in a part becomes part, body, face.
    for (ModelObject* o = object; o; o = o->Owner()) chain.insert(chain.begin(), o);
    *path = Model::NewPath(chain);
    return *path ? S_OK : E_FAIL;
  }
  // What a surface or an element reaches goes to the editor's highlighted set.
  HRESULT Host_HighlightTTRSGeometry(KovITTRS* ttrs, KovFrmEditor* editor) override {
    auto* t = dynamic_cast<TTRS*>(AsObject(ttrs));
    if (!t) return E_INVALIDARG;
    if (!editor) editor = KovFrmEditor::GetCurrentEditor();
    if (!editor) return E_FAIL;
    // Where no RGE reaches a geometry nothing is added and the answer is still S_OK, while
    // Host_HighlightRGEGeometry tells that case with S_FALSE.
    for (RGE* rge : t->AllRGEs())
      if (ModelObject* geometry = rge->Geometry()) editor->GetHSO()->AddElement(geometry);
    return S_OK;
  }
  HRESULT Host_HighlightRGEGeometry(KovIRGE* rge, KovFrmEditor* editor) override {
    auto* r = dynamic_cast<RGE*>(AsObject(rge));
    if (!r) return E_INVALIDARG;
    if (!editor) editor = KovFrmEditor::GetCurrentEditor();
    if (!editor) return E_FAIL;
    ModelObject* geometry = r->Geometry();
    if (!geometry) return S_FALSE;
    editor->GetHSO()->AddElement(geometry);
    return S_OK;
  }
  // The product is the part the editor works in (the leaf of its UI-active path, a placed part
  // standing for the part it places), else the model's root.
  HRESULT Host_GetTTRSFactory(KovFrmEditor* editor, int, KovITTRSFactory** ttrsFactory,
                              KovIRGEFactory** rgeFactory, KovBaseUnknown** product,
                              int&) override {
    if (!ttrsFactory || !rgeFactory || !product) return E_INVALIDARG;
    *product = nullptr;
    ModelObject* part = EditorContextObject(editor);
    // `product` is filled only after the factories are made, so it stays null on failure.
    if (!part || !MakeTTRSFactories(part, ttrsFactory, rgeFactory)) return E_FAIL;
    *product = part;
    part->AddRef();
    return S_OK;
  }
};

class AnnotationServices : public virtual KovBaseUnknown, public Host<KovIPyxAnnotationServices> {
 public:
  int Host_CheckGeometricElement(KovBaseUnknown* element) override {
    KovBaseUnknown* object = AsObject(element);
    return dynamic_cast<Face*>(object) || dynamic_cast<LineSegment*>(object) ||
                   dynamic_cast<Axis*>(object) || dynamic_cast<ReferencePlane*>(object)
               ? 1
               : 0;
  }
};

// Finds the object and the annotation set a command works in. The two set queries differ in what
// they create: the active set is made only when asked for and comes with a view, the working set
// is made whenever there is none, without a view.
class SetServices : public virtual KovBaseUnknown, public Host<KovIPyxSetServices> {
 public:
  // The context is the object the editor works in (EditorContextObject).
  HRESULT Host_GetCurrentSet(KovBaseUnknown** context, KovFrmEditor* editor) override {
    if (!context) return E_INVALIDARG;
    *context = nullptr;
    ModelObject* found = EditorContextObject(editor);
    if (!found) return E_FAIL;
    *context = found;
    found->AddRef();
    return S_OK;
  }
  HRESULT Host_GetActiveSet(KovBaseUnknown* context, int create, KovIPyxSet** set, void*) override {
    if (!set) return E_INVALIDARG;
    // A context that is no model object becomes null here, so no set is found or made, and HandOut
    // is given null.
    return HandOut(FindOrCreateAnnotationSet(dynamic_cast<ModelObject*>(context), create != 0),
                   set);
  }
  HRESULT Host_GetPartToUpdate(KovIPrtPart** part) override {
    if (!part) return E_INVALIDARG;
    *part = nullptr;
    // `context` owns the reference Host_GetCurrentSet gives and drops it on return, so the part
    // handed out needs one of its own.
    KovBaseUnknown_var context;
    if (FAILED(Host_GetCurrentSet(context.Out(), nullptr))) return E_FAIL;
    auto* found = dynamic_cast<Part*>(context.Get());
    if (!found) return E_FAIL;
    *part = found;
    found->AddRef();
    return S_OK;
  }
  HRESULT Host_GetWorkingSet(KovBaseUnknown* context, int, KovIPyxSet** set,
                             unsigned char& created) override {
    created = 0;
    if (!set) return E_INVALIDARG;
    *set = nullptr;
    bool made = false;
    AnnotationSet* found = WorkingSetOf(dynamic_cast<ModelObject*>(context), true, &made);
    if (!found) return E_FAIL;
    // 1 only if this call made the set; a set that was already there leaves 0.
    created = made ? 1 : 0;
    return HandOut(found, set);
  }
  HRESULT Host_SetDimensionCreationMode(int mode) override {
    // The mode is stored on a set already there; none is made for it, and without one the answer
    // is E_FAIL.
    AnnotationSet* set = FindOrCreateAnnotationSet(EditorContextObject(nullptr), false);
    if (!set) return E_FAIL;
    set->SetProperty(keys::DimensionCreationMode, static_cast<long long>(mode));
    return S_OK;
  }
};

// One mechanism for the editor's setting controllers: each reads its named settings from the
// setting repository of its own name; booleans are read as one byte; a setting that cannot be
// read leaves the caller's preset and answers E_FAIL.
template <class T>
HRESULT ReadNamed(const char* repository, const char* name, T& value) {
  KovSettingRepository* repo = KovSettingRepository::GetRepository(repository);
  // Exactly one value has to be read; a missing repository or any other count answers E_FAIL.
  return repo && repo->ReadSetting(name, &value, 1) == 1 ? S_OK : E_FAIL;
}

class InfraSettingController : public virtual KovBaseUnknown,
                               public Host<KovITPSEditorUIPyxInfraSettingAtt> {
 public:
  // The same name registers the controller and selects its repository, so changing it moves both.
  static constexpr const char* kName = "KovTPSEditorUIPyxInfraSettingCtrl";
  HRESULT Host_GetMouseTrackingModifier(unsigned char& value) override {
    return ReadNamed(kName, "MouseTrackingModifier", value);
  }
  HRESULT Host_GetKeepTTRSList(unsigned char& value) override {
    return ReadNamed(kName, "KeepTTRSList", value);
  }
  HRESULT Host_GetLeaderOrientationLink(unsigned char& value) override {
    return ReadNamed(kName, "LeaderOrientationLink", value);
  }
};

class SettingController : public virtual KovBaseUnknown, public Host<KovITPSEditorUIPyxSettingAtt> {
 public:
  static constexpr const char* kName = "KovTPSEditorUIPyxSettingCtrl";
  HRESULT Host_GetBoolAttribute(const char* name, unsigned char& value) override {
    // ReadSetting is given a string in both cases: a null name becomes an empty one.
    return ReadNamed(kName, name ? name : "", value);
  }
  HRESULT Host_GetDoubleAttribute(const char* name, double& value) override {
    return ReadNamed(kName, name ? name : "", value);
  }
  HRESULT Host_GetCaptureListNormalized(unsigned char& value) override {
    return ReadNamed(kName, "CaptureListNormalized", value);
  }
  HRESULT Host_GetSemanticCreation(unsigned char& value) override {
    return ReadNamed(kName, "SemanticCreation", value);
  }
  HRESULT Host_GetNonSemanticAllowed(unsigned char& value) override {
    return ReadNamed(kName, "NonSemanticAllowed", value);
  }
  // Read as an int, unlike the one-byte settings around it.
  HRESULT Host_GetDimCircle(int& value) override { return ReadNamed(kName, "DimCircle", value); }
  HRESULT Host_GetGeneralToleranceSwitch(unsigned char& value) override {
    return ReadNamed(kName, "GeneralToleranceSwitch", value);
  }
  HRESULT Host_GetGeneralToleranceIndex(unsigned char& value) override {
    return ReadNamed(kName, "GeneralToleranceIndex", value);
  }
  HRESULT Host_GetGeneralToleranceIndexType2(unsigned char& value) override {
    return ReadNamed(kName, "GeneralToleranceIndexType2", value);
  }
};

class ViewModelServices : public virtual KovBaseUnknown, public Host<KovITPSViewModelServices> {
 public:
  static constexpr const char* kName = "KovTPSViewModelServices";
  HRESULT Host_IsViewLocked(KovITPSView* view, unsigned char& locked) override {
    auto* v = dynamic_cast<View*>(AsObject(view));
    if (!v) return E_INVALIDARG;
    locked = v->IsLocked() ? 1 : 0;
    return S_OK;
  }
  HRESULT Host_CreateProjectedView(KovITPSView* mother, int code, KovITPSView** made,
                                   KovIPyxSet* set, int) override {
    // `made` is cleared before the arguments are judged, so a refusal leaves the caller with null;
    // the test covers a null `made`, which is refused below.
    if (made) *made = nullptr;
    auto* from = dynamic_cast<View*>(AsObject(mother));
    auto* owner = dynamic_cast<AnnotationSet*>(AsObject(set));
    if (!from || !owner || !made) return E_INVALIDARG;
    const KovMathPlane& plane = from->GetPlane();
    const KovMathVector u(plane.GetFirstDirection());
    const KovMathVector v(plane.GetSecondDirection());
    const KovMathVector n(plane.GetNormal());
    struct Projection {
      int code;
      const char* name;
      KovMathVector first;
      KovMathVector second;
    };
    // The rows are built from the mother's axes so that the new normal, first ^ second, points to
    // the side shown. For a mother with u (1, 0, 0), v (0, 0, 1) and n (0, -1, 0), the top row has
    // first (1, 0, 0) and second (0, 1, 0): its normal is (0, 0, 1), the mother's v. The right
    // row's normal is u and the left row's is -u.
    const Projection projections[] = {{4, "Top View.", u, n * -1.0},
                                      {5, "Bottom View.", u, n},
                                      {3, "Right View.", n * -1.0, v},
                                      {2, "Left View.", n, v},
                                      {6, "Rear View.", u * -1.0, v}};
    const Projection* chosen = nullptr;
    for (const Projection& p : projections)
      if (p.code == code) chosen = &p;
    // An unknown code ends here, before the set is changed.
    if (!chosen) return E_INVALIDARG;
    // The number follows from the views of that type in the set: with two of code 4 there, the new
    // one is "Top View.3". The code is also the type given to the new view, which is what lets the
    // next call count it.
    int sameType = 0;
    for (View* existing : owner->GetViews())
      if (existing->GetViewType() == code) ++sameType;
    // The new plane shares the mother's origin; only the directions differ.
    auto* view = AddNew<View>(owner, chosen->name + std::to_string(sameType + 1),
                              KovMathPlane(plane.GetOrigin(), chosen->first, chosen->second), code);
    if (!view) return E_FAIL;
    *made = view;
    // The set keeps the view it was added to; this further reference is the caller's.
    view->AddRef();
    return S_OK;
  }
};

// "KovTPSJournalingTools": every call is journaled by its host form; the record of a toleranced
// surface is its model name, so a script can find it again.
class JournalingTools : public virtual KovBaseUnknown, public Host<KovITPSJournalingTools> {
 public:
  static constexpr const char* kName = "KovTPSJournalingTools";
  HRESULT Host_GetTTRSRecord(KovITTRS* ttrs, KovString& record) override {
    auto* object = dynamic_cast<ModelObject*>(AsObject(ttrs));
    // The record is written in both cases; what is no model object gets an empty one and E_FAIL.
    record = object ? KovString(object->Name().c_str()) : KovString("");
    return object ? S_OK : E_FAIL;
  }
};

// "UpdateTTRS" is recorded only: the stand-in's TTRS follow their components at once.
class TTRSUpdateServices : public virtual KovBaseUnknown, public Host<KovITPSTTRSUpdateServices> {};

// The classes are local to this file; a component constant or, further down, a name is how other
// code gets one.
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_TTRSServices, TTRSServices)
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_TTRSUpdate, TTRSUpdateServices)
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_Held15, CreationServices)
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_UpdateServices, UpdateServices)
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_ContextServices, ContextServices)
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_LeaderBuilder, LeaderBuilder)
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_PositionLinkServices, PositionLinkServices)
KOV_NUMBERED_COMPONENT(Pyx, KovPyxComponent_SetServices, SetServices)
KOV_NUMBERED_COMPONENT(Pyx, KovPyxComponent_AnnotationServices, AnnotationServices)

KOV_NAMED_COMPONENT(InfraSettingController::kName, InfraSettingController)
KOV_NAMED_COMPONENT(SettingController::kName, SettingController)
KOV_NAMED_COMPONENT(ViewModelServices::kName, ViewModelServices)
KOV_NAMED_COMPONENT(JournalingTools::kName, JournalingTools)

}  // namespace
}  // namespace kovhost

HRESULT CreateKovITTRSVersionningServices(KovITTRSVersioningServices** services) {
  // VersioningServices is in neither table above; this function makes one, and its reference goes
  // to the caller.
  if (!services) return E_INVALIDARG;
  *services = new kovhost::VersioningServices();
  return *services ? S_OK : E_OUTOFMEMORY;
}
