// The view's change-view-support extension: each operation reads or changes the view it extends
// and tells the observers what changed. Angles are degrees here, radians in the geometry.
#include "KovETPSViewChangeViewSupport.h"

#include <cmath>
#include <numbers>

#include "KovDbiViewToolbox.h"
#include "KovDbuNamingToolbox.h"
#include "KovError.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovIAlias.h"
#include "KovIBRepAccess.h"
#include "KovIBuildPath.h"
#include "KovIDbcPlane.h"
#include "KovIDftView.h"
#include "KovIParm.h"
#include "KovIPyxView.h"
#include "KovISketch.h"
#include "KovISpecAttrAccess.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSCapture.h"
#include "KovITPSExtractionView.h"
#include "KovITPSPlacementServices.h"
#include "KovITPSTTRSServices.h"
#include "KovITPSView.h"
#include "KovITPSViewModelServices.h"
#include "KovITPSViewTypeAccess.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovIViewNameOwner.h"
#include "KovInstantiateComponent.h"
#include "KovLine.h"
#include "KovMathConstants.h"
#include "KovMathLine.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovTPSViewPlanes.h"
#include "KovTPSViewTypeTable.h"
#include "KovZuhViewCreationToolbox.h"

// One meta-object for both interface entries.
KOV_IMPLEMENT_CLASS_EX(KovETPSViewChangeViewSupport, KovBaseUnknown,
                       KovMetaClass::DataExtensionKind, "KovTPSView")

KOV_TIE_CREATOR(KovIFwlChangeViewSupport, KovETPSViewChangeViewSupport)
KOV_TIE_CREATOR(KovINuqChangeViewSupportObservable, KovETPSViewChangeViewSupport)
KOV_INTERFACE_ENTRY(ViewChangeViewSupport, KovETPSViewChangeViewSupport::MetaObject(),
                    KovIFwlChangeViewSupport,
                    CreateTIEKovIFwlChangeViewSupportKovETPSViewChangeViewSupport);
KOV_INTERFACE_ENTRY(ViewChangeViewSupportObservable, KovETPSViewChangeViewSupport::MetaObject(),
                    KovINuqChangeViewSupportObservable,
                    CreateTIEKovINuqChangeViewSupportObservableKovETPSViewChangeViewSupport);

namespace {

// Both ends belong to the range that IsModifiable turns down.
constexpr int kFirstProjectionCode = 2;
constexpr int kLastProjectionCode = 6;
// In degrees: InversionAgainst converts its radian angle before comparing.
constexpr double kRightAngle = 90.0;

// A component by name as the interface I; null when it cannot be had.
template <class I>
KovVar<I> Named(const char* name) {
  I* component = nullptr;
  KovVar<I> held;
  // Attach takes over the reference that the instantiation handed out, so the holder's own release
  // is the one that balances it.
  if (SUCCEEDED(KovInstantiateComponent(name, I::ClassId(), reinterpret_cast<void**>(&component))))
    held.Attach(component);
  return held;
}

// The counterpart of Named for components known by number, with the same ownership. The result can
// be null, so test it before use.
template <class I>
KovVar<I> Numbered(KovTPSComponent number) {
  KovVar<I> held;
  held.Attach(kovlib::Instantiate<I>(number));
  return held;
}

// The stored view type, through the view's type-access object.
HRESULT StoredType(KovITPSView* view, int& stored) {
  KovBaseUnknown_var access;
  // A null view, a failed query and a missing access object all give the same E_FAIL, and stored
  // is then left as the caller set it.
  if (!view || FAILED(view->GetViewTypeAccess(access.Out())) || !access) return E_FAIL;
  KovITPSViewTypeAccess_var type(access);
  return type ? type->GetViewType(stored) : E_FAIL;
}

}  // namespace

KovETPSViewChangeViewSupport::KovETPSViewChangeViewSupport() = default;
KovETPSViewChangeViewSupport::~KovETPSViewChangeViewSupport() = default;

// ---- shared steps ------------------------------------------------------------------------

