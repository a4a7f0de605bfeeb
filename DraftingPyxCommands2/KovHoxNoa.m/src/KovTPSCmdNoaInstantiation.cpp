// The NOA instantiation command: the instance made from the reference, its 2D duplicated from the
// reference's with a leader from the new anchor where the reference has leaders, placed at OK
// (or by the toolbar step) unless it was made on a picked annotation.
#include "KovTPSCmdNoaInstantiation.h"

#include "KovDbiPLMComponentsToolbox.h"
#include "KovDialogAgent.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotDuplicator.h"
#include "KovIDftAnnotation.h"
#include "KovIDrwAnnotation.h"
#include "KovIDrwEltWithLeader.h"
#include "KovIDrwProperties.h"
#include "KovIPyxDrawable.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSAttachmentPointsBuilder.h"
#include "KovITPSFactory.h"
#include "KovITPSGraphicAccess.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSNoaTemplate.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSetServices.h"
#include "KovITTRS.h"
#include "KovMathSetOfPoints.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovTPSNoaWnd.h"

// Makes a NOA instance from a reference, as a dialog command with one state and one window. The
// constructor keeps the reference's template interface; CreateTPS fills a new instance from it,
// and CreateDftAnnot duplicates its 2D annotation and stores the anchor and position.
// PlaceInstance needs those results, so it can only succeed after both, called from
// OverloadToolbar or from OnWindowClosed on OK. Without a reference, BuildGraph ends the command
// and both creation methods return null.
KOV_IMPLEMENT_CLASS(KovTPSCmdNoaInstantiation, KovTPSCmdCreationBase)

KovBaseUnknown* fctCreateKovTPSCmdNoaInstantiation(void*) {
  return new KovTPSCmdNoaInstantiation();
}
KOV_COMMAND_ENTRY(CmdNoaInstantiation, KovTPSCmdNoaInstantiation);

namespace {
constexpr unsigned int kDictionaryFlags = 3;
constexpr int kInstance = 0;
constexpr int kRefreshAll = 100;
constexpr auto kDialogAgentMode = static_cast<KovCommandMode>(3);

// Replaces an owned copy, so repeated creation steps keep just the latest point. The point passed
// in must not be the kept one, as it is read after the delete.
void Keep(KovMathPoint2D*& kept, const KovMathPoint2D& point) {
  delete kept;
  kept = new KovMathPoint2D(point);
}
}  // namespace

KovTPSCmdNoaInstantiation::KovTPSCmdNoaInstantiation()
    : KovTPSCmdNoaPlacementBase(KovTPSCmdModeCreateFromGeometry, KovCommandModeExclusive,
                                kDictionaryFlags) {
  SetResourceID("KovTPSCmdNoaInstantiation");
}

// The default constructor runs first, so mode and resources are set even for a null reference.
KovTPSCmdNoaInstantiation::KovTPSCmdNoaInstantiation(KovBaseUnknown* reference)
    : KovTPSCmdNoaInstantiation() {
  if (!reference) return;
  KovVar<KovISpecObject> feature(reference);
  KovBaseUnknown_var representation;
  // The representation is optional: when the lookup fails nothing is inserted in the bag and the
  // command carries on.
  if (feature &&
      SUCCEEDED(
          KovDbiPLMComponentsToolbox::GetPLMRepresentation(feature.Get(), representation.Out())) &&
      representation)
    _rootsBag.Insert(representation.Get());
  KovVar<KovITPSNoaTemplate> noaTemplate(reference);
  // Detach passes the reference count to _reference, which the destructor releases. An object
  // without this interface leaves _reference null, and BuildGraph then ends the command.
  _reference = noaTemplate.Detach();
}

KovTPSCmdNoaInstantiation::~KovTPSCmdNoaInstantiation() {
  DeletePanel();
  kovlib::ReleaseAndClear(_reference);
  kovlib::ReleaseAndClear(_reference2D);
  kovlib::ReleaseAndClear(_duplicate2D);
  kovlib::DestroyAgent(_panelAgent);
  delete _position;
  delete _anchor;
  _position = _anchor = nullptr;
  _rootsBag.Empty();
}

KOV_RESOURCE_CHAIN(KovTPSCmdNoaInstantiation, "KovTPSCmdCreationBase")

void KovTPSCmdNoaInstantiation::BuildGraph() {
  // Without a reference a pick could still make a view for nothing: the command ends at once.
  if (!_reference) {
    RequestDelayedDestruction();
    return;
  }
  KovTPSCmdCreationBase::BuildGraph();
  if (!KOV_CHECK_PTR(_initialState)) return;
  kovlib::DestroyAgent(_panelAgent);
  _panelAgent = new KovDialogAgent("AgentPanel", 0, kDialogAgentMode);
  _initialState->AddDialogAgent(_panelAgent);
  AddTransition(_initialState, nullptr, IsOutputSetCondition(_panelAgent));
}

