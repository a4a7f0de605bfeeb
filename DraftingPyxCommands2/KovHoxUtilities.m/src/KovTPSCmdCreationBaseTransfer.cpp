// Moving the annotation between views: into a view the designer picks (or the view pointing to a
// drafting view), into a view whose plane contains the direction of a toleranced surface, and the
// reconnection of a picked text onto the annotation that replaced it at the end.
#include <cmath>

#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovIAnnFactory.h"
#include "KovIDftComplexText.h"
#include "KovIDftView.h"
#include "KovIDrwMarkupable.h"
#include "KovIPyxDrawable.h"
#include "KovISpecAttrAccess.h"
#include "KovITPS.h"
#include "KovITPSComponent.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSPlacementServices.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSet.h"
#include "KovITPSView.h"
#include "KovITPSViewTypeAccess.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovMathPoint2D.h"
#include "KovMathVector2D.h"
#include "KovPathElementAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdCreationBase.h"
#include "KovTPSDisplayError.h"
#include "KovTPSLists.h"
#include "KovTolerance.h"

using kovlib::Instantiate;
using kovlib::ReleaseAndClear;

namespace {

// Moves the annotation in _tps into another view and keeps its position links consistent.
// TransfertAnnotToDirectionPlaneView looks for a view whose plane contains a surface's direction,
// or has the plane operator make one, then hands its drafting view to
// DoActionTransferToDestinationView. That method resolves the drafting view to the annotation view
// pointing to it through ViewPointingTo, unless the designer has picked a view, and runs the
// transfer services. ReconnectAfterUpGrade works apart from the two, linking the text in
// _selectedTPS to the annotation in _tps.
constexpr unsigned int kErrorDisplayFlag = 0x10000000;

// The view of the annotation plane that points to a drafting view (one reference), or null.
KovITPSView* ViewPointingTo(KovBaseUnknown* draftingView) {
  KovIDftView_var view(draftingView);
  KovISpecAttrAccess_var access(view.Get());
  if (!access) return nullptr;
  // Works backwards along the link: the drafting view is asked which objects point to it, filtered
  // on KovITPSView. Only the first answer is used, so further views pointing to the same drafting
  // view are ignored.
  KovIUnknownList* pointing = access->ListPointingObjects(IID_KovITPSView, 0, 0);
  if (!pointing) return nullptr;
  KovITPSView* target = nullptr;
  if (KovVar<IUnknown> first = kovlib::FirstItem(pointing))
    first->QueryInterface(IID_KovITPSView, reinterpret_cast<void**>(&target));
  pointing->Release();
  // The reference gained from QueryInterface goes to the caller, who must release it.
  return target;
}

}  // namespace