HRESULT KovETPSViewChangeViewSupport::ViewPlane(KovMathPlane& plane) {
  KovITPSView_var view(View());
  if (!KOV_CHECK_PTR(view.Get())) return E_UNEXPECTED;
  // Read into a local first, so that a failed query leaves the caller's plane untouched.
  KovMathPlane read;
  if (!KOV_CHECK(SUCCEEDED(view->GetPlane(read)))) return E_UNEXPECTED;
  plane = read;
  return S_OK;
}

// SurfacePlane comes here for a locked view, in place of asking the reference geometry.
HRESULT KovETPSViewChangeViewSupport::AxisSystemPlane(KovITTRS* ttrs, KovMathPlane& plane) {
  if (!ttrs) return E_INVALIDARG;
  KovVar<KovITPSTTRSServices> services =
      Numbered<KovITPSTTRSServices>(KovTPSComponent_TTRSServices);
  kovlib::AxisSystemPlaneOfTTRS(services.Get(), ttrs, plane);
  return S_OK;
}

// The plane comes from one of two sources, chosen by the view's lock. ReferencePlane calls this
// strictly, so an angle is not measured against a plane that could not be read; InversionAgainst
// calls it leniently.
HRESULT KovETPSViewChangeViewSupport::SurfacePlane(KovITTRS* ttrs, KovITPSView* view, bool lenient,
                                                   KovMathPlane& plane) {
  KovVar<KovITPSViewModelServices> models =
      Named<KovITPSViewModelServices>("KovTPSViewModelServices");
  if (!models && !lenient) {
    KOV_CHECK_PTR(models.Get());
    return E_UNEXPECTED;
  }
  // Stays 0 when a lenient call goes on without the service, which leads to the reference geometry
  // below.
  unsigned char locked = 0;
  if (models && !KOV_CHECK(SUCCEEDED(models->IsViewLocked(view, locked)))) return E_UNEXPECTED;
  if (locked) return AxisSystemPlane(ttrs, plane);
  // The reference geometry is the caller's to release.
  KovBaseUnknown_var geometry;
  if (!KOV_CHECK(SUCCEEDED(ttrs->GetReferenceGeometry(geometry.Out()))) ||
      !KOV_CHECK_PTR(geometry.Get()))
    return E_UNEXPECTED;
  KovITTRSReferenceGeometry_var reference(geometry);
  // Geometry without the expected interface and a failed GetPlane count alike: a strict call
  // fails, a lenient one goes on.
  const bool read = reference && SUCCEEDED(reference->GetPlane(plane));
  if (!KOV_CHECK(read) && !lenient) return E_UNEXPECTED;
  return S_OK;
}

HRESULT KovETPSViewChangeViewSupport::ReferencePlane(KovMathPlane& plane) {
  unsigned char has = 0;
  // Without a reference the view's own plane stands in for it, so GetAngle then compares the plane
  // with itself and answers 0.
  if (FAILED(HasReference(&has)) || !has) return ViewPlane(plane);
  KovBaseUnknown_var reference;
  GetReferenceTTRS(reference);
  KovITTRS_var ttrs(reference);
  if (!KOV_CHECK_PTR(ttrs.Get())) return E_UNEXPECTED;
  KovITPSView_var view(View());
  if (!KOV_CHECK_PTR(view.Get())) return E_UNEXPECTED;
  return SurfacePlane(ttrs, view, false, plane);
}

// Compares the view's normal with that of the reference plane: 180 degrees apart gives 1, while 0
// or exactly 90 gives 0. The caller must preset the answer, because the early exits do not write
// it.
HRESULT KovETPSViewChangeViewSupport::InversionAgainst(const KovBaseUnknown_var& reference,
                                                       unsigned char& inverted) {
  KovITPSView_var view(View());
  if (!view || !reference) return E_FAIL;
  KovMathPlane own;
  if (FAILED(ViewPlane(own))) return E_FAIL;
  KovITTRS_var ttrs(reference);
  if (!ttrs) return S_OK;  // a reference that is no surface leaves the answer as it was
  KovMathPlane followed;
  if (FAILED(SurfacePlane(ttrs, view, true, followed))) return E_UNEXPECTED;
  const double angle = KovMathVector(own.GetNormal()).GetAngleTo(followed.GetNormal());
  inverted = angle * KovRadianToDegree > kRightAngle ? 1 : 0;
  return S_OK;
}

