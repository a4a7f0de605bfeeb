// Annotations as composite objects: the 3D feature and its 2D drafting representation.
#include "KovAnnotation.h"

#include <cmath>

#include "KovAnnotationKinds.h"
#include "KovAnnotationOwner.h"
#include "KovAnnotationSender.h"
#include "KovAnnotationSet.h"
#include "KovDescribe.h"
#include "KovDimensionMeasure.h"
#include "KovError.h"
#include "KovHostLoop.h"
#include "KovITPSNotifier.h"
#include "KovITPSSet.h"
#include "KovITPSView.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace kovhost {

// Builds each annotation from two objects that answer as one: a 3D annotation lying in a view, and
// a 2D representation that is its child and is found by the name kept in the annotation's drafting
// property. Interface queries pass from either side to the other, and QueryOwnInterface ends the
// exchange so that it cannot loop. Changes of the 2D side reach NoteModified, which posts one
// notice for a burst of changes. Annotations find their view and set by walking up their owners,
// so these answers depend on where the annotation lies. Assigning toleranced surfaces also updates
// each surface's list of annotations using it.
KOV_IMPLEMENT_CLASS(DraftingAnnotation, ModelObject)
KOV_IMPLEMENT_CLASS(Annotation, ModelObject)
KOV_IMPLEMENT_CLASS(AnnotationOwner, KovBaseUnknown)

// ---- the 2D representation ------------------------------------------------------------------

DraftingAnnotation::DraftingAnnotation(const std::string& name, double x, double y,
                                       const AnnotationKind* madeFor)
    : ModelObject("drafting", name), _madeFor(madeFor) {
  SetProperty(keys::X, x);
  SetProperty(keys::Y, y);
}

// Being a child is not enough: the annotation's drafting property must name this very object.
// During Host_SetDftAnnotation the answer is therefore still null between AddChild and the setting
// of that property.
Annotation* DraftingAnnotation::OwningAnnotation() const {
  auto* annotation = dynamic_cast<Annotation*>(Owner());
  return annotation && annotation->Drafting() == this ? annotation : nullptr;
}

// The link set by BelongTo counts only while the representation has no owner. Once it lies under
// something that does not take it as its representation, the old link is ignored.
Annotation* DraftingAnnotation::BelongingAnnotation() const {
  if (Annotation* annotation = OwningAnnotation()) return annotation;
  if (Owner()) return nullptr;
  return dynamic_cast<Annotation*>(_belongsTo.Get());
}

// Both sides give the annotation's identity, even when the representation is detached, so
// comparing identities treats them as one object.
const KovBaseUnknown* DraftingAnnotation::IdentityObject() const {
  if (Annotation* annotation = BelongingAnnotation()) return annotation->IdentityObject();
  return ModelObject::IdentityObject();
}

void DraftingAnnotation::BelongTo(Annotation* annotation) {
  _belongsTo = static_cast<ModelObject*>(annotation);
}

// A detached representation still reports to the annotation it belonged to; NoteModified decides
// whether anybody is to be told.
void DraftingAnnotation::Changed() {
  if (Annotation* annotation = BelongingAnnotation()) annotation->NoteModified();
}

HRESULT DraftingAnnotation::QueryKindInterface(const IID& iid, void** out) {
  // Before it belongs to an annotation, it is of the kind it was made for.
  Annotation* owner = BelongingAnnotation();
  return QueryKindTable(owner ? owner->KindRow() : _madeFor, KindSide::Representation, iid, *this,
                        out);
}

// Asks the base class directly, without turning to the annotation. Annotation calls this one,
// because QueryInterface on an attached representation would send the query back to it without
// end.
HRESULT DraftingAnnotation::QueryOwnInterface(const IID& iid, void** out) {
  return ModelObject::QueryInterface(iid, out);
}

