// Creation from picked geometry: a pick (or a click in empty space) becomes a new annotation in
// the active set, with its toleranced surface, its anchor, the view the host's plane operator
// chooses or creates, its 2D representation at the default distance, its Z offset, its links to
// the geometry and its panel; a second pick re-valuates the annotation instead.
#include <algorithm>
#include <cmath>

#include "Kov3DViewer.h"
#include "KovDftVisPropertiesToolbox.h"
#include "KovDibTolerances.h"
#include "KovFrmEditor.h"
#include "KovFrmLayout.h"
#include "KovGetEnv.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovIAnnFactory.h"
#include "KovIBuildPath.h"
#include "KovIDftAnnotation.h"
#include "KovIDrwPropTBManager.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxSet.h"
#include "KovIPyxSetServices.h"
#include "KovIPyxSetVisu.h"
#include "KovITPS.h"
#include "KovITPSAnnotationGenerator.h"
#include "KovITPSAnnotationPlaneOperator.h"
#include "KovITPSCapture.h"
#include "KovITPSComponent.h"
#include "KovITPSContextServices.h"
#include "KovITPSFactory.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSPlacementServices.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSet.h"
#include "KovITPSView.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovIndicationAgent.h"
#include "KovInstantiateComponent.h"
#include "KovMathPlane.h"
#include "KovMathPoint2D.h"
#include "KovMathVector2D.h"
#include "KovPathElementAgentForPyx.h"
#include "KovSettingRepository.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdCreationBase.h"
#include "KovTPSCreationDistance.h"
#include "KovTPSDisplayError.h"
#include "KovTPSLists.h"
#include "KovTPSPropTBToolbox.h"
#include "KovTPSTTRSAgent.h"
#include "KovTPSUIResourcesServices.h"
#include "KovZuhViewCreationToolbox.h"

using kovlib::Instantiate;
using kovlib::ReleaseAndClear;

namespace {

constexpr double kDefaultDistance = 20.0;
constexpr unsigned int kErrorDisplayFlag = 0x10000000;
constexpr int kToolbarMode = 5;
// The plane operator can succeed and still return this status; CreateFromPick then undoes the
// creation just as for a failure.
constexpr int kAbandonStatus = 4;
constexpr int kCaptureViewType = 7;
// A third result of CreateFromPick beside 1 and 0: no annotation was made, and DoAction must leave
// before the re-arming steps.
constexpr int kNoRearm = 2;

}  // namespace

// Every obstacle leads back to 20: the environment setting absent, no repository, a read that does
// not return 1, or a value that is infinite or not a number. A negative or zero setting is
// accepted as it is.
double kovlib::DefaultAnnotationDistance() {
  double distance = kDefaultDistance;
  if (!KovGetEnv("Kov_DGD_LA")) return distance;
  KovSettingRepository* editorSettings = KovSettingRepository::GetRepository("KovTPSEditor");
  if (!editorSettings) return distance;
  // Read into its own variable, so that a failed or non-finite read cannot disturb the fallback.
  double setting = distance;
  if (editorSettings->ReadSetting("TPS_ANNOT_DEFAULTANNOTDIST_SETTING", &setting, 1) == 1 &&
      std::isfinite(setting))
    distance = setting;
  return distance;
}

namespace {

// Returns -1 when the views cannot be counted, which keeps a failure apart from an empty list.
int ViewCount(KovITPSSet* set) {
  KovITPSViewList* views = nullptr;
  if (!set || FAILED(set->GetViews(&views)) || !views) return -1;
  int count = 0;
  if (FAILED(views->GetCount(&count))) count = -1;
  views->Release();
  return count;
}

}  // namespace