unsigned char KovTPSCmdCreationBase::DoActionTransferToDestinationView(void* data) {
  unsigned char result = 1;
  KovITPSView* target = nullptr;
  if (_tps) {
    // A view held by the selection agent wins over data, even when
    // TransfertAnnotToDirectionPlaneView calls with a view it has chosen itself.
    if (_selectViewAgent && _selectViewAgent->GetElementValue())
      _selectViewAgent->GetElementValue()->QueryInterface(IID_KovITPSView,
                                                          reinterpret_cast<void**>(&target));
    // The void pointer is cast straight to KovBaseUnknown, so callers must pass exactly that
    // pointer type; an interface pointer of another type passed unconverted could be read at the
    // wrong address.
    if (!target && data) target = ViewPointingTo(static_cast<KovBaseUnknown*>(data));
  }
  if (target) {
    KovITPSList* list = nullptr;
    KovITPSViewGeometryServices* geometry = nullptr;
    KovITPSView* current = nullptr;
    KovIPyxDrawable_var drawable(_tps);
    // The transfer services work on a list, so the single annotation is wrapped in one.
    if (SUCCEEDED(KovCreateKovITPSList(nullptr, &list)) && list) list->Add(0, _tps);
    geometry = Instantiate<KovITPSViewGeometryServices>(KovTPSComponent_ViewGeometry);
    if (geometry) {
      if (!KOV_CHECK_PTR(drawable.Get()) || FAILED(drawable->GetView(&current)) ||
          !KOV_CHECK_PTR(current)) {
        ReleaseAndClear(geometry);
        ReleaseAndClear(list);
        ReleaseAndClear(target);
        return 0;
      }
      // Both scales start at 1.0 and the status of GetScale is not read, so a view that writes no
      // scale counts as 1.0.
      double currentScale = 1.0, targetScale = 1.0;
      current->GetScale(currentScale);
      target->GetScale(targetScale);
      // The distance is adapted only if the scales really differ and there is a distance to adapt.
      // Scales 1.0 and 1.0 differ by 0, which gives 0 for any distance; scales 1.0 and 2.0 with
      // _annotDistance 0.0 give 0 as well.
      const bool rescale =
          std::abs(currentScale - targetScale) > KovGetDefaultTolerance().GetLength() &&
          _annotDistance > 0.0;
      unsigned char failed = 0;
      const HRESULT hr = geometry->TransferAnnotationsToView(target, list, 2, failed,
                                                             rescale ? 1 : 0, _annotDistance);
      // The services can report failure in two ways, by status or through the flag, and either one
      // leads to the error display.
      if (FAILED(hr) || failed) {
        KovTPSDisplayError::Display(nullptr, kErrorDisplayFlag);
        result = 0;
      } else {
        if (KovITPSVisuUpdate_var visu{target}) visu->RefreshVisu(1);
        // The flag the services wrote is the action's answer.
        result = failed;
      }
    }
    ReleaseAndClear(current);
    ReleaseAndClear(geometry);
    ReleaseAndClear(list);
    ReleaseAndClear(target);
  }
  // Also reached when there was no annotation or no target view, so the agent is reset after a
  // pick that led nowhere.
  if (_selectViewAgent) _selectViewAgent->InitializeAcquisition();
  return result;
}