HRESULT DraftingAnnotation::QueryInterface(const IID& iid, void** out) {
  // One object: identity, removed interfaces and the 3D family are the annotation's.
  if (Annotation* annotation = OwningAnnotation()) return annotation->QueryInterface(iid, out);
  // From here on the object is not an annotation's current representation: it is either detached
  // from one or was never given to one.
  Annotation* former = BelongingAnnotation();
  // Not yet given to an annotation, it is what it was made for.
  if (!former) return QueryOwnInterface(iid, out);
  // Detached, it is still that annotation's: its own interfaces first, then the annotation's.
  if (out) *out = nullptr;
  // Tested before the object's own interfaces, since a detached representation would otherwise
  // still answer an interface that was removed from its annotation.
  if (former->IsInterfaceRemoved(iid)) return E_NOINTERFACE;
  HRESULT hr = QueryOwnInterface(iid, out);
  if (SUCCEEDED(hr)) return hr;
  // This cannot come back here: the annotation asks only its current representation, and that one
  // through QueryOwnInterface.
  return former->QueryInterface(iid, out);
}

HRESULT DraftingAnnotation::Host_GetPosition(double& x, double& y) {
  x = Double(keys::X);
  y = Double(keys::Y);
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetPosition(double x, double y) {
  SetProperty(keys::X, x);
  SetProperty(keys::Y, y);
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetPosition(const KovMathPoint2D& point, int mode) {
  // Only mode 0 with finite coordinates is taken; NaN, an infinity or another mode leaves the
  // stored position as it was.
  if (mode != 0 || !std::isfinite(point.GetX()) || !std::isfinite(point.GetY()))
    return E_INVALIDARG;
  return Host_SetPosition(point.GetX(), point.GetY());
}

HRESULT DraftingAnnotation::Host_Move(double dx, double dy) {
  // The offsets are added to the stored position: from (10, 5), a move by (2, -1) gives (12, 4).
  return Host_SetPosition(Double(keys::X) + dx, Double(keys::Y) + dy);
}

HRESULT DraftingAnnotation::Host_GetAngle(double& degrees) {
  degrees = Double(keys::Angle);
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetAngle(double degrees) {
  SetProperty(keys::Angle, degrees);
  return S_OK;
}

std::string DraftingAnnotation::DumpDetails() const {
  std::string out = " position=(" + Num(Double(keys::X)) + ", " + Num(Double(keys::Y)) + ")";
  // The position is already written in front, so its two properties are left out of the rest.
  for (auto& [key, value] : Properties())
    if (key != keys::X && key != keys::Y) out += " " + key + "=" + DescribeProperty(value);
  return out;
}

// ---- the annotation -------------------------------------------------------------------------

Annotation::Annotation(const std::string& kind, const std::string& name,
                       const std::string& lateType, const IID* typeId, const IID* subTypeId)
    : ModelObject(kind, name, lateType), _kindRow(FindAnnotationKind(kind)) {
  // The identifiers are copied, so the caller's need not outlive the constructor; the flags tell
  // an absent identifier from one whose value is all zero.
  if (typeId) {
    _typeId = *typeId;
    _hasType = true;
  }
  if (subTypeId) {
    _subTypeId = *subTypeId;
    _hasSubType = true;
  }
}

HRESULT Annotation::QueryKindInterface(const IID& iid, void** out) {
  HRESULT hr = QueryKindTable(_kindRow, KindSide::Annotation, iid, *this, out);
  // The annotation's side of the kind table answers first. Its result is final on S_OK, and also
  // when the interface is not one that kinds add to the 2D representation.
  if (hr == S_OK || !IsKindInterface(iid, KindSide::Representation)) return hr;
  // What a kind adds to the 2D representation is the 2D representation's answer; before it has
  // one, the annotation answers for its kind (a new datum is a datum feature from the start).
  if (DraftingAnnotation* drafting = Drafting()) return drafting->QueryOwnInterface(iid, out);
  return QueryKindTable(_kindRow, KindSide::Representation, iid, *this, out);
}

HRESULT Annotation::QueryInterface(const IID& iid, void** out) {
  HRESULT hr = ModelObject::QueryInterface(iid, out);
  // Kinds decide their interfaces on both sides (QueryKindInterface).
  if (SUCCEEDED(hr) || !out || IsKindInterface(iid)) return hr;
  DraftingAnnotation* drafting = Drafting();
  // A removed interface must stay removed for the whole object, so the representation is not asked
  // for it.
  if (!drafting || IsInterfaceRemoved(iid)) return hr;
  return drafting->QueryOwnInterface(iid, out);
}

// A null pointer clears the flag and zeroes the stored copy, so no earlier identifier is left
// behind.
void Annotation::SetKindIdentifiers(const IID* typeId, const IID* subTypeId) {
  _hasType = typeId != nullptr;
  _hasSubType = subTypeId != nullptr;
  _typeId = typeId ? *typeId : IID{};
  _subTypeId = subTypeId ? *subTypeId : IID{};
}

ModelObject* Annotation::Representation2D() const {
  return Drafting();
}

// The link is a name and not a pointer, so the child's name and the property must change together.
// Null when the property is missing, no child has that name, or the child is of another class.
DraftingAnnotation* Annotation::Drafting() const {
  const std::string* name = Find<std::string>(keys::Drafting);
  return name ? dynamic_cast<DraftingAnnotation*>(FindChild(*name)) : nullptr;
}

// The nearest view above the annotation, not counted as a reference; null while the annotation
// lies outside any view.
View* Annotation::GetOwningView() const {
  for (ModelObject* o = Owner(); o; o = o->Owner())
    if (auto* view = dynamic_cast<View*>(o)) return view;
  return nullptr;
}

HRESULT Annotation::Host_GetSet(KovITPSSet** set) {
  if (!set) return E_INVALIDARG;
  *set = nullptr;
  for (ModelObject* o = Owner(); o; o = o->Owner())
    if (auto* s = dynamic_cast<AnnotationSet*>(o)) {
      *set = s;
      // The caller gets a reference of its own to release. Without a set above, the answer is
      // E_FAIL and null.
      s->AddRef();
      return S_OK;
    }
  return E_FAIL;
}

// Names that no view of the set holds are passed over. With no names or no set the caller still
// gets a list, an empty one, and S_OK.
HRESULT Annotation::Host_GetLinkedAnnotations(KovITPSList** list) {
  if (!list) return E_INVALIDARG;
  *list = nullptr;
  auto* linked = new TPSList();
  if (!linked) return E_OUTOFMEMORY;
  const std::string names = Text(keys::Linked);
  AnnotationSet* set = nullptr;
  for (ModelObject* o = Owner(); o && !set; o = o->Owner()) set = dynamic_cast<AnnotationSet*>(o);
  if (!names.empty() && set) {
    std::vector<std::string> wanted;
    // Splits at commas: "A,B" gives "A" from 0 to 1, then "B" from 2 to 3, and stops at start 4.
    // Because of the <= a trailing comma gives one more, empty name.
    for (std::size_t start = 0; start <= names.size();) {
      std::size_t end = names.find(',', start);
      if (end == std::string::npos) end = names.size();
      wanted.push_back(names.substr(start, end - start));
      start = end + 1;
    }
    // Linked annotations lie in the views of the set.
    for (const std::string& name : wanted)
      for (ModelObject* view : set->Children())
        if (auto* annotation = dynamic_cast<Annotation*>(view->FindChild(name))) {
          // The first view holding the name wins, and the break keeps it to one entry per name
          // even when two views use the same one.
          linked->Append(annotation);
          break;
        }
  }
  *list = linked;
  return S_OK;
}

HRESULT Annotation::Host_GetTTRS(KovITTRSList** list) {
  if (!list) return E_INVALIDARG;
  auto* copy = new TTRSList();
  if (!copy) return E_OUTOFMEMORY;
  // The caller gets a new list, so adding to it or emptying it does not change the annotation;
  // that takes Host_SetTTRS.
  for (auto& t : _ttrs) copy->Append(t.Get());
  *list = copy;
  return S_OK;
}

// A recorded change: the old surfaces are copied before the assignment, for undo. Both steps call
// AssignTTRS and not this method, so that replaying them records nothing new, and they hold the
// annotation so that it is still there when they run.
void Annotation::SetTTRSItems(std::vector<KovVar<TTRS>> items) {
  KovVar<Annotation> self(this);
  std::vector<KovVar<TTRS>> before = _ttrs;
  AssignTTRS(items);
  RecordChange({"set ttrs", [self, before] { self->AssignTTRS(before); },
                [self, items] { self->AssignTTRS(items); }});
}

// Every assignment goes through here so that each TTRS knows the annotations using it.
void Annotation::AssignTTRS(std::vector<KovVar<TTRS>> items) {
  // The annotation leaves the old surfaces' user lists first, because the assignment below may
  // release the last hold on one of them. A surface in both lists is forgotten here and added
  // again afterwards.
  for (const KovVar<TTRS>& used : _ttrs)
    if (used) used->ForgetUser(this);
  _ttrs = std::move(items);
  for (const KovVar<TTRS>& used : _ttrs)
    if (used) used->AddUser(this);
}

HRESULT Annotation::Host_SetTTRS(KovITTRSList* list) {
  std::vector<KovVar<TTRS>> items;
  int count = 0;
  // Without a list the count stays 0, so a null list empties the annotation's surfaces.
  if (list) list->GetCount(&count);
  for (int i = 0; i < count; ++i) {
    KovITTRS* item = nullptr;
    if (SUCCEEDED(list->GetItem(i, &item)) && item) {
      items.emplace_back(dynamic_cast<TTRS*>(AsObject(item)));
      // Gives back the reference taken by GetItem, after the entry in items has taken its own
      // hold.
      item->Release();
    }
  }
  SetTTRSItems(std::move(items));
  return S_OK;
}

// The plane is a copy made with new, which the caller must delete; a later change of the view's
// plane does not reach it. Outside a view the answer is null and E_FAIL.
HRESULT Annotation::Host_GetPlane(KovMathPlane** plane) {
  if (!plane) return E_INVALIDARG;
  View* view = GetOwningView();
  *plane = view ? new KovMathPlane(view->GetPlane()) : nullptr;
  return *plane ? S_OK : E_FAIL;
}

HRESULT Annotation::Host_GetView(KovITPSView** view) {
  return HandOut(GetOwningView(), view);
}

HRESULT Annotation::Host_GetDftView(KovBaseUnknown** view) {
  return HandOut(GetOwningView(), view);
}

// A missing text property is no failure: it reads as an empty text with S_OK.
HRESULT DraftingAnnotation::Host_GetString(KovUnicodeString& text) {
  const std::string* value = Find<std::string>(keys::Text);
  text = value ? KovUnicodeString(*value) : KovUnicodeString();
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetString(const KovUnicodeString& text) {
  std::string value = Utf8Of(text);
  // An empty text has no property, as a text created empty has none.
  if (value.empty()) {
    if (Has(keys::Text)) RemoveProperty(keys::Text);
  } else {
    SetProperty(keys::Text, value);
  }
  return S_OK;
}

namespace {
// Whole-number attributes of whatever width are kept as one kind of property.
template <class N>
HRESULT SetWholeNumber(ModelObject& object, const char* name, N value) {
  if (!name || !*name) return E_INVALIDARG;
  // One stored width lets a number written as a short be read as an int and the other way round.
  object.SetProperty(name, static_cast<long long>(value));
  return S_OK;
}
template <class N>
HRESULT GetWholeNumber(const ModelObject& object, const char* name, N& value) {
  // The lookup is by type as well as by name: a property holding a double or a text fails here,
  // and value is left untouched.
  const long long* n = name ? object.Find<long long>(name) : nullptr;
  if (!n) return E_FAIL;
  // The number is narrowed to the width asked for: 70000 stored through Host_SetInteger reads as
  // 4464 through the short form of Host_GetValue.
  value = static_cast<N>(*n);
  return S_OK;
}
}  // namespace

HRESULT Annotation::Host_SetValue(const char* name, short value) {
  return SetWholeNumber(*this, name, value);
}
HRESULT Annotation::Host_GetValue(const char* name, short& value) {
  return GetWholeNumber(*this, name, value);
}

HRESULT Annotation::Host_SetDoubleValue(const KovUnicodeString& name, double value) {
  std::string key = name.ConvertToChar();
  if (key.empty()) return E_INVALIDARG;
  // Kept as a double, apart from the whole numbers: Host_GetInteger does not find it, nor does
  // Host_GetDoubleValue find a number set by Host_SetInteger.
  SetProperty(key, value);
  return S_OK;
}

HRESULT Annotation::Host_GetDoubleValue(const KovUnicodeString& name, double& value) {
  const double* d = Find<double>(name.ConvertToChar());
  if (!d) return E_FAIL;
  value = *d;
  return S_OK;
}

HRESULT Annotation::Host_SetInteger(const char* name, int value) {
  return SetWholeNumber(*this, name, value);
}
HRESULT Annotation::Host_GetInteger(const char* name, int& value) {
  return GetWholeNumber(*this, name, value);
}

namespace {
// The annotations of the set of `from` named in a property (names joined by ","), in order.
std::vector<Annotation*> NamedAnnotations(const ModelObject* from, const std::string& names) {
  // The result follows the order of the names, not that of the views; a name given twice is found
  // twice, and an unknown one is passed over.
  std::vector<Annotation*> found;
  AnnotationSet* set = nullptr;
  for (ModelObject* o = from->Owner(); o && !set; o = o->Owner())
    set = dynamic_cast<AnnotationSet*>(o);
  // Without this test an empty property would still go round the loop once, with an empty name.
  if (!set || names.empty()) return found;
  for (std::size_t start = 0; start <= names.size();) {
    std::size_t end = names.find(',', start);
    if (end == std::string::npos) end = names.size();
    const std::string name = names.substr(start, end - start);
    for (ModelObject* view : set->Children())
      if (auto* annotation = dynamic_cast<Annotation*>(view->FindChild(name))) {
        found.push_back(annotation);
        break;
      }
    start = end + 1;
  }
  return found;
}
}  // namespace

KovIUnknownList* Annotation::Host_ListPointingObjects(const IID& iid, int, int) {
  auto* list = new UnknownList();
  if (!list) return nullptr;
  for (Annotation* owner : NamedAnnotations(this, Text(keys::DimVisuOf))) {
    // Filtered by the interface asked for; the list holds the owner itself.
    void* answer = nullptr;
    // The query serves only as a filter: an annotation without the interface is passed over and
    // the listing goes on.
    if (FAILED(owner->QueryInterface(iid, &answer)) || !answer) continue;
    owner->Release();
    list->Append(static_cast<KovITPS*>(owner));
  }
  return list;
}

KovIUnknownList* Annotation::Host_ListAttachedVisualizations() {
  auto* list = new UnknownList();
  if (!list) return nullptr;
  for (Annotation* visu : NamedAnnotations(this, Text(keys::AttachedVisus)))
    list->Append(static_cast<KovITPS*>(visu));
  return list;
}

KovIUnknownList* Annotation::Host_ListAttributesOfType(const IID& iid) {
  auto* list = new UnknownList();
  if (!list) return nullptr;
  // Owners are the one type of attribute listed; any other identifier gets an empty list, not
  // null.
  if (iid == IID_KovITPSAnnotationOwner)
    for (const KovBaseUnknown_var& owner : _owners) list->Append(owner.Get());
  return list;
}

// The key carries only the name, and each use looks the property up again, so a key may outlive
// the property it was made for.
KovSpecAttrKey* Annotation::Host_GetKey(const char* name) {
  if (!name || !Has(name)) return nullptr;
  return new KovSpecAttrKey(name);
}

int Annotation::Host_IsValued(KovSpecAttrKey* key) {
  // Only a boolean property counts as valued here; a number or text under the same name answers 0.
  return key && Find<bool>(key->GetName()) ? 1 : 0;
}

bool Annotation::Host_GetBooleanValue(KovSpecAttrKey* key, int index) {
  // The attribute is read as a single value, so any index but 0 answers false.
  return key && index == 0 && Bool(key->GetName());
}

HRESULT Annotation::Host_UnsetValue(KovSpecAttrKey* key) {
  if (!key) return E_INVALIDARG;
  // Unsetting a property that is not there succeeds and changes nothing.
  if (Has(key->GetName())) RemoveProperty(key->GetName());
  return S_OK;
}

HRESULT Annotation::Host_GetNotifier(KovBaseUnknown** notifier) {
  if (!notifier) return E_INVALIDARG;
  // The sender is made when first asked for and then kept, so later callers share it. Until then
  // Publish has nobody to tell.
  if (!_sender) _sender.Attach(new AnnotationSender());
  return HandOut(_sender.Get(), notifier, E_OUTOFMEMORY);
}

void Annotation::Publish(KovNotification* notification) {
  KovVar<KovNotification> held;
  // Takes over the caller's reference, so that a notification passed straight from new is released
  // on every path, also when there is no sender.
  held.Attach(notification);
  if (auto* sender = dynamic_cast<AnnotationSender*>(_sender.Get()); sender && notification)
    sender->Publish(notification);
}

namespace {
// The set's model events, when somebody listens to them.
KovNotificationDispatcher* ListenedDispatcher(ModelObject* from) {
  // The walk starts at the given object itself and ends at the nearest set, even when nobody
  // listens to that one.
  for (ModelObject* o = from; o; o = o->Owner())
    if (auto* set = dynamic_cast<AnnotationSet*>(o)) {
      KovNotificationDispatcher* dispatcher = set->ExistingDispatcher();
      return dispatcher && dispatcher->HasSubscribers() ? dispatcher : nullptr;
    }
  return nullptr;
}
}  // namespace

void Annotation::NoteModified() {
  // Nobody listens before the sender or the set's dispatcher exists; an annotation out of the
  // model is not modified.
  if ((!_sender && !ListenedDispatcher(Owner())) || _modificationPending || _deleted || !Owner())
    return;
  // Further calls before the posted task runs stop at the test above: three changes in a row give
  // one task and one KovModify.
  _modificationPending = true;
  // The task holds the annotation weakly, so waiting in the queue neither keeps it alive nor lets
  // the task touch one already destroyed.
  KovBaseUnknown_WR weak(this);
  Post([weak] {
    auto* self = dynamic_cast<Annotation*>(weak.Get());
    if (!self) return;
    // Cleared before publishing, so that a change made by a listener in answer to the notice posts
    // a new task and is not lost.
    self->_modificationPending = false;
    // Tested again because the annotation may have left the model between the post and this run.
    if (self->_deleted || !self->Owner()) return;
    self->Publish(new KovModify());
    if (KovNotificationDispatcher* dispatcher = ListenedDispatcher(self->Owner()))
      dispatcher->Publish(new KovModifyAttribut(self, IID{}));
  });
}

// An annotation taken out of one owner and then added to another goes through both branches:
// deleted first, then created.
void Annotation::OwnerChanged(ModelObject* previous) {
  if (previous && !Owner()) {
    _deleted = true;
    Publish(new KovDelete());
    // The annotation has no owner any more, so its set is found through the previous one. The
    // set's listeners hear of many objects and are given this one; its own listeners need no such
    // hint.
    if (KovNotificationDispatcher* dispatcher = ListenedDispatcher(previous))
      dispatcher->Publish(new KovDelete(this));
  } else if (!previous && Owner() && _deleted) {
    // Only an annotation that had been deleted is announced as created, for example when an undo
    // puts it back; being added for the first time is not announced.
    _deleted = false;
    Publish(new KovCreate());
  }
}

KovRep* Annotation::Host_GiveRep() {
  // Made on first demand and then kept, so each call answers the same representation. It stays the
  // annotation's: the destructor destroys the holder it hangs under.
  if (!_visuRep) {
    _visuHolder = new Kov3DBagRep();
    _visuRep = new Kov3DBagRep();
    if (_visuHolder && _visuRep) _visuHolder->AddChild(_visuRep);
  }
  return _visuRep;
}

Annotation::~Annotation() {
  // The surfaces keep plain pointers to their annotations and may outlive this one, so it must
  // leave their lists or they would point to a destroyed object.
  for (const KovVar<TTRS>& used : _ttrs)
    if (used) used->ForgetUser(this);
  if (_visuHolder) _visuHolder->Destroy();
}

HRESULT Annotation::Host_GetDftAnnotation(KovBaseUnknown** annotation) {
  return HandOut(Drafting(), annotation);
}

HRESULT Annotation::Host_SetName(const KovUnicodeString& name) {
  const std::string before = Name();
  const HRESULT renamed = SpecObject::Host_SetName(name);
  if (FAILED(renamed) || Name() == before) return renamed;
  // Only a representation still carrying the derived name follows: renaming "Text.1" to "Note.1"
  // turns "Text.1 2D" into "Note.1 2D", while one named otherwise keeps its name and stays linked.
  if (DraftingAnnotation* drafting = Drafting(); drafting && drafting->Name() == before + " 2D") {
    // The face is found by the name the annotation keeps of it: both change together.
    drafting->SetName(Name() + " 2D");
    SetProperty(keys::Drafting, drafting->Name());
  }
  return renamed;
}

HRESULT Annotation::Host_SetDftAnnotation(KovBaseUnknown* annotation) {
  if (DraftingAnnotation* old = Drafting()) {
    // The old representation is unlinked by name, then removed. Its BelongTo link stays, so
    // whoever still holds it can query the annotation through it. Passing null ends here, with no
    // representation.
    RemoveProperty(keys::Drafting);
    RemoveChild(old);
  }
  auto* drafting = dynamic_cast<DraftingAnnotation*>(annotation);
  if (!drafting) return annotation ? E_INVALIDARG : S_OK;
  // A copy made for another view brings the annotation into that view.
  if (ModelObject* view = drafting->MadeForView()) {
    // The mark is used up at once, so that setting the same object again later does not move the
    // annotation a second time.
    drafting->MadeFor(nullptr);
    if (ModelObject* from = Owner(); from && from != view) {
      // Holds the annotation during the move, since the view it leaves may have the last reference
      // to it.
      KovVar<ModelObject> keep(this);
      from->RemoveChild(this);
      view->AddChild(this);
    }
  }
  drafting->BelongTo(this);
  AddChild(drafting);
  // This makes the child the representation: until the property names it, Drafting does not find
  // it.
  SetProperty(keys::Drafting, drafting->Name());
  return S_OK;
}

HRESULT Annotation::Host_GetZ(double& z) {
  z = Double(keys::Z);
  return S_OK;
}

HRESULT Annotation::Host_SetZ(double z) {
  SetProperty(keys::Z, z);
  return S_OK;
}

HRESULT Annotation::Host_GetDefaultZ(double& z) {
  z = 0.0;
  return S_OK;
}

HRESULT Annotation::Host_RefreshSpec(const KovBaseUnknown_var&) {
  // As every specification object: a script may make the refresh raise a host error.
  if (Has(keys::RefreshError)) throw KovError("RefreshFailed", "KovSpecObject");
  return SpecObject::Host_SetUpToDate(1);
}

HRESULT Annotation::Host_GetTypeId(const IID** id) {
  // The identifier answered points into the annotation: the caller must not free it or use it
  // after the annotation is gone, and SetKindIdentifiers changes it in place.
  if (!id) return E_INVALIDARG;
  *id = _hasType ? &_typeId : nullptr;
  return S_OK;
}

HRESULT Annotation::Host_GetSubTypeId(const IID** id) {
  if (!id) return E_INVALIDARG;
  *id = _hasSubType ? &_subTypeId : nullptr;
  return S_OK;
}

unsigned char Annotation::Host_IsHotPointDisabled() {
  // The presence of the property decides, not its value: one set to false still disables the hot
  // points. The three answers below read their properties the same way.
  return Has(keys::HotPointsDisabled) ? 1 : 0;
}

unsigned char Annotation::Host_IsModifiable() {
  return Has(keys::NotModifiable) ? 0 : 1;
}

unsigned char Annotation::Host_IsModificationAllowed() {
  return Has(keys::NotModifiable) ? 0 : 1;
}

unsigned char Annotation::Host_IsTransferAllowed() {
  return Has(keys::NotTransferable) ? 0 : 1;
}

std::string Annotation::DumpDetails() const {
  std::string out;
  if (!_ttrs.empty()) {
    out += " ttrs=[";
    for (std::size_t i = 0; i < _ttrs.size(); ++i) out += (i ? "," : "") + _ttrs[i]->Name();
    out += "]";
  }
  for (auto& [key, value] : Properties())
    if (key != keys::Drafting) out += " " + key + "=" + DescribeProperty(value);
  double measured = 0.0;
  // The value is measured at each dump and left out when the dimension cannot be measured.
  if (Kind() == "dimension" && MeasureDimension(*this, measured)) out += " value=" + Num(measured);
  return out;
}

Annotation* NewAnnotation(View* view, const std::string& kind, const std::string& name,
                          const std::string& lateType, double x, double y) {
  if (!view) return nullptr;
  auto* annotation = new Annotation(kind, name, lateType);
  if (!annotation) return nullptr;
  view->AddChild(annotation);
  // The view holds the annotation from here on, so the pointer answered is not a reference for the
  // caller, who must not release it.
  annotation->Release();
  // Host_SetName recognises a derived name by this " 2D" ending, so the two places must agree.
  auto* drafting = new DraftingAnnotation(name + " 2D", x, y);
  if (drafting) {
    annotation->Host_SetDftAnnotation(drafting);
    drafting->Release();
  }
  return annotation;
}

}  // namespace kovhost