// Whether _tps exists decides between creating and re-valuating. The result is 1 when either was
// carried out and 0 otherwise. A creation that returned 0 still passes through the re-arming
// below, unlike kNoRearm.
unsigned char KovTPSCmdCreationBase::DoAction(void*) {
  // 1.
  if (!_setServices || !_annotPlaneOperator) return 0;
  int result = 0;
  // 2.
  ReleaseAndClear(_undoneTPS);

  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovBaseUnknown* context = nullptr;
  if (_tps) {
    // 3. A second pick gives the annotation the surface now picked.
    if (_modeUtilisation != KovTPSCmdModeCreateFromGiven) ValuateTPSWithTTRS(nullptr, 0);
    // Counts as handled even in the given-surface mode, where the valuation is skipped.
    result = 1;
  } else {
    result = CreateFromPick(editor, context);
    if (result == kNoRearm) {
      // CreateFromPick hands the context back on every path that obtained one, so this early exit
      // must release it too.
      ReleaseAndClear(context);
      return 0;
    }
    // 20.
    ReleaseAndClear(context);
    _mouseTrackingOn = true;
  }

  // 21. Re-arm for the next pick.
  if (_ttrsAgent) {
    _ttrsAgent->InitializeAcquisition();
    // In these two modes the agent keeps its behaviour, because the pick itself supplies the
    // geometry.
    if (_modeUtilisation != KovTPSCmdModeCreateFromGeometry &&
        _modeUtilisation != KovTPSCmdModeAddLeader)
      _ttrsAgent->SetBehavior(2);
  }
  if (_indicationAgent) _indicationAgent->InitializeAcquisition();
  if (_selectTPSAgent) _selectTPSAgent->SetBehavior(2);
  if (_initialState) _initialState->SetResourceID("LoopState");
  if (editor) {
    // The old highlighting is emptied before the current surface is highlighted.
    editor->GetHSO()->Empty();
    if (_ttrs && _contextServices) _contextServices->HighlightTTRS(_ttrs, editor);
  }
  _pickModeChanged = true;
  KovDftVisPropertiesToolbox::SetPickMode(_tps, 0, 1);
  PostDoActionForAnnotationWithLeader();
  return result == 1 ? 1 : 0;
}