// E_FAIL means that nothing was moved: an input is missing, the surface gives no direction, or its
// direction already lies in the current plane. S_OK only says that a move was called for; it is
// also returned when no view could be found or made.
HRESULT KovTPSCmdCreationBase::TransfertAnnotToDirectionPlaneView(KovITTRS* ttrs) {
  KovIPyxDrawable_var drawable(_tps);
  if (!ttrs || !_tps || !drawable) return E_FAIL;
  HRESULT result = E_FAIL;

  // The annotation's current plane.
  KovMathPlane currentPlane;
  // If the drafting view or its plane cannot be read, currentPlane keeps its default-constructed
  // value and the test on the direction below runs against that.
  KovBaseUnknown* draftingView = nullptr;
  if (SUCCEEDED(drawable->GetDftView(&draftingView)) && draftingView)
    if (KovIGenerSpec_var spec{draftingView}) spec->GetPlane(currentPlane);
  ReleaseAndClear(draftingView);

  // The surface's origin and direction.
  KovMathPoint origin;
  KovMathVector direction(0, 0, 0);
  KovBaseUnknown* reference = nullptr;
  int type = 6;
  ttrs->GetReferenceGeometry(&reference);
  ttrs->GetGeometryType(type);
  // Only geometry types 1 and 2 supply a direction. For other types the vector stays at (0, 0, 0),
  // which the exact comparison with 0.0 below recognises.
  if (KovITTRSReferenceGeometry_var geometry{reference}) {
    if (type == 2 || type == 1) geometry->GetOriginAndDirection(origin, direction);
  }
  ReleaseAndClear(reference);
  // A direction orthogonal to the normal lies in the plane. With normal (0, 0, 1), direction (1,
  // 0, 0) has dot product 0 and the annotation stays where it is, while (0, 0, 1) has dot product
  // 1 and the search for another view begins.
  if (direction.SquareNorm() == 0.0 || direction.IsOrthogonal(currentPlane.GetNormal()))
    return result;
  result = S_OK;

  // A view of the set whose plane contains the direction and that the plane checker accepts.
  KovITPSSet* set = nullptr;
  KovITPSViewList* views = nullptr;
  KovBaseUnknown* chosen = nullptr;
  bool fromOperator = false;
  KovMathPoint2D operatorAnchor;
  if (SUCCEEDED(_tps->GetSet(&set)) && set && SUCCEEDED(set->GetViews(&views)) && views) {
    for (KovVar<KovITPSView> view : kovlib::Items(views)) {
      if (!view) continue;
      KovBaseUnknown* access = nullptr;
      KovMathPlane plane;
      bool ok = SUCCEEDED(view->GetViewTypeAccess(&access)) && access;
      KovIGenerSpec_var spec(access);
      ok = ok && spec && SUCCEEDED(spec->GetPlane(plane));
      // The same orthogonality test as for the current plane, now used to keep a view instead of
      // leaving the method.
      if (ok && plane.GetNormal().IsOrthogonal(direction)) {
        KovITPSViewTypeAccess_var typeAccess(access);
        int viewType = 12;
        auto* checker = Instantiate<KovITPSPlaneChecker>(KovTPSComponent_PlaneChecker);
        bool accepted = false;
        // The short-circuit chain fixes the order: plane, annotation, anchor and direction are set
        // before Run, and the result is read after it. A failure at any step rejects the view just
        // as a negative result does.
        if (typeAccess && SUCCEEDED(typeAccess->GetViewType(viewType)) && checker &&
            SUCCEEDED(checker->SetPlane(plane, viewType)) && SUCCEEDED(checker->SetTPS(_tps)) &&
            SUCCEEDED(checker->SetAnchorPoint(_anchorPoint)) &&
            SUCCEEDED(checker->SetDirection(direction, 2)) && SUCCEEDED(checker->Run()) &&
            SUCCEEDED(checker->GetResult(accepted)) && accepted) {
          // chosen needs a reference of its own because access is released at the end of each
          // turn. It holds the object behind the annotation view, from which ViewPointingTo later
          // finds the way back.
          chosen = access;
          chosen->AddRef();
        }
        ReleaseAndClear(checker);
      }
      ReleaseAndClear(access);
      // The first accepted view wins; the test stands after the releases so that leaving the loop
      // leaks nothing.
      if (chosen) break;
    }
  }
  ReleaseAndClear(views);
  ReleaseAndClear(set);

  // None: the plane operator makes one.
  if (!chosen && _annotPlaneOperator) {
    KovIDrwAnnotationFactory* factory = nullptr;
    double offset = 0.0;
    KovMathVector2D direction2D;
    int status = 0;
    KovITPSView* view = nullptr;
    RunAnnotPlaneOperator(_tps, origin, _refVectorType, direction, 0, &factory, offset, direction2D,
                          operatorAnchor, status, view);
    // Only the factory and the anchor are used from the operator's results, so the view it hands
    // out is given back at once.
    ReleaseAndClear(view);
    if (factory) {
      KovIDftView* dftView = nullptr;
      factory->QueryInterface(IID_KovIDftView, reinterpret_cast<void**>(&dftView));
      // chosen takes over the reference QueryInterface added, so both ways of finding a view leave
      // exactly one reference for the release at the end.
      chosen = dftView;
      factory->Release();
      fromOperator = chosen != nullptr;
    }
  }
  if (!chosen) return result;

  // An annotation created on a picked one is freed from its leader and given a new associative
  // position before it changes view. The offset is the operator's anchor if the operator made the
  // view, otherwise (0, 0).
  if (_selectedTPS && _leaderBuilder && _positionLinkServices) {
    _leaderBuilder->DetachAnnotation(drawable);
    int one = 1, zero = 0;
    _positionLinkServices->CreateAssociativePosition(_tps, 1, 0, 0, nullptr, nullptr, one, zero, 1);
    KovMathPoint2D offset = fromOperator ? operatorAnchor : KovMathPoint2D(0, 0);
    _positionLinkServices->ApplyPositionOffset(_tps, &offset);
  }
  DoActionTransferToDestinationView(chosen);
  chosen->Release();
  return result;
}

HRESULT KovTPSCmdCreationBase::ReconnectAfterUpGrade() {
  if (!_tps || !_selectedTPS || !_positionLinkServices) return E_FAIL;
  // The text is only a type test: the picked object must be a complex text and the new annotation
  // markupable, or E_FAIL is returned before any link is touched.
  KovIDftComplexText_var text(_selectedTPS);
  KovIDrwMarkupable_var markupable(_tps);
  if (!text || !markupable) return E_FAIL;
  int one = 1, zero = 0;
  // The roles are reversed compared with the transfer: here the picked text is positioned,
  // relative to the new annotation.
  _positionLinkServices->CreateAssociativePosition(_selectedTPS, 1, 1, 0, markupable, nullptr, one,
                                                   zero, 1);
  return S_OK;
}