// SetNormal compares this with the wanted state to decide whether to flip. The answer starts at 0,
// so a view that offers neither a reference nor a flag counts as not inverted.
unsigned char KovETPSViewChangeViewSupport::CurrentInversion() {
  unsigned char inverted = 0;
  unsigned char has = 0;
  if (SUCCEEDED(HasReference(&has)) && has) {
    KovBaseUnknown_var reference;
    GetReferenceTTRS(reference);
    InversionAgainst(reference, inverted);
  } else if (KovIPyxView_var pyx{View()}) {
    pyx->IsNormalInverted(inverted);
  }
  return inverted;
}

void KovETPSViewChangeViewSupport::UpdateFeature(KovBaseUnknown* object) {
  KovISpecObject_var spec(object);
  if (!spec) return;
  // A host error of the update is discarded: the feature stays as the update left it.
  try {
    // Marked out of date before the refresh, so that the refresh meets a feature that needs work.
    // Only KovError is caught below; another exception type would reach the caller.
    spec->SetUpToDate(0);
    spec->RefreshSpec(KovBaseUnknown_var());
  } catch (const KovError&) {
  }
}

// SetAngle calls this after turning the plane, so that the annotations lying in the view are
// brought up to date with it.
HRESULT KovETPSViewChangeViewSupport::UpdateAnnotations() {
  KovITPSView_var view(View());
  if (!KOV_CHECK_PTR(view.Get())) return E_UNEXPECTED;
  KovVar<KovITPSList> annotations;
  if (FAILED(view->GetAnnotations(annotations.Out())) || !KOV_CHECK_PTR(annotations.Get()))
    return E_UNEXPECTED;
  const auto items = kovlib::Items(annotations.Get());
  // With no annotation to update, the view's own display is refreshed instead.
  if (items.size() == 0) {
    KovITPSVisuUpdate_var visu(View());
    if (!KOV_CHECK_PTR(visu.Get())) return E_UNEXPECTED;
    visu->Update();
    return S_OK;
  }
  for (KovVar<KovITPS> annotation : items) {
    KovISpecObject_var spec(annotation);
    // One unsuitable entry is logged and passed over; the remaining annotations are still updated.
    if (!KOV_CHECK_PTR_D(spec.Get(), "an annotation that is no feature")) continue;
    UpdateFeature(spec);
  }
  return S_OK;
}

// Both interfaces are obtained before the alias is written, so a capture lacking either one keeps
// its old name.
HRESULT KovETPSViewChangeViewSupport::RenameCapture(KovBaseUnknown* capture,
                                                    const KovUnicodeString& name) {
  if (!KOV_CHECK_PTR(capture)) return E_UNEXPECTED;
  KovIAlias_var alias(capture);
  if (!KOV_CHECK_PTR(alias.Get())) return E_UNEXPECTED;
  KovITPSVisuUpdate_var visu(capture);
  if (!KOV_CHECK_PTR(visu.Get())) return E_UNEXPECTED;
  alias->SetAlias(name);
  visu->RefreshVisu(0);
  visu->Update();
  return S_OK;
}

// ---- the operations ----------------------------------------------------------------------

