// Views: the plane is a member whose setter records its change; scale, type, flags and prefix are
// properties.
#include "KovView.h"

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovCapture.h"
#include "KovDescribe.h"
#include "KovDescribeMath.h"
#include "KovExtractionView.h"
#include "KovITPSSet.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovParameters.h"
#include "KovTPSLists.h"
#include "KovVar.h"

namespace kovhost {

// Backs the host's view interface with a thin layer: most Host_ methods check their arguments and
// hand over to the plain methods, so a change from the interface and one from code take the same
// path. The plane and the reference push their own undo and redo closures, while the remaining
// state goes through the keyed properties of the base object. A rename reaches past the view,
// because the owning set and its captures know views by name. New 2D annotations come from
// NewDrafting, which hands them to the caller without attaching them to the view.
KOV_IMPLEMENT_CLASS(View, ModelObject)
KOV_IMPLEMENT_CLASS(ViewText, ModelObject)

View::View(const std::string& name, const KovMathPlane& plane, int type, double scale)
    : ModelObject("view", name, "KovTPSView"), _plane(plane) {
  // Widened to long long because GetViewType reads the value back through Integer() and narrows it
  // again.
  SetProperty(keys::Type, static_cast<long long>(type));
  SetProperty(keys::Scale, scale);
}

// For objects that are views under another kind and late type. The scale starts at 1.0, the same
// value GetScale falls back to.
View::View(const std::string& kind, const std::string& name, const std::string& lateType,
           const KovMathPlane& plane, int type)
    : ModelObject(kind, name, lateType), _plane(plane) {
  SetProperty(keys::Type, static_cast<long long>(type));
  SetProperty(keys::Scale, 1.0);
}

void View::ChangePlane(const KovMathPlane& plane) {
  // Setting an equal plane records nothing, so undo gets no step that changes nothing.
  if (plane == _plane) return;
  KovMathPlane before = _plane;
  _plane = plane;
  // The closures hold the view through a KovVar, so it stays alive as long as a recorded change
  // may still run on it. They assign _plane directly: going through ChangePlane would record a new
  // change during an undo or redo.
  KovVar<View> self(this);
  RecordChange({"set plane", [self, before] { self->_plane = before; },
                [self, plane] { self->_plane = plane; }});
}

double View::GetScale() const {
  return Double(keys::Scale, 1.0);
}

void View::ChangeScale(double scale) {
  SetProperty(keys::Scale, scale);
}

int View::GetViewType() const {
  return static_cast<int>(Integer(keys::Type, Front));
}

void View::SetViewType(int type) {
  SetProperty(keys::Type, static_cast<long long>(type));
}

// Unlike ChangePlane, this records a change even when the same list is set again. Entries must not
// be null, as DumpDetails reads the name of each one.
void View::SetReference(std::vector<KovVar<TTRS>> reference) {
  std::vector<KovVar<TTRS>> before = _reference;
  _reference = reference;
  KovVar<View> self(this);
  RecordChange({"set reference", [self, before] { self->_reference = before; },
                [self, reference] { self->_reference = reference; }});
}

bool View::FollowsReference() const {
  // Until a flag is stored, the answer follows the reference: true with one, false without. Once
  // SetReferenceFlag has stored a value, that value wins, so a view can hold a reference and not
  // follow it.
  return Bool(keys::ReferenceFlag, !_reference.empty());
}

void View::SetReferenceFlag(bool follows) {
  SetProperty(keys::ReferenceFlag, follows);
}

std::string View::Prefix() const {
  // A view without a stored prefix answers its current name, so its prefix changes with each
  // rename until SetPrefix is called.
  return Text(keys::Prefix, Name());
}

void View::SetPrefix(const std::string& prefix) {
  SetProperty(keys::Prefix, prefix);
}

// Renames the view and what refers to it by name. Example: views A and B are in one set and B is
// renamed to A. The name is now shared, so ListedAs keeps "B" and the captures are left alone.
// Renaming that view to C then finds known = "B", and the captures are told to turn "B" into "C".
void View::ChangeName(const std::string& name) {
  const std::string before = Name();
  if (name == before) return;
  // Outside an annotation set there are no captures or active view to update, and the rename
  // touches the view alone.
  auto* set = dynamic_cast<AnnotationSet*>(Owner());
  // Captures and the set know a view by name. While the view bears a name another view of the set
  // has too, they keep knowing it by its last name of its own, until it has one again.
  const std::string known = ListedName();
  bool shared = false;
  if (set)
    for (View* other : set->GetViews())
      if (other != this && other->Name() == name) shared = true;
  if (shared) {
    // known comes from ListedName, so a second rename to another shared name still keeps the last
    // name that was the view's own.
    SetProperty(keys::ListedAs, known);
    ModelObject::SetName(name);
    return;
  }
  // Must be read before the rename: the set holds its active view as text, which is compared with
  // the name it knows the view by.
  const bool active = set && set->Text(keys::ActiveView) == known;
  if (set)
    for (Capture* capture : CapturesOf(set)) capture->RenameView(known, name);
  RemoveProperty(keys::ListedAs);
  ModelObject::SetName(name);
  // Comes after ListedAs is removed and the new name is in place, so that the set takes up the new
  // name and not the old one.
  if (active) set->SetActiveView(this);
}

std::string View::ListedName() const {
  return Text(keys::ListedAs, Name());
}

bool View::IsLocked() const {
  return Bool(keys::Locked);
}

// Unlocking removes the property instead of storing false; IsLocked reads an absent one as not
// locked.
void View::SetLocked(bool locked) {
  if (locked)
    SetProperty(keys::Locked, true);
  else
    RemoveProperty(keys::Locked);
}

std::string View::DumpDetails() const {
  std::string reference;
  // Names are quoted and joined by commas, and the whole reference part is left out of the dump
  // when the view has none.
  for (const KovVar<TTRS>& ttrs : _reference)
    reference += (reference.empty() ? "" : ",") + Quote(ttrs->Name());
  return " origin=" + KovDescribeValue(_plane.GetOrigin()) +
         " normal=" + KovDescribeValue(static_cast<const KovMathVector&>(_plane.GetNormal())) +
         ModelObject::DumpDetails() + (reference.empty() ? "" : " reference=" + reference);
}

}  // namespace kovhost