KovITPS* KovTPSCmdNoaInstantiation::CreateTPS(KovITPSFactory* factory) {
  // Without a reference there is nothing to instantiate: nothing is made.
  if (!factory || !_leaderBuilder || !_reference) return nullptr;
  KovITPS* object = nullptr;
  if (FAILED(factory->CreateNoa(&object, kInstance)) || !object) return nullptr;
  KovVar<KovITPSNoaTemplate> instance(object);
  // The instance is filled from the reference before the refresh below, which would otherwise work
  // on an empty one.
  _leaderBuilder->InstantiateNoa(_reference, instance.Get());
  KovVar<KovITPSSetServices> setServices(factory);
  // Without set services on the factory the instance is returned unrefreshed.
  if (setServices) setServices->RefreshAnnotation(object, kRefreshAll);
  return object;
}

KovIDftAnnotation* KovTPSCmdNoaInstantiation::CreateDftAnnot(KovIAnnFactory* factory,
                                                             KovMathPoint2D& anchor,
                                                             KovMathPoint2D& position) {
  if (!factory || !_reference || !_leaderBuilder) return nullptr;
  KovVar<KovITPSGraphicAccess> graphic(_reference);
  // Released before the call below overwrites the pointer; otherwise a second pass would lose the
  // earlier reference. _duplicate2D is treated the same way.
  kovlib::ReleaseAndClear(_reference2D);
  if (!graphic || FAILED(graphic->GetDftAnnotation(&_reference2D)) || !_reference2D) return nullptr;
  KovVar<KovIDftAnnotDuplicator> duplicator(factory);
  kovlib::ReleaseAndClear(_duplicate2D);
  if (!duplicator || FAILED(duplicator->Duplicate(_reference2D, &_duplicate2D, 0)) || !_duplicate2D)
    return nullptr;
  // Both points are copied because PlaceInstance needs them after this call has returned.
  Keep(_position, position);
  Keep(_anchor, anchor);
  KovVar<KovIDrwEltWithLeader> leaders(_duplicate2D);
  // Stays 0 when the duplicate has no leader interface. With 2 leaders, the flag is set to 2 and
  // one leader is added from the new anchor, unless an annotation was picked; with 0, none is
  // added.
  int count = 0;
  if (leaders) {
    leaders->GetLeaderCount(count);
    leaders->SetLeaderFlag(count);
  }
  KovIDftAnnotation* annotation = nullptr;
  // The caller gets a reference of its own, apart from the one _duplicate2D holds until the
  // destructor or the next duplication.
  _duplicate2D->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&annotation));
  if (!KOV_CHECK_PTR(annotation)) return nullptr;
  if (count != 0 && !_selectedTPS) _leaderBuilder->AddLeader(annotation, anchor, -1);
  return annotation;
}