HRESULT KovETPSViewChangeViewSupport::IsModifiable(unsigned char* modifiable) {
  // Set before anything else, so that each early exit and each failure reads as not modifiable. A
  // null pointer is accepted, and the caller then gets the status alone.
  if (modifiable) *modifiable = 0;
  // A view an extraction view refers to stays as it is.
  if (KovISpecAttrAccess_var access{View()}) {
    int referring = 0;
    // The list is released here once its count is read. A null list leaves the count at 0, and the
    // view goes on to the type test.
    if (KovIUnknownList* list = access->ListPointingObjects(IID_KovITPSExtractionView, 0, 0)) {
      list->GetCount(&referring);
      list->Release();
    }
    if (referring > 0) return S_OK;
  }
  KovITPSView_var view(View());
  int stored = 0;
  const HRESULT hr = view ? StoredType(view, stored) : E_FAIL;
  // The projected views' types are no kinds of their own.
  if (SUCCEEDED(hr) && (stored < kFirstProjectionCode || stored > kLastProjectionCode) &&
      modifiable)
    *modifiable = 1;
  return hr;
}

// The names are appended, so whatever the caller's list already holds stays in it.
HRESULT KovETPSViewChangeViewSupport::GetListOfTypesForSupport(KovListValKovString& types) {
  for (const char* type :
       {"KovIMfPlane", "KovPlane", "KovIMf3DAxisSystem", "KovLine", "KovITPSPlane"})
    types.Append(type);
  return S_OK;
}

// One set of types serves both questions: a type added for supports is offered for references too.
HRESULT KovETPSViewChangeViewSupport::GetListOfTypesForReference(KovListValKovString& types) {
  return GetListOfTypesForSupport(types);
}

// The status says whether there was a view to ask, not whether it has a reference. Callers must
// therefore test both the status and the value, as ReferencePlane does.
HRESULT KovETPSViewChangeViewSupport::HasReference(unsigned char* hasReference) {
  KovITPSView_var view(View());
  if (!KOV_CHECK_PTR(view.Get())) return E_UNEXPECTED;
  unsigned char has = 0;
  view->HasReference(has);
  if (hasReference) *hasReference = has;
  return S_OK;
}

HRESULT KovETPSViewChangeViewSupport::CheckReferencePath(KovPathElement* path) {
  if (!KOV_CHECK_PTR(path)) return E_UNEXPECTED;
  // Only the last element of the path is judged. An empty path gives a null element, which the
  // element check refuses with E_UNEXPECTED.
  return CheckReferenceElement(KovBaseUnknown_var(path->GetSize() > 0 ? path->GetLeaf() : nullptr));
}

// A refused line gives S_FALSE, which is a success code too, so a caller has to compare with S_OK
// instead of using SUCCEEDED. Elements that are not lines are accepted without further tests.
HRESULT KovETPSViewChangeViewSupport::CheckReferenceElement(const KovBaseUnknown_var& element) {
  if (!KOV_CHECK_PTR(element.Get())) return E_UNEXPECTED;
  KovLine_var line(element);
  if (!line) return S_OK;
  // A line is a reference only in a sketch.
  KovIBRepAccess_var cell(line);
  // The cell is the way from the line to the feature holding it; without one no sketch can be
  // found.
  if (!cell) return S_FALSE;
  KovBaseUnknown_var holder;
  cell->GetSupportFeature(holder.Out());
  return holder && KovISketch_var(holder) ? S_OK : S_FALSE;
}

HRESULT KovETPSViewChangeViewSupport::GetReferenceTTRS(KovBaseUnknown_var& ttrs) {
  unsigned char has = 0;
  // A view without a reference is an error here, which is why the other methods ask HasReference
  // before they call.
  if (!KOV_CHECK(SUCCEEDED(HasReference(&has)) && has)) return E_UNEXPECTED;
  KovITPSView_var view(View());
  if (!view) return E_FAIL;
  KovVar<KovITTRSList> reference;
  if (FAILED(view->GetReference(reference.Out())) || !reference) return E_FAIL;
  KovVar<KovITTRS> first;
  // Only the first entry is read, which fits SetReference: it stores a list of one.
  if (FAILED(reference->GetItem(0, first.Out())) || !first) return E_FAIL;
  ttrs = KovBaseUnknown_var(first.Get());
  return S_OK;
}