namespace kovhost {

HRESULT View::Host_GetPlane(KovMathPlane& plane) {
  plane = _plane;
  return S_OK;
}

HRESULT View::Host_GetScale(double& scale) {
  scale = GetScale();
  return S_OK;
}

// Climbs from the direct owner upwards and stops at the nearest set. The caller receives a counted
// reference; for a view in no set the answer is E_FAIL and a null pointer.
HRESULT View::Host_GetSet(KovITPSSet** set) {
  if (!set) return E_INVALIDARG;
  *set = nullptr;
  for (ModelObject* o = Owner(); o; o = o->Owner())
    if (auto* s = dynamic_cast<KovITPSSet*>(o)) {
      *set = s;
      s->AddRef();
      return S_OK;
    }
  return E_FAIL;
}

}  // namespace kovhost

namespace kovhost {

HRESULT View::Host_GetViewTypeAccess(KovBaseUnknown** access) {
  if (!access) return E_INVALIDARG;
  *access = static_cast<ModelObject*>(this);
  AddRef();
  return S_OK;
}

// Lists the direct children that are annotations; deeper ones are not searched. A view with none
// gives an empty list and S_OK.
HRESULT View::Host_GetAnnotations(KovITPSList** list) {
  if (!list) return E_INVALIDARG;
  auto* annotations = new TPSList();
  *list = annotations;
  if (!annotations) return E_OUTOFMEMORY;
  for (ModelObject* child : Children())
    if (auto* annotation = dynamic_cast<Annotation*>(child))
      annotations->Append(static_cast<KovITPS*>(annotation));
  return S_OK;
}

// A view without text is no error: the answer is S_OK with a null pointer, so callers must test
// the pointer too. With several texts, the first child wins.
HRESULT View::Host_GetViewText(KovBaseUnknown** text) {
  if (!text) return E_INVALIDARG;
  *text = nullptr;
  for (ModelObject* child : Children())
    if (dynamic_cast<ViewText*>(child)) {
      *text = child;
      child->AddRef();
      break;
    }
  return S_OK;
}

HRESULT View::Host_GetViewType(int& type) {
  type = GetViewType();
  return S_OK;
}

// Translates the stored type to the interface's own numbering, 0 to 3. For another stored type,
// kind is left untouched and E_FAIL is returned.
HRESULT View::Host_GetViewKind(int& kind) {
  switch (GetViewType()) {
    case Front:
      kind = 0;
      return S_OK;
    case Section:
      kind = 1;
      return S_OK;
    case SectionCut:
      kind = 2;
      return S_OK;
    case Axonometric:
      kind = 3;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT View::Host_HasReference(unsigned char& has) {
  has = FollowsReference() ? 1 : 0;
  return S_OK;
}

HRESULT View::Host_GetReference(KovITTRSList** list) {
  if (!list) return E_INVALIDARG;
  *list = nullptr;
  auto* made = new TTRSList();
  if (!made) return E_OUTOFMEMORY;
  for (const KovVar<TTRS>& ttrs : _reference) made->Append(static_cast<KovITTRS*>(ttrs.Get()));
  *list = made;
  return S_OK;
}

// Replaces the whole reference. Items that are not TTRS objects are skipped without an error, so a
// list holding none of them clears the reference. The items are copied out, so later changes to
// the caller's list do not reach the view.
HRESULT View::Host_SetReference(KovITTRSList* list) {
  auto* given = dynamic_cast<TTRSList*>(AsObject(list));
  if (!given) return E_INVALIDARG;
  std::vector<KovVar<TTRS>> items;
  for (const KovVar<KovITTRS>& item : given->Items())
    if (auto* ttrs = dynamic_cast<TTRS*>(AsObject(item.Get()))) items.emplace_back(ttrs);
  SetReference(items);
  return S_OK;
}

HRESULT View::Host_SetReferenceFlag(unsigned char follows) {
  SetReferenceFlag(follows != 0);
  return S_OK;
}

HRESULT View::Host_SetScale(double scale) {
  ChangeScale(scale);
  return S_OK;
}

HRESULT View::Host_SetPlane(const KovMathPlane& plane) {
  ChangePlane(plane);
  return S_OK;
}

HRESULT View::Host_SetPlaneModified(unsigned char modified) {
  if (modified)
    SetProperty(keys::PlaneModified, true);
  else
    RemoveProperty(keys::PlaneModified);
  return S_OK;
}

HRESULT View::Host_IsNormalInverted(unsigned char& inverted) {
  inverted = Bool(keys::NormalInverted) ? 1 : 0;
  return S_OK;
}

HRESULT View::Host_SetNormalInverted(unsigned char inverted) {
  // Absent reads as not inverted: resetting a flag never set leaves the view as it was.
  if (inverted)
    SetProperty(keys::NormalInverted, true);
  else
    RemoveProperty(keys::NormalInverted);
  return S_OK;
}

HRESULT View::Host_GetNameParameters(KovIParmList** parameters) {
  if (!parameters) return E_INVALIDARG;
  *parameters = nullptr;
  KovVar<ParameterList> list;
  // Attach takes over the reference the object is born with, so the early return below releases
  // the list.
  list.Attach(new ParameterList());
  if (!list) return E_OUTOFMEMORY;
  KovBaseUnknown_WR self(static_cast<ModelObject*>(this));
  KovVar<TextParameter> prefix;
  // The value is computed by a function, so the parameter reads the view's prefix rather than a
  // copy made here. The function holds no KovVar on the view, and answers an empty text when the
  // view cannot be reached.
  prefix.Attach(new TextParameter("Prefix", [self] {
    auto* view = dynamic_cast<View*>(self.Get());
    return view ? view->Prefix() : std::string();
  }));
  if (!prefix) return E_OUTOFMEMORY;
  list->Append(prefix.Get());
  *parameters = list.Get();
  // Gives the caller a reference of its own, since the local KovVar releases its one on return.
  list->AddRef();
  return S_OK;
}

void View::Host_SetAlias(const KovUnicodeString& alias) {
  ChangeName(Utf8Of(alias));
}

// Without a stored kind the result is still S_OK and the argument keeps its value, so callers
// should set it beforehand.
HRESULT View::Host_GetGeometryKind(int& kind) {
  if (Has(keys::GeometryKind)) kind = static_cast<int>(Integer(keys::GeometryKind));
  return S_OK;
}

// An interface other than the two tested gives an empty list, not null. The caller owns the list.
KovIUnknownList* View::Host_ListPointingObjects(const IID& iid, int, int) {
  auto* list = new UnknownList();
  if (!list) return nullptr;
  // The annotation view is the one object pointing to its drafting view.
  if (iid == IID_KovITPSView) list->Append(static_cast<KovITPSView*>(this));
  if (iid == IID_KovITPSExtractionView)
    for (ExtractionView* extraction : ExtractionViewsReferringTo(this))
      list->Append(static_cast<KovITPSExtractionView*>(extraction));
  return list;
}

namespace {
// Counts through the whole tree below the object, not counting the object itself.
int CountDrafting(const ModelObject* object) {
  int n = 0;
  for (const ModelObject* child : object->Children()) {
    // Only 2D representations are of kind "drafting": the cast confirms it for those alone.
    if (child->Kind() == "drafting" && dynamic_cast<const DraftingAnnotation*>(child)) ++n;
    n += CountDrafting(child);
  }
  return n;
}
}  // namespace

// Makes a 2D annotation of a kind whose row has a drafting name, and hands it over unattached. The
// number is one more than the count below the view's owner, so it runs across sibling views: with
// 4 there, the new one ends in " 2D.5". It counts itself only once the caller has attached it.
HRESULT View::NewDrafting(const char* kind, KovBaseUnknown** object, double x, double y) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  const AnnotationKind* row = FindAnnotationKind(kind);
  if (!row || !row->draftingNamed) return E_FAIL;
  const ModelObject* scope = Owner() ? Owner() : this;
  auto* drafting = new DraftingAnnotation(
      std::string(row->draftingNamed) + " 2D." + std::to_string(CountDrafting(scope) + 1), x, y,
      row);
  *object = drafting ? static_cast<ModelObject*>(drafting) : nullptr;
  return drafting ? S_OK : E_OUTOFMEMORY;
}

HRESULT View::Host_CreateText(KovBaseUnknown** object, double x, double y,
                              const KovUnicodeString& text) {
  HRESULT hr = NewDrafting("text", object, x, y);
  if (SUCCEEDED(hr) && text.GetLengthInChar() > 0)
    dynamic_cast<ModelObject*>(*object)->SetProperty(keys::Text, Utf8Of(text));
  return hr;
}
// The annotation sits at position, and its one leader is anchored at anchor.
HRESULT View::NewDraftingWithLeader(const char* kind, const KovMathPoint2D& anchor,
                                    const KovMathPoint2D& position, KovBaseUnknown** object) {
  HRESULT hr = NewDrafting(kind, object, position.GetX(), position.GetY());
  if (FAILED(hr)) return hr;
  if (auto* drafting = dynamic_cast<DraftingAnnotation*>(*object))
    drafting->AddLeader(anchor.GetX(), anchor.GetY());
  return hr;
}
HRESULT View::Host_CreateDatumFeature(const KovMathPoint2D& anchor, const KovMathPoint2D& position,
                                      KovBaseUnknown** object) {
  return NewDraftingWithLeader("datum", anchor, position, object);
}
HRESULT View::Host_CreateDatumTarget(const KovMathPoint2D& anchor, const KovMathPoint2D& position,
                                     KovBaseUnknown** object) {
  return NewDraftingWithLeader("datum-target", anchor, position, object);
}
HRESULT View::Host_CreateRoughness(const KovMathPoint2D& point, KovBaseUnknown** object) {
  return NewDrafting("roughness", object, point.GetX(), point.GetY());
}
// Mode -1 gives the annotation a leader and hands it out through first, which may be null; mode -2
// makes none and leaves first null. Another mode is refused before anything is made.
HRESULT View::Host_CreateGDT(int mode, const KovMathPoint2D& anchor, const KovMathPoint2D& position,
                             KovBaseUnknown** first, KovBaseUnknown** object) {
  if (first) *first = nullptr;
  if (mode != -1 && mode != -2) return E_INVALIDARG;
  HRESULT hr = NewDrafting("gdt", object, position.GetX(), position.GetY());
  if (FAILED(hr) || mode != -1) return hr;
  auto* drafting = dynamic_cast<DraftingAnnotation*>(*object);
  DraftingLeader* leader = drafting ? drafting->AddLeader(anchor.GetX(), anchor.GetY()) : nullptr;
  if (leader && first) {
    *first = static_cast<ModelObject*>(leader);
    leader->AddRef();
  }
  return hr;
}
HRESULT View::Host_CreateWeld(const KovMathPoint2D& position, KovBaseUnknown** object,
                              KovBaseUnknown* linkable, int variant) {
  HRESULT hr = NewDrafting("weld", object, position.GetX(), position.GetY());
  auto* drafting = SUCCEEDED(hr) ? dynamic_cast<DraftingAnnotation*>(*object) : nullptr;
  if (!drafting) return hr;
  // Its one leader starts where the symbol is; the element it is on is its place.
  drafting->AddLeader(position.GetX(), position.GetY());
  // The element is kept by name, not by pointer, so the annotation does not hold it alive.
  if (auto* element = dynamic_cast<ModelObject*>(linkable))
    drafting->SetProperty(keys::WeldedOn, element->Name());
  if (variant != 0) drafting->SetProperty(keys::WeldVariant, static_cast<long long>(variant));
  return hr;
}

HRESULT View::Host_Duplicate(KovBaseUnknown* source, KovBaseUnknown** copy, int) {
  if (!copy) return E_INVALIDARG;
  *copy = nullptr;
  auto* original = dynamic_cast<DraftingAnnotation*>(AsObject(source));
  if (!original) return E_INVALIDARG;
  // The copy is in no model yet: making it is no change to record. Its start values (a position
  // at the origin) recorded and its copied ones not, a redo would give the copy back at the
  // origin.
  ChangeLog* log = GetChangeLog();
  // From here to the end, every way out must put the log back, or later changes would go
  // unrecorded.
  SetChangeLog(nullptr);
  HRESULT made = NewDrafting("text", copy, 0.0, 0.0);
  auto* duplicate = dynamic_cast<DraftingAnnotation*>(AsObject(*copy));
  if (FAILED(made) || !duplicate) {
    SetChangeLog(log);
    return FAILED(made) ? made : E_FAIL;
  }
  // Properties come after creation so that they overwrite the start values given by NewDrafting.
  for (const auto& [key, value] : original->Properties()) duplicate->SetProperty(key, value);
  // Leaders are objects of their own, so each is made anew at the same anchor and then given the
  // original's properties.
  for (DraftingLeader* leader : original->Leaders()) {
    KovMathPoint2D anchor;
    leader->Host_GetAnchorPoint(anchor);
    if (DraftingLeader* copied = duplicate->AddLeader(anchor.GetX(), anchor.GetY()))
      for (const auto& [key, value] : leader->Properties()) copied->SetProperty(key, value);
  }
  // The annotation that takes the copy moves into this view with it.
  duplicate->MadeFor(this);
  SetChangeLog(log);
  return S_OK;
}

}  // namespace kovhost