// Places the instance in one of two ways, chosen by IsAssociative. All inputs are tested before
// the first change, so E_FAIL means that nothing was touched. Interfaces the instance lacks are
// skipped.
HRESULT KovTPSCmdNoaInstantiation::PlaceInstance() {
  if (!_tps || !_positionLinkServices || !_leaderBuilder || !_position || !_anchor) return E_FAIL;
  KovVar<KovIPyxDrawable> drawable(_tps);
  if (drawable) {
    // The instance is detached and reset before either branch creates its new position.
    _leaderBuilder->DetachAnnotation(drawable.Get());
    _leaderBuilder->ResetAnnotation(drawable.Get());
  }
  KovVar<KovIPyxNoaRepresentation> representation(_tps);
  // Stays 0 without the representation interface, so the plain placement is the default.
  int associative = 0;
  if (representation) representation->IsAssociative(associative);
  KovBaseUnknown_var dft;
  if (drawable) drawable->GetDftAnnotation(dft.Out());
  KovVar<KovIDrwAnnotation> annotation(dft.Get());
  int kind = 1, flag = 0;
  if (!associative) {
    _positionLinkServices->CreateAssociativePosition(_tps, 1, 0, 0, nullptr, nullptr, kind, flag,
                                                     0);
    double x = 0.0, y = 0.0;
    // Move takes an offset, so the current position is subtracted. With a kept position of (30,
    // 20) and a current one of (10, 5), the call is Move(20, 15), which ends on the kept position.
    if (annotation && SUCCEEDED(annotation->GetPosition(x, y)))
      annotation->Move(_position->GetX() - x, _position->GetY() - y);
    return S_OK;
  }
  KovVar<KovITPSAssociativeVisu> visu(_tps);
  // Marked out of date first; Update follows once the points, the positions and the view have been
  // set.
  if (visu) visu->SetUpToDate(0);
  KovMathSetOfPoints* points = nullptr;
  if (KovITPSAttachmentPointsBuilder* builder = kovlib::Instantiate<KovITPSAttachmentPointsBuilder>(
          KovTPSComponent_AttachmentPointsBuilder)) {
    builder->SetTPS(_tps);
    if (SUCCEEDED(builder->Compute()) && SUCCEEDED(builder->GetPoints(&points)) && points && visu)
      visu->SetAttachmentPoints(points);
    builder->Release();
  }
  // The associative case makes two calls, with 0 and then 1 as second argument, where the plain
  // case makes only the one with 1.
  _positionLinkServices->CreateAssociativePosition(_tps, 0, 0, 0, nullptr, nullptr, kind, flag, 0);
  _positionLinkServices->CreateAssociativePosition(_tps, 1, 0, 0, nullptr, nullptr, kind, flag, 0);
  KovITTRSList* list = nullptr;
  if (SUCCEEDED(_tps->GetTTRS(&list)) && list) {
    if (KovVar<KovITTRS> first = kovlib::FirstItem(list)) {
      // Set only when the instance has a first TTRS; an empty list leaves the flag as it was.
      _assocPositionDone = true;
      KovVar<KovITPSMarkupableContext> context(first.Get());
      KovBaseUnknown_var view;
      if (drawable) drawable->GetDftView(view.Out());
      if (context) context->SetView(view.Get());
    }
    list->Release();
  }
  // This method owns the points. The pointer is still null when no builder was available, and
  // deleting null does nothing.
  delete points;
  if (visu) visu->Update();
  // The visualisation of an earlier placement is released before the new one is stored. Detach
  // empties visu, and the result may be null, hence the test that follows.
  kovlib::ReleaseAndClear(_assocVisu);
  _assocVisu = visu.Detach();
  if (_assocVisu) _assocVisu->SetLinkTTRS(nullptr);
  // SetPosition is given the kept anchor itself, whereas the plain case moves by an offset to the
  // kept position.
  if (annotation) annotation->SetPosition(_anchor->GetX(), _anchor->GetY());
  return S_OK;
}

// Both 2D pointers come from CreateDftAnnot, so this fails until that has succeeded. The instance
// is placed before its text properties are copied from the reference.
HRESULT KovTPSCmdNoaInstantiation::OverloadToolbar() {
  if (!_reference2D || !_duplicate2D) return E_FAIL;
  if (FAILED(PlaceInstance())) return E_FAIL;
  KovVar<KovIDrwTextProperties> properties(_duplicate2D);
  if (!properties) return E_FAIL;
  const HRESULT copied = properties->CopyFrom(_reference2D);
  // Set after the copy so that the reference's own option cannot replace it. It is set even when
  // the copy fails, and the copy's result is what the caller gets.
  properties->SetTextOption(0);
  return copied;
}

HRESULT KovTPSCmdNoaInstantiation::CreatePanel() {
  if (!_tps) return E_FAIL;
  DeletePanel();
  _window = new KovTPSNoaWnd();
  if (!_window) return E_FAIL;
  _window->SetFather(this);
  KovBaseUnknown_var noa(_tps);
  _window->Build(noa.Get());
  _window->SetVisibility(KovDlgShow);
  AddAnalyseNotificationCB(_window, _window->GetDiaOKNotification()->IsA(),
                           &KovTPSCmdNoaInstantiation::OnWindowClosed);
  AddAnalyseNotificationCB(_window, _window->GetDiaCANCELNotification()->IsA(),
                           &KovTPSCmdNoaInstantiation::OnWindowClosed);
  AddAnalyseNotificationCB(_window, _window->GetWindCloseNotification()->IsA(),
                           &KovTPSCmdNoaInstantiation::OnWindowClosed);
  return S_OK;
}

// The destructor and CreatePanel call this without testing for a window, so having none must
// remain a success.
HRESULT KovTPSCmdNoaInstantiation::DeletePanel() {
  if (_window) {
    _window->SetVisibility(KovDlgHide);
    _window->RequestDelayedDestruction();
    _window = nullptr;
  }
  return S_OK;
}

// Only OK places the instance, and only when no annotation was picked. Any other notification, or
// none, counts as a cancel.
void KovTPSCmdNoaInstantiation::OnWindowClosed(KovCommand*, KovNotification* notification, void*) {
  if (!notification || !notification->IsAKindOf("KovDlgDiaOKNotification"))
    _panelCancelled = true;
  else if (!_selectedTPS)
    PlaceInstance();
  // Accepted last, so the placement is over before the end transition can fire. A cancel comes
  // through here too, as the command must end either way.
  if (_panelAgent) _panelAgent->Accept();
}