// A leaf that is a TTRS becomes the reference; a null path, an empty path or any other leaf lowers
// the reference flag instead. SetSupport relies on that second use to detach the view again.
HRESULT KovETPSViewChangeViewSupport::SetReference(KovPathElement* path, int) {
  KovBaseUnknown_var leaf(path && path->GetSize() > 0 ? path->GetLeaf() : nullptr);
  KovITPSView_var view(View());
  if (!KOV_CHECK_PTR_D(view.Get(), "Failed to KovITPSView")) return E_FAIL;
  KovVar<KovITPSViewGeometryServices> geometry =
      Numbered<KovITPSViewGeometryServices>(KovTPSComponent_ViewGeometry);
  if (!KOV_CHECK_PTR_D(geometry.Get(), "Failed to KovITPSViewServices")) return E_FAIL;

  HRESULT hr = E_FAIL;
  if (KovITTRS_var ttrs{leaf}) {
    // The flag goes up before the reference is set; it is put back when the reference does not
    // take, so that the view never claims a reference it lacks.
    unsigned char before = 0;
    view->HasReference(before);
    view->SetReferenceFlag(1);
    KovVar<KovITTRSList> list;
    if (SUCCEEDED(KovCreateKovITTRSList(nullptr, list.Out())) && list) {
      list->Add(0, ttrs);
      // The geometry is recomputed after the reference is stored, and the feature is updated last.
      // Success is recorded only when both the store and the recomputation have worked.
      if (SUCCEEDED(view->SetReference(list)) &&
          SUCCEEDED(geometry->UpdateViewGeometry(view, nullptr))) {
        UpdateFeature(View());
        hr = S_OK;
      }
    }
    if (FAILED(hr)) view->SetReferenceFlag(before);
  } else {
    hr = view->SetReferenceFlag(0);
  }
  // Sent on failure as well as on success, though not from the two exits at the top.
  FireReferenceModified();
  return hr;
}

HRESULT KovETPSViewChangeViewSupport::SetSupport(const KovBaseUnknown_var& support,
                                                 const KovMathTransformation& transformation) {
  // A support that is a plane is moved by the transformation and becomes the view's plane
  // directly, without touching the reference. Other supports take the way through SetReference
  // below.
  if (KovIDbcPlane_var planar{support.Get()}) {
    KovIPyxView_var pyx(View());
    if (!pyx) return E_FAIL;
    KovMathPlane plane;
    planar->GetPlane(plane);
    pyx->SetPlane(transformation * plane);
    pyx->SetPlaneModified(1);
    UpdateFeature(View());
    FireSupportModified();
    return S_OK;
  }
  // The view takes its place from the element once, and does not follow it afterwards.
  KovPathElement_var alone;
  alone.Attach(new KovPathElement(support.Get()));
  // The first call lets the view take its geometry from the element, and the second, with an empty
  // path, lowers the flag. Each call notifies for itself, so observers hear of two reference
  // changes and of no separate support change.
  if (!KOV_CHECK_D(SUCCEEDED(SetReference(alone, 0)), "Failed to SetReference")) return E_FAIL;
  KovPathElement_var none;
  none.Attach(new KovPathElement());
  return SetReference(none, 0);
}

HRESULT KovETPSViewChangeViewSupport::SetOrigin(const KovMathPoint& origin,
                                                const KovMathTransformation& transformation) {
  KovITPSView_var view(View());
  if (!view) return E_FAIL;
  KovMathPlane plane;
  if (FAILED(view->GetPlane(plane))) return E_FAIL;
  KovIPyxView_var pyx(View());
  if (!pyx) return E_FAIL;
  // Only the origin is replaced in the plane just read. Its directions stay, so the view shifts
  // without turning.
  plane.SetOrigin(transformation * origin);
  pyx->SetPlaneModified(1);
  pyx->SetPlane(plane);
  UpdateFeature(View());
  FireOriginModified();
  return S_OK;
}