// Returns 1 when the annotation is complete, 0 on failure or abandon, and kNoRearm when CreateTPS
// gave nothing. The context is an output that the caller releases, since it is still needed here
// as the feature of a dimension visualisation.
int KovTPSCmdCreationBase::CreateFromPick(KovFrmEditor* editor, KovBaseUnknown*& context) {
  // A new creation is positioned against nothing yet: no group member of an earlier one.
  ReleaseAndClear(_referenceTPS);
  ReleaseAndClear(_rootMasterTPS);
  // 4.
  if (FAILED(_setServices->GetCurrentSet(&context, nullptr)) || !context) return 0;
  // 5.
  KovIPyxSet* set = nullptr;
  if (FAILED(_setServices->GetActiveSet(context, 0, &set, nullptr)) || !set) {
    ReleaseAndClear(set);
    KovTPSDisplayError::Display(nullptr, kErrorDisplayFlag);
    RequestDelayedDestruction();
    return 0;
  }
  // 6.
  ReleaseAndClear(_annotationSet);
  // The reference from GetActiveSet moves into the member, so set is not released on the way out.
  _annotationSet = set;
  _annotationSetFlag = 1;

  // 7. The set is shown.
  if (KovIPyxSetVisu_var visu{_annotationSet}) {
    // Starts as shown: if the state cannot be read, the set is left alone.
    unsigned char shown = 1;
    visu->GetShowState(shown);
    if (!shown) {
      visu->SetShowState(1);
      visu->ApplyShowState(1);
      if (KovIPyxSetVisuForDisplay_var display{_annotationSet}) display->SetDisplayed(1);
      if (KovITPSVisuUpdate_var update{_annotationSet}) update->Update();
    }
  }

  // 8. The annotation.
  if (KovITPSFactory_var factory{_annotationSet}) {
    // If the set offers no factory, _tps stays null. No subject is then found in step 10, hr keeps
    // its E_FAIL and step 12 abandons the command.
    ReleaseAndClear(_tps);
    _annotDistance = 0.0;
    _tps = CreateTPS(factory);
    // Nothing to re-arm: the command waits for another pick.
    if (!_tps) return kNoRearm;
  }

  // 9. The anchor.
  if (_modeUtilisation == KovTPSCmdModeCreateInEmptySpace) {
    if (_indicationAgent && _editorUIServices) {
      // Without an active view the default plane supplies the reference direction.
      KovMathPlane plane;
      KovITPSView* active = nullptr;
      if (SUCCEEDED(_annotationSet->GetActiveView(&active)) && active) active->GetPlane(plane);
      ReleaseAndClear(active);
      _refVector = plane.GetFirstDirection();
      // The agent is valuated before its 2D value is read; its own plane, not the view's, turns
      // that value into the 3D anchor.
      _indicationAgent->SetValuation();
      _anchorPoint = _editorUIServices->Translate2DTo3DPoint(_indicationAgent->GetValue(),
                                                             _indicationAgent->GetMathPlane());
      _refVectorType = 1;
      // On a plane seen edge-on the click fixes no usable point, so the origin replaces it. If the
      // analysis itself fails, the clicked point is kept.
      unsigned char visible = 1;
      if (SUCCEEDED(AnalysePlane(visible)) && !visible) _anchorPoint = KovMathPoint(0, 0, 0);
    }
  } else {
    ValuateTPSWithTTRS(nullptr, 0);
    if ((_modeUtilisation == KovTPSCmdModeCreateFromGeometry ||
         _modeUtilisation == KovTPSCmdModeAddLeader) &&
        _ttrsAgent) {
      // Without an inverse transformation a default one is passed.
      _annotPlaneOperator->ComputeAnchor(
          _ttrsAgent->GetListOfValues(),
          _invTransformation ? *_invTransformation : KovMathTransformation(), _anchorPoint,
          _refVectorType, _refVector);
      // The squared length is compared with the tolerance. A vector this short gives no direction,
      // so the helper works out the anchor, type and vector again, this time from the annotation
      // valuated above.
      if (_refVector.SquareNorm() < KovDibTolerances::GetTolerance(3)) {
        if (auto* helper =
                Instantiate<KovITPSAnchorVectorHelper>(KovTPSComponent_AnchorVectorHelper)) {
          _annotPlaneOperator->ComputeAnchorWithHelper(helper, _tps, _anchorPoint, _refVectorType,
                                                       _refVector);
          helper->Release();
        }
      }
    }
  }

  // 10. A dimension visualisation may stand in for the annotation.
  KovITPS* dimVisu = nullptr;
  // Success alone is not enough; a pointer must have come back as well. The flag outlives dimVisu,
  // which is released right after the operator has run.
  const bool dimVisuOnly =
      SUCCEEDED(CreateDimVisuWithoutAnnotation(_annotationSet, context, &dimVisu)) && dimVisu;
  KovITPS_var subject;
  // The operator places the visualisation if there is one, but the 2D representation and the links
  // below still go to _tps.
  subject = dimVisuOnly ? dimVisu : _tps;

  // 11. The plane operator.
  KovIDrwAnnotationFactory* draftingFactory = nullptr;
  KovIAnnFactory* annFactory = nullptr;
  KovITPSView* view = nullptr;
  double zOffset = 0.0;
  KovMathVector2D direction;
  KovMathPoint2D anchor2D;
  int status = 0;
  // Stays a failure when there is no subject, which leads to the abandon branch.
  HRESULT hr = E_FAIL;
  if (subject) {
    hr = RunAnnotPlaneOperator(subject, _anchorPoint, _refVectorType, _refVector, 1,
                               &draftingFactory, zOffset, direction, anchor2D, status, view);
  }
  if (draftingFactory) {
    // The query yields a second reference, so the first is released at once. If the interface is
    // not offered, annFactory stays null.
    draftingFactory->QueryInterface(IID_KovIAnnFactory, reinterpret_cast<void**>(&annFactory));
    ReleaseAndClear(draftingFactory);
  }
  if (dimVisuOnly) _annotPlaneOperator->UpdateAnnotation(dimVisu);
  ReleaseAndClear(dimVisu);

  // 12. Abandon.
  if (FAILED(hr) || status == kAbandonStatus) {
    // What the operator handed out is released before the undo is requested; the context is left
    // to DoAction.
    ReleaseAndClear(annFactory);
    ReleaseAndClear(view);
    ExecuteUndoAtEnd();
    RequestDelayedDestruction();
    return 0;
  }

  // 13. The toolbar follows the command's style types.
  if (KovIDrwPropTBManager_var manager{editor}) {
    KovListValKovUnicodeString styles;
    GetStyleType(styles);
    manager->SetStyleTypes(styles, KovUnicodeString(""), 1);
  }

  // 14. The 2D representation at the default distance along the operator's direction.
  delete _anchor2D;
  // The command owns this copy, and the link calls below and CreateAssociativeLeader read it, so
  // the old one is deleted first.
  _anchor2D = new KovMathPoint2D(anchor2D);
  const double distance = kovlib::DefaultAnnotationDistance();
  double scale = 1.0;
  if (view) view->GetScale(scale);
  // The distance grows with the view scale. For anchor (10,5), direction (0,1), scale 2 and
  // distance 20, the position is (10,45). Without a view the scale is 1 and the result (10,25).
  KovMathPoint2D position = anchor2D + direction * (scale * distance);
  // Stored without the scale: 20 in that example, not 40.
  _annotDistance = distance;
  KovIDftAnnotation* drafting = CreateDftAnnot(annFactory, anchor2D, position);

  // 15. Attach and offset.
  KovIPyxDrawable_var drawable(_tps);
  if (drawable) {
    drawable->SetDftAnnotation(drafting);
    // The computation starts from the operator's offset and replaces it only on success, so Z
    // falls back to the operator's value.
    if (auto* offsets = Instantiate<KovITPSZOffsetComputer>(KovTPSComponent_ZOffsetComputer)) {
      offsets->SetTPS(_tps);
      offsets->SetInitialOffset(zOffset);
      if (SUCCEEDED(offsets->Compute())) offsets->GetOffset(zOffset);
      offsets->Release();
    }
    drawable->SetZ(zOffset);
  }
  SetMathPlaneMouseTracking(_tps);
  ReleaseAndClear(drafting);

  // 16. The toolbar.
  KovTPSPropTBToolbox::ApplyTBOnObject(editor, _tps, kToolbarMode);
  ReleaseAndClear(annFactory);
  ReleaseAndClear(view);
  OverloadToolbar();
  // Set again after the toolbar calls, so that the computed offset is the last one applied.
  if (drawable) drawable->SetZ(zOffset);

  // 17. Associativity with the picked geometry.
  bool dimVisuDone = false;
  // Only an annotation created from a given surface, whose dimension stood in as subject, gets its
  // visualisation here. If that fails, the ordinary links below are made instead.
  if (_modeUtilisation == KovTPSCmdModeCreateFromGiven && dimVisuOnly && _leaderBuilder &&
      _contextServices)
    dimVisuDone = SUCCEEDED(CreateDimVisu());
  KovITPSMarkupableContext_var reference(_ttrs);
  if (!dimVisuDone && _ttrs && reference && _positionLinkServices) {
    _positionLinkServices->CreateLinkToReference(_tps, _anchor2D, 0, nullptr, reference, nullptr, 0,
                                                 1);
    // A roughness takes two position calls, one with the surface as reference and one with none,
    // and counts as positioned by its master whatever SetMaster answers. Other kinds take one
    // call, skipped if the position is already linked.
    if (KovITPSRoughness_var(_tps)) {
      int one = 1, zero = 0;
      _positionLinkServices->CreateAssociativePosition(_tps, 0, 0, 0, nullptr, reference, one, zero,
                                                       1);
      int none = 0, zero2 = 0;
      _positionLinkServices->CreateAssociativePosition(_tps, 1, 0, 0, nullptr, nullptr, none, zero2,
                                                       1);
      _positionedByMaster = true;
    } else if (!_assocPositionDone) {
      int one = 1, zero = 0;
      _positionLinkServices->CreateAssociativePosition(_tps, 1, 0, 0, nullptr, reference, one, zero,
                                                       1);
    }
    // Raised whatever the link calls returned, so later steps that test these flags treat both
    // links as settled.
    _assocLeaderDone = _assocPositionDone = true;
    if (SUCCEEDED(_positionLinkServices->SetMaster(_tps))) _positionedByMaster = true;
  }
  // 18.
  if (_positionedByMaster) SetTPSAssocVisuForClash();

  // 19. Refresh and panel.
  if (KovITPSAnnotationGenerator_var generator{_tps}) generator->Generate();
  if (KovITPSVisuUpdate_var visu{_tps}) {
    visu->Invalidate(0, 0);
    visu->Redraw();
  }
  // The panel comes last, when the representation, links and display are in place.
  CreatePanel();
  return 1;
}

