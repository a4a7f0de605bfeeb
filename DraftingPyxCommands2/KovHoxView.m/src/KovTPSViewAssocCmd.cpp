// The view associativity command's hooks: its agents and states, the reference's highlight, the
// transformation of a picked instance, a view's name from its reference and the recreation of a
// view.
#include "KovTPSViewAssocCmd.h"

#include "KovDftModelToolbox.h"
#include "KovFrmEditor.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovIMovable.h"
#include "KovIProduct.h"
#include "KovIRGE.h"
#include "KovITPS.h"
#include "KovITPSCapture.h"
#include "KovITPSContextServices.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSPlacementServices.h"
#include "KovITPSView.h"
#include "KovITTRS.h"
#include "KovPathElementAgentForPyx.h"
#include "KovSettingRepository.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovTPSTTRSAgent.h"
#include "KovTPSViewTypeTable.h"
#include "KovTPSViewpointAgent.h"
#include "KovZuhViewCreationToolbox.h"

// Adapts the host's change-view-support command to annotation views by overriding its hooks. Some
// hooks supply the picking agents and dialog states, others highlight a reference, name a view or
// place a picked instance. RecreateView does the heaviest work: it maps the view kind through the
// view-type table, stores it as the preference, makes a new view on the old one's plane and then
// deletes the old one. The ReservedHook methods just return constants.
KOV_IMPLEMENT_CLASS(KovTPSViewAssocCmd, KovFwlViewChangeViewSupportCmd)

KovBaseUnknown* fctCreateKovTPSViewAssocCmd(void* argument) {
  return new KovTPSViewAssocCmd(argument, KovUnicodeString());
}
KOV_COMMAND_ENTRY(CmdViewAssoc, KovTPSViewAssocCmd);

namespace {
constexpr int kSupportAgentType = 8;
constexpr int kFrontKind = 0;
// Compared with the kind column of kViewTypeTable: kinds 0, 1 and 2 pass, while the row of kind 3
// lies outside this bound.
constexpr int kLastRecreatedKind = 2;
}  // namespace

KovTPSViewAssocCmd::KovTPSViewAssocCmd(void* mode, const KovUnicodeString& name)
    : KovFwlViewChangeViewSupportCmd(mode, name) {}

KovTPSViewAssocCmd::~KovTPSViewAssocCmd() = default;

// The caller gets null when CreateTTRSAgent leaves the pointer unset.
KovDialogAgent* KovTPSViewAssocCmd::CreateSupportAgent() {
  KovTPSTTRSAgent* agent = nullptr;
  KovTPSTTRSAgent::CreateTTRSAgent(agent, kSupportAgentType, nullptr);
  return agent;
}

KovDialogAgent* KovTPSViewAssocCmd::CreateOrientationReferenceAgent() {
  return new KovPathElementAgentForPyx("SelectOrientationRef", "", 0);
}

KovDialogAgent* KovTPSViewAssocCmd::CreateViewpointAgent() {
  return new KovTPSViewpointAgent();
}

// Fetches the dialog's initial state, whereas CreateState adds a further state to the dialog.
KovDialogState* KovTPSViewAssocCmd::CreateInitialState(const KovString& name) {
  return GetInitialState(name);
}

KovDialogState* KovTPSViewAssocCmd::CreateState(const KovString& name) {
  return AddDialogState(name);
}

int KovTPSViewAssocCmd::ReservedHook6() {
  return 0;
}

// An element that is not a KovITTRS gives E_FAIL before the service is asked for. Otherwise the
// result is that of getting the context service; the highlight calls themselves report nothing
// back.
HRESULT KovTPSViewAssocCmd::HighlightReference(const KovBaseUnknown_var& element,
                                               unsigned char highlight) {
  KovITTRS_var ttrs(element.Get());
  if (!ttrs) return E_FAIL;
  KovITPSContextServices* context = nullptr;
  const HRESULT hr =
      KovTPSInstantiateComponent(KovTPSComponent_ContextServices, IID_KovITPSContextServices,
                                 reinterpret_cast<void**>(&context));
  if (!context) return hr;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (highlight)
    context->HighlightTTRS(ttrs, editor);
  else
    context->UnhighlightTTRS(ttrs, editor);
  // The service comes as a raw counted pointer, so it is released by hand on the one path where it
  // was obtained.
  context->Release();
  return hr;
}

unsigned char KovTPSViewAssocCmd::ReservedHook8() {
  return 0;
}

// No call is expected here: the check fails each time, and 0 is the answer if execution goes on.
unsigned char KovTPSViewAssocCmd::ReservedHook9() {
  KOV_CHECK(false);
  return 0;
}

int KovTPSViewAssocCmd::ReservedHook10() {
  return 1;
}

int KovTPSViewAssocCmd::ReservedHook11() {
  return 1;
}