HRESULT KovETPSViewChangeViewSupport::GetNormalInversion(unsigned char* inverted) {
  HRESULT status = S_OK;
  KovITPSView_var view(View());
  if (KovVar<KovITPSViewModelServices> models =
          Named<KovITPSViewModelServices>("KovTPSViewModelServices");
      models && view) {
    unsigned char locked = 0;
    // A lock does not stop the query: the inversion is still worked out, and LockedStatus
    // accompanies it. That code passes SUCCEEDED, so a caller that cares about locks must compare
    // the value.
    if (SUCCEEDED(models->IsViewLocked(view, locked)) && locked) status = LockedStatus;
  }
  unsigned char has = 0;
  if (SUCCEEDED(HasReference(&has)) && has) {
    KovBaseUnknown_var reference;
    GetReferenceTTRS(reference);
    // Preset because InversionAgainst may leave it alone, for example when the reference is no
    // surface; the answer is then 0.
    unsigned char against = 0;
    InversionAgainst(reference, against);
    if (inverted) *inverted = against;
    return status;
  }
  // Without a reference there is nothing to be inverted against: the stored flag goes too.
  if (inverted) *inverted = 0;
  // This makes the query change state: on a view without a reference it clears the flag that
  // CurrentInversion would read next.
  if (KovIPyxView_var pyx{View()}) pyx->SetNormalInverted(0);
  return status;
}

HRESULT KovETPSViewChangeViewSupport::SetNormal(unsigned char* inverted) {
  KovVar<KovITPSViewGeometryServices> geometry =
      Numbered<KovITPSViewGeometryServices>(KovTPSComponent_ViewGeometry);
  if (!KOV_CHECK_PTR_D(geometry.Get(), "Failed to KovITPSViewServices")) return E_FAIL;
  KovITPSView* raw = nullptr;
  const HRESULT found =
      View() ? View()->QueryInterface(IID_KovITPSView, reinterpret_cast<void**>(&raw))
             : E_NOINTERFACE;
  // QueryInterface has already counted a reference for the raw pointer; attaching it avoids a
  // second one.
  KovVar<KovITPSView> view;
  view.Attach(raw);
  if (!view) {
    FireNormalModified();
    // A success code that came without a pointer is turned into E_FAIL, so that the caller does
    // not take it for a completed change.
    return FAILED(found) ? found : E_FAIL;
  }
  // A null pointer means not inverted, and a value such as 255 becomes 1, so that the comparison
  // below is between 0 and 1 only.
  const unsigned char wanted = inverted && *inverted ? 1 : 0;
  HRESULT hr = S_OK;
  // The inversion call takes no target state, so it is made only when the states differ. Wanted 1
  // with current 1 changes nothing; wanted 0 with current 1 flips the normal and stores 0.
  if (wanted != (CurrentInversion() ? 1 : 0)) {
    hr = geometry->InvertViewNormal(view);
    if (KovIPyxView_var pyx{View()}) hr = pyx->SetNormalInverted(wanted);
  }
  FireNormalModified();
  return hr;
}

HRESULT KovETPSViewChangeViewSupport::Reserved14() {
  return S_OK;
}

HRESULT KovETPSViewChangeViewSupport::GetAngle(double* degrees) {
  KovMathPlane reference, own;
  if (!KOV_CHECK(SUCCEEDED(ReferencePlane(reference)) && SUCCEEDED(ViewPlane(own))))
    return E_UNEXPECTED;
  // Measured from the reference's first direction to the view's own, about the view's normal,
  // which gives the angle its sense of rotation.
  double angle = KovMathVector(reference.GetFirstDirection())
                     .GetAngleTo(own.GetFirstDirection(), own.GetNormal());
  // Brings the upper half turn to negative values: 270 degrees becomes -90, while exactly 180
  // stays 180.
  if (angle > std::numbers::pi) angle -= 2.0 * std::numbers::pi;
  if (degrees) *degrees = angle * KovRadianToDegree;
  return S_OK;
}