// Runs the operator and detects a view it created by comparing the view count before and after. A
// new view gets a capture and is activated, and the annotation joins that capture if it is
// current. Once the operator has run, its own result is returned, even if this follow-up stops
// early.
HRESULT KovTPSCmdCreationBase::RunAnnotPlaneOperator(
    const KovITPS* tps, const KovMathPoint& anchor, KovTPSAnnotRefVectorType& refType,
    const KovMathVector& refVector, unsigned char flag, KovIDrwAnnotationFactory** factory,
    double& zOffset, KovMathVector2D& direction, KovMathPoint2D& anchor2D, int& status,
    KovITPSView*& view) {
  constexpr HRESULT kUnexpected = static_cast<HRESULT>(0x8000FFFF);
  if (!KOV_CHECK_PTR(_annotPlaneOperator) || !KOV_CHECK_PTR(tps)) return kUnexpected;
  auto* annotation = const_cast<KovITPS*>(tps);
  KovITPSSet* set = nullptr;
  if (FAILED(annotation->GetSet(&set)) || !KOV_CHECK_PTR(set)) {
    ReleaseAndClear(set);
    return kUnexpected;
  }
  // The caller's old view is released before the operator writes a new one into the same pointer.
  ReleaseAndClear(view);
  // An unreadable list counts as empty here. The later count keeps its -1, which differs from any
  // value of before and is stopped by the check on after.
  const int before = std::max(ViewCount(set), 0);
  const HRESULT hr = _annotPlaneOperator->RunAnnotPlaneOperator(annotation, anchor, refType,
                                                                refVector, flag, factory, zOffset,
                                                                direction, anchor2D, status, &view);
  const int after = ViewCount(set);
  if (after == before) {
    set->Release();
    return hr;
  }
  if (!KOV_CHECK_D(after > 0, "view count")) {
    set->Release();
    return hr;
  }

  // The operator made a view: the last of the list.
  KovITPSViewList* views = nullptr;
  KovITPSView* created = nullptr;
  // Positions start at 0: if the count rose from 2 to 3, the new view is item 2.
  if (SUCCEEDED(set->GetViews(&views)) && views) views->GetItem(after - 1, &created);
  ReleaseAndClear(views);
  set->Release();
  if (!KOV_CHECK_PTR(created)) return hr;

  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  // Made before the captures are queried below, so that a capture created here is among them.
  KovZuhViewCreationToolbox::CreateCaptureIfNeeded(editor, kCaptureViewType, created);
  if (KovIBuildPath_var buildPath{created}; buildPath && editor) {
    KovPathElement father(editor->GetUIActiveObject());
    KovPathElement* path = nullptr;
    if (SUCCEEDED(buildPath->ExtractPathElement(&father, &path)) && path)
      KovZuhViewCreationToolbox::ActivateView(path);
    ReleaseAndClear(path);
  }
  KovITPSCaptureList* captures = nullptr;
  KovZuhCaptureCreationToolbox::GetCapturesFromView(created, &captures);
  created->Release();
  const auto items = kovlib::Items(captures);
  // With several captures it would be unclear which one belongs to the new view, so the annotation
  // is added to none.
  if (KOV_CHECK_D(items.size() <= 1, "one capture per new view") && items.size() == 1) {
    KovVar<KovITPSCapture> capture = items.Item(0);
    if (capture && capture->IsCurrent()) {
      KovIUnknownList* components = nullptr;
      KovITPSComponent_var component(annotation);
      if (SUCCEEDED(capture->GetComponents(&components)) && components && component) {
        int n = 0;
        components->GetCount(&n);
        // The count serves as the insertion index: with four components the annotation goes in at
        // index 4, the end. The extended list is then handed back to the capture.
        components->Add(n, component);
        capture->SetComponents(components);
      }
      ReleaseAndClear(components);
    }
  }
  ReleaseAndClear(captures);
  return hr;
}

// Sets visible to 0 when the line of sight lies in the indication plane, that is, at right angles
// to its normal: normal (0,0,1) seen along (1,0,0). Without an agent visible is not written;
// without a 3D viewer it is 1 and the call fails, so callers must test the result first.
HRESULT KovTPSCmdCreationBase::AnalysePlane(unsigned char& visible) {
  if (!_indicationAgent) return E_FAIL;
  visible = 1;
  const KovMathPlane& plane = _indicationAgent->GetMathPlane();
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  // The cast gives null for a window whose viewer is not a 3D one, which ends in the same failure
  // as having no window.
  auto* viewer = window ? dynamic_cast<Kov3DViewer*>(window->GetViewer()) : nullptr;
  if (!viewer) return E_FAIL;
  const KovMathDirectionf sight = viewer->GetMain3DViewpoint().GetSightDirection();
  const KovMathVector line(sight.GetX(), sight.GetY(), sight.GetZ());
  if (line.IsOrthogonal(plane.GetNormal())) visible = 0;
  return S_OK;
}
