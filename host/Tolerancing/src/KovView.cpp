// Views: the plane is a member whose setter records its change; scale and type are properties.
#include "KovView.h"

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovDescribeMath.h"
#include "KovITPSSet.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovVar.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(View, ModelObject)
KOV_IMPLEMENT_CLASS(ViewText, ModelObject)

View::View(const std::string& name, const KovMathPlane& plane, int type, double scale)
    : ModelObject("view", name, "KovTPSView"), _plane(plane) {
  SetProperty(keys::Type, static_cast<long long>(type));
  SetProperty(keys::Scale, scale);
}

void View::SetPlane(const KovMathPlane& plane) {
  if (plane == _plane) return;
  KovMathPlane before = _plane;
  _plane = plane;
  KovVar<View> self(this);
  RecordChange({"set plane", [self, before] { self->_plane = before; },
                [self, plane] { self->_plane = plane; }});
}

double View::GetScale() const {
  return Double(keys::Scale, 1.0);
}

void View::SetScale(double scale) {
  SetProperty(keys::Scale, scale);
}

int View::GetViewType() const {
  return static_cast<int>(Integer(keys::Type, Front));
}

void View::SetViewType(int type) {
  SetProperty(keys::Type, static_cast<long long>(type));
}

void View::SetReference(std::vector<KovVar<TTRS>> reference) {
  std::vector<KovVar<TTRS>> before = _reference;
  _reference = reference;
  KovVar<View> self(this);
  RecordChange({"set reference", [self, before] { self->_reference = before; },
                [self, reference] { self->_reference = reference; }});
}

std::string View::DumpDetails() const {
  std::string reference;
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

HRESULT View::Host_GetGeometryKind(int& kind) {
  if (Has(keys::GeometryKind)) kind = static_cast<int>(Integer(keys::GeometryKind));
  return S_OK;
}

KovIUnknownList* View::Host_ListPointingObjects(const IID& iid, int, int) {
  auto* list = new UnknownList();
  if (!list) return nullptr;
  // The annotation view is the one object pointing to its drafting view.
  if (iid == IID_KovITPSView) list->Append(static_cast<KovITPSView*>(this));
  return list;
}

namespace {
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
HRESULT View::Host_CreateDatumFeature(KovBaseUnknown** object, double x, double y) {
  return NewDrafting("datum", object, x, y);
}
HRESULT View::Host_CreateDatumTarget(KovBaseUnknown** object, double x, double y) {
  return NewDrafting("datum-target", object, x, y);
}
HRESULT View::Host_CreateRoughness(KovBaseUnknown** object, double x, double y) {
  return NewDrafting("roughness", object, x, y);
}
HRESULT View::Host_CreateGDT(KovBaseUnknown** object, double x, double y) {
  return NewDrafting("gdt", object, x, y);
}
HRESULT View::Host_CreateWeld(KovBaseUnknown** object, double x, double y) {
  return NewDrafting("weld", object, x, y);
}

}  // namespace kovhost