HRESULT KovETPSViewChangeViewSupport::SetAngle(double degrees) {
  // The current angle as the interface answers it.
  KovVar<KovIFwlChangeViewSupport> self(View());
  double current = 0.0;
  if (!KOV_CHECK(self && SUCCEEDED(self->GetAngle(&current)))) return E_UNEXPECTED;
  // The requested angle is absolute but the rotation is relative: from 30 to 45 degrees the plane
  // turns by 15, about 0.262 radians. A smaller target gives a negative rotation.
  const double rotation = (degrees - current) * KovDegreeToRadian;
  KovMathPlane plane;
  if (!KOV_CHECK(SUCCEEDED(ViewPlane(plane)))) return E_UNEXPECTED;
  // The axis runs through the view's origin along its normal, so both stay as they are and only
  // the directions within the plane turn.
  const KovMathPlane rotated =
      KovMathTransformation::Rotation(rotation, KovMathLine(plane.GetOrigin(), plane.GetNormal())) *
      plane;
  KovITPSView_var view(View());
  KovBaseUnknown_var access;
  if (!KOV_CHECK(view && SUCCEEDED(view->GetViewTypeAccess(access.Out())))) return E_UNEXPECTED;
  KovIGenerSpec_var spec(access);
  // The turned plane goes to the type-access object first and then to the geometry services, so
  // both work from the same plane.
  if (!KOV_CHECK_PTR(spec.Get()) || !KOV_CHECK(SUCCEEDED(spec->SetPlane(rotated))))
    return E_UNEXPECTED;
  KovVar<KovITPSViewGeometryServices> geometry =
      Numbered<KovITPSViewGeometryServices>(KovTPSComponent_ViewGeometry);
  if (!KOV_CHECK_PTR(geometry.Get()) ||
      !KOV_CHECK(SUCCEEDED(geometry->UpdateViewGeometry(view, &rotated))))
    return E_UNEXPECTED;
  // The annotations follow once the geometry is in place. Observers are told of the new angle only
  // if this step succeeds too.
  if (!KOV_CHECK(SUCCEEDED(UpdateAnnotations()))) return E_UNEXPECTED;
  FireAngleModified();
  return S_OK;
}

// A view that owns name parameters answers with its "Prefix" parameter; another view answers with
// its whole alias. SetPrefix makes the same distinction.
HRESULT KovETPSViewChangeViewSupport::GetPrefix(KovUnicodeString& prefix) {
  if (KovIViewNameOwner_var owner{View()}) {
    KovVar<KovIParmList> parameters;
    owner->GetNameParameters(parameters.Out());
    if (!KOV_CHECK_PTR(parameters.Get())) return E_UNEXPECTED;
    KovVar<KovIParm> parameter;
    parameters->FindParameter("Prefix", parameter.Out());
    if (!KOV_CHECK_PTR(parameter.Get())) return E_UNEXPECTED;
    parameter->GetValueAsText(prefix);
    return S_OK;
  }
  KovIAlias_var alias(View());
  if (!KOV_CHECK_PTR(alias.Get())) return E_UNEXPECTED;
  prefix = alias->GetAlias();
  return S_OK;
}

// Carries the view's new name over to its capture, provided there is just one. SetPrefix calls it
// last, when the view already bears the name.
HRESULT KovETPSViewChangeViewSupport::RenameSingleCapture(KovPathElement* path) {
  KovITPSView_var view(View());
  KovVar<KovITPSCaptureList> captures;
  KovZuhCaptureCreationToolbox::GetCapturesFromView(view, captures.Out());
  const auto items = kovlib::Items(captures.Get());
  // More than one capture: none is renamed.
  if (!KOV_CHECK(items.size() <= 1) || items.size() == 0) return S_OK;
  KovVar<KovITPSCapture> capture = items.Item(0);
  KovIBuildPath_var build(capture);
  if (!KOV_CHECK_PTR(build.Get()) || !KOV_CHECK_PTR(path)) return E_UNEXPECTED;
  KovPathElement_var partPath;
  // The capture's path is built below the part, so the given path must contain one; otherwise the
  // capture keeps its name.
  partPath.Attach(path->GetSubPath("KovIPrtPart"));
  if (!KOV_CHECK_PTR(partPath.Get())) return E_UNEXPECTED;
  KovPathElement_var capturePath;
  build->BuildPath(partPath, capturePath.Out());
  if (!KOV_CHECK_PTR(capturePath.Get())) return E_UNEXPECTED;
  KovIAlias_var alias(View());
  if (!KOV_CHECK_PTR(alias.Get())) return E_UNEXPECTED;
  KovUnicodeString name;
  name = alias->GetAlias();
  // The view's alias is corrected against the capture's own path, so the capture may end up with a
  // slightly different name.
  KovDbuNamingToolbox::RetrieveCorrectedName(name, capturePath);
  RenameCapture(capture, name);
  return S_OK;
}