// `view` is both input and output: it is replaced by the new view on success and left as passed in
// on each failure. The plane comes from the old view, never from `support`, which serves only as
// the new view's reference.
HRESULT KovTPSViewAssocCmd::RecreateView(KovBaseUnknown_var& view,
                                         const KovBaseUnknown_var& support,
                                         unsigned char useSupportAsReference, int viewKind,
                                         const KovMathTransformation& transformation) {
  if (!view) return E_FAIL;
  // Kinds beyond the section cut (the axonometric view among them) are made front views.
  int stored = kovlib::kStoredFrontView;
  // The kind is brought into range first, so the lookup finds a row. Kind 2 gives stored type 10,
  // then preference 3 and creation type 9; kind 3 becomes 0, which gives stored type 1, preference
  // 1 and creation type 7.
  kovlib::StoredFromViewKind(
      viewKind < kFrontKind || viewKind > kLastRecreatedKind ? kFrontKind : viewKind, stored);
  int preference = 1;
  kovlib::PreferenceFromStored(stored, preference);
  const int creationType = kovlib::CreationTypeFromStored(stored);
  // Without a session repository the preference is skipped and the view is still recreated.
  if (KovSysPreferenceRepository* session =
          KovSysPreferenceRepository::GetPreferenceRepository("KovPyxSession")) {
    session->WritePreference("ViewType", &preference, 1);
    session->SaveRepository(nullptr);
  }

  KovITPSView_var old(view.Get());
  if (!old) return E_FAIL;
  // The old plane faces the viewpoint, whatever the environment says.
  KovMathPlane plane;
  const bool planeRead = SUCCEEDED(old->GetPlane(plane));
  if (KovITPSViewGeometryServices* geometry =
          kovlib::Instantiate<KovITPSViewGeometryServices>(KovTPSComponent_ViewGeometry)) {
    // A temporary copy of the transformation is handed over, so the caller's stays untouched. If
    // the service is missing, the plane is used as it was read.
    geometry->AdjustPlaneToViewpoint(plane, KovMathTransformation(transformation));
    geometry->Release();
  }
  if (!planeRead) return E_FAIL;

  KovVar<KovITTRSList> reference;
  // The list stays null unless the flag is set, the support is a KovITTRS and the list could be
  // created. The view is then created with no reference.
  if (KovITTRS_var ttrs{support.Get()}; useSupportAsReference && ttrs)
    if (SUCCEEDED(KovCreateKovITTRSList(nullptr, reference.Out())) && reference)
      reference->Add(0, ttrs);

  // The new view first: the old one and its capture go only once it exists, so that a failed
  // creation leaves the view as it was.
  KovITPSView_var made;
  HRESULT hr = KovZuhViewCreationToolbox::CreateView(KovFrmEditor::GetCurrentEditor(), plane,
                                                     creationType, 1, reference, made);
  // A success that yields no view counts as a failure, otherwise the old view would be deleted
  // with nothing to replace it.
  if (SUCCEEDED(hr) && !made) hr = E_FAIL;
  if (FAILED(hr)) return hr;

  KovVar<KovITPSCaptureList> captures;
  // The captures are reached through the old view, so they must be collected before it is deleted.
  KovZuhCaptureCreationToolbox::GetCapturesFromView(old, captures.Out());
  const auto items = kovlib::Items(captures.Get());
  // Several captures: none is deleted.
  if (KOV_CHECK(items.size() <= 1) && items.size() == 1)
    if (KovVar<KovITPSCapture> capture = items.Item(0)) KovDftModelToolbox::DeleteSpec(capture);
  KovDftModelToolbox::DeleteSpec(old);
  view = KovBaseUnknown_var(made.Get());
  return hr;
}

// Gives the position of the path element just right of the root, read through the movable object
// found along the path. A null path or one without a movable object is no error: the default
// transformation comes back with S_OK.
HRESULT KovTPSViewAssocCmd::GetInstanceTransformation(KovPathElement* path,
                                                      KovMathTransformation& transformation) {
  transformation = KovMathTransformation();
  KovVar<KovIMovable> found = path ? path->Search<KovIMovable>() : KovVar<KovIMovable>();
  if (!found) return S_OK;
  KovVar<KovIMovable> movable(found.Get());
  if (!movable) return E_FAIL;
  // The path cannot be null here: a null one leaves `found` empty and has already returned.
  KovBaseUnknown* child = path->GetElementRightOf(path->GetRoot());
  if (!KovIProduct_var(child)) return E_FAIL;
  KovIMovable_var placed(child);
  transformation = movable->GetPosition(placed, nullptr, 1);
  return S_OK;
}

unsigned char KovTPSViewAssocCmd::ReservedHook14() {
  return 0;
}

HRESULT KovTPSViewAssocCmd::ReservedHook15() {
  return E_NOTIMPL;
}

HRESULT KovTPSViewAssocCmd::ReservedHook16() {
  return E_NOTIMPL;
}

HRESULT KovTPSViewAssocCmd::ReservedHook17() {
  return E_NOTIMPL;
}

HRESULT KovTPSViewAssocCmd::ReservedHook18() {
  return E_NOTIMPL;
}

int KovTPSViewAssocCmd::ReservedHook19() {
  return 0;
}

// The name is built from the first geometric element of the reference alone; further elements play
// no part. A missing interface, element or builder gives an empty name, so callers must be ready
// for one.
KovUnicodeString KovTPSViewAssocCmd::GetViewNameFromReference(const KovBaseUnknown_var& element) {
  KovITTRS_var ttrs(element.Get());
  if (!KOV_CHECK_PTR(ttrs.Get())) return KovUnicodeString();
  KovVar<KovIUnknownList> elements;
  ttrs->GetRGEList(elements.Out());
  KovVar<IUnknown> first = kovlib::FirstItem(elements);
  if (!KOV_CHECK_D(first, "no reference element")) return KovUnicodeString();
  KovIRGE_var rge(dynamic_cast<KovBaseUnknown*>(first.Get()));
  if (!KOV_CHECK_PTR(rge.Get())) return KovUnicodeString();
  KovITPSLeaderBuilder* builder =
      kovlib::Instantiate<KovITPSLeaderBuilder>(KovTPSComponent_LeaderBuilder);
  if (!KOV_CHECK_PTR(builder)) return KovUnicodeString();
  KovUnicodeString name;
  builder->GetViewName(GetNamingContext(), rge, name);
  builder->Release();
  return name;
}

int KovTPSViewAssocCmd::ReservedHook21() {
  return 0;
}