// The prefix goes both ways: it brings the wanted name and may come back corrected. The path gives
// the naming toolbox the place of the view.
HRESULT KovETPSViewChangeViewSupport::SetPrefix(KovPathElement* path, KovUnicodeString& prefix) {
  int corrected = 0;
  if (KovIViewNameOwner_var owner{View()}) {
    KovDbiViewToolbox::SetViewName(View(), prefix, KovUnicodeString(""), KovUnicodeString(""),
                                   KovString("a1"));
    corrected = KovDbuNamingToolbox::CorrectViewName(path);
    // Read back after a correction, so that the caller sees the name the view really bears.
    if (corrected == 1) GetPrefix(prefix);
  } else {
    KovIAlias_var alias(View());
    if (!KOV_CHECK_PTR(alias.Get())) return E_UNEXPECTED;
    // The correction works on the prefix itself and so must come before the alias is written.
    corrected = KovDbuNamingToolbox::RetrieveCorrectedName(prefix, path);
    alias->SetAlias(prefix);
  }
  KovITPSVisuUpdate_var visu(View());
  if (!KOV_CHECK_PTR(visu.Get())) return E_UNEXPECTED;
  visu->RefreshVisu(0);
  visu->Update();
  FirePrefixModified();
  // The view is already renamed and its observers told by now. A failure here concerns the capture
  // alone and does not undo the view's new name.
  if (HRESULT renamed = RenameSingleCapture(path); FAILED(renamed)) return renamed;
  // S_FALSE tells the caller that the name was corrected; it still counts as success.
  return corrected == 1 ? S_FALSE : S_OK;
}

HRESULT KovETPSViewChangeViewSupport::GetScale(double* scale) {
  KovITPSView_var view(View());
  if (!view) return E_FAIL;
  // The neutral scale is the starting value, and it is the answer if the view writes none.
  double read = 1.0;
  view->GetScale(read);
  if (scale) *scale = read;
  return S_OK;
}

HRESULT KovETPSViewChangeViewSupport::SetScale(double scale) {
  KovITPSView_var view(View());
  if (!view) return E_FAIL;
  view->SetScale(scale);
  FireScaleOrRatioModified();
  return S_OK;
}

HRESULT KovETPSViewChangeViewSupport::GetViewKind(int* kind) {
  KovITPSView_var view(View());
  int stored = 0;
  if (!view || FAILED(StoredType(view, stored))) return E_FAIL;
  int found = 0;
  // The stored code is translated into the kind callers know. A code that has no translation gives
  // E_FAIL and leaves the caller's value alone.
  if (FAILED(kovlib::ViewKindFromStored(stored, found))) return E_FAIL;
  if (kind) *kind = found;
  return S_OK;
}

HRESULT KovETPSViewChangeViewSupport::GetFixedZero(unsigned int* value) {
  if (value) *value = 0;
  // The value is fixed, and the status is a success code other than S_OK, so a test for equality
  // with S_OK does not hold.
  return LockedStatus;
}

HRESULT KovETPSViewChangeViewSupport::Unsupported24() {
  // The failed check reports the call before the refusal is returned.
  KOV_CHECK_D(false, "operation 24 of the change-view-support protocol");
  return E_NOTIMPL;
}
