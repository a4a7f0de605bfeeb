// The annotation following the mouse: the plane of the tracking agent, each tracked move (grid
// snapped without leaders, through the host's leader position manager with them), the snap
// preview of leader positioning and the orientation link it leaves, the drop of the annotation
// on the body of another one, and the attachment points of the clash visualisation.
#include "KovDbcAnnotPositionMng.h"
#include "KovDbcSnapToolbox.h"
#include "KovDfsVisuEventsToolbox.h"
#include "KovFrmEditor.h"
#include "KovHoxLeaderSnapPreview.h"
#include "KovHoxPicks.h"
#include "KovHoxReferences.h"
#include "KovIBuildPath.h"
#include "KovIDftElementWithLeader.h"
#include "KovIDrwAnnotation.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwEltWithLeader.h"
#include "KovIDrwLeader.h"
#include "KovIDrwMarkupable.h"
#include "KovIModelEvents.h"
#include "KovIPyxDrawable.h"
#include "KovITPS.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSAttachmentPointsBuilder.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSView.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovIndicationAgent.h"
#include "KovInstantiateComponent.h"
#include "KovMathAxis.h"
#include "KovMathLine2D.h"
#include "KovMathPlane.h"
#include "KovMathPoint2D.h"
#include "KovMathSetOfPoints.h"
#include "KovMathTransformation.h"
#include "KovPathElementAgentForPyx.h"
#include "KovSO.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdCreationBase.h"
#include "KovTPSTTRSAgent.h"

namespace {

using kovlib::ReleaseAndClear;

// A bit mask, tested with & against the agent's modifier: 4, 5 and 6 carry the bit, 3 does not.
constexpr int kTrackingModifier = 4;
constexpr int kGridSnapMode = 3;
constexpr int kOrientationSnap = 2;
constexpr int kValuedState = 3;

// The attachment-points builder, or null (the caller releases it).
KovITPSAttachmentPointsBuilder* NewAttachmentPointsBuilder() {
  // Stays null until the instantiation succeeds, and a failure gives null, so callers test the
  // pointer before using it and release it once done.
  KovITPSAttachmentPointsBuilder* builder = nullptr;
  if (FAILED(KovTPSInstantiateComponent(KovTPSComponent_AttachmentPointsBuilder,
                                        KovITPSAttachmentPointsBuilder::ClassId(),
                                        reinterpret_cast<void**>(&builder))))
    return nullptr;
  return builder;
}

// The visualisation gets the annotation's attachment points anew, linked to no TTRS.
void RefreshAttachmentPoints(KovITPSAssociativeVisu* visu, KovITPSAttachmentPointsBuilder* builder,
                             KovITPS* tps) {
  // Both pointers are used unchecked, so the caller tests them first. The link is cleared before
  // the computation, so when Compute fails the visualisation has lost its link but is given no new
  // points.
  visu->SetLinkTTRS(nullptr);
  builder->SetTPS(tps);
  if (FAILED(builder->Compute())) return;
  // The set of points belongs to this function, which deletes it whether or not the visualisation
  // was given it; deleting null does nothing.
  KovMathSetOfPoints* points = nullptr;
  if (SUCCEEDED(builder->GetPoints(&points)) && points) visu->SetAttachmentPoints(points);
  delete points;
}

// Whether the indication agent's modifier lets tracking (or the body drop) go on.
bool ModifierAllows(const KovIndicationAgent* agent, unsigned char setting) {
  // With setting 0 the bit must be present, with another setting it must be absent. A modifier of
  // 6 gives 6 & 4 = 4, so it passes under setting 0 and is refused under setting 1. A null agent
  // counts as bit absent: refused under 0, let through otherwise.
  const bool flagged = agent && (agent->GetModifier() & kTrackingModifier);
  return setting == 0 ? flagged : !flagged;
}

}  // namespace

// Gives the indication agent the annotation's own plane, so that the 2D points read from it are
// expressed there. When the annotation, the agent or the plane is missing, the agent keeps the
// plane it had.
void KovTPSCmdCreationBase::SetMathPlaneMouseTracking(KovITPS* annotation) {
  if (!annotation || !_indicationAgent) return;
  KovIPyxDrawable_var drawable(annotation);
  if (!drawable) return;
  KovMathPlane* plane = nullptr;
  if (FAILED(drawable->GetPlane(&plane)) || !plane) {
    delete plane;
    return;
  }
  // Back into the context frame: the inverse of the inverse kept.
  if (_invTransformation) *plane = _invTransformation->Inverse() * *plane;
  _indicationAgent->SetMathPlane(*plane);
  delete plane;
}

// One tracked move. The annotation is placed first, by the leader position manager or by a plain
// displacement, then the dependent dimension and the visualisations follow. It answers 1 when it
// gets to the end; the checks after the placement can still answer 0 although the annotation has
// moved.
unsigned char KovTPSCmdCreationBase::MouseTrackingAction(KovDialogAgent*, void*) {
  // This and the manager's reset come before the tracking tests, so they happen even when the move
  // itself is then refused.
  if (_ttrsAgent && (_ttrsAgent->GetBehavior() & 2)) _ttrsAgent->SetBehavior(1);
  if (_positionManager && _positionManager->ResetToDefaultValue() == 0)
    KovDfsVisuEventsToolbox::DispatchModify(_tps);
  if (!_indicationAgent || !_mouseTrackingOn) return 0;
  const int modifier = _indicationAgent->GetModifier();
  if (!ModifierAllows(_indicationAgent, _mouseTrackingModifier)) return 0;

  // A member of a group moves with its root master.
  KovITPS* tracked = _rootMasterTPS ? _rootMasterTPS : _tps;
  if (!tracked) return 0;
  KovMathPoint2D point = _indicationAgent->GetValue();
  KovIDrwAnnotation_var drawing(tracked);
  if (!KOV_CHECK_PTR(drawing.Get())) return 0;
  // A failed count is put back to 0, which sends the annotation down the branch without leaders.
  int leaders = 0;
  KovIDftElementWithLeader_var withLeaders(drawing.Get());
  if (!withLeaders || FAILED(withLeaders->GetLeaderCount(leaders))) leaders = 0;

  if (leaders >= 1) {
    KovITPSAssociativeVisu_var visu(tracked);
    if (visu) {
      // The builder is obtained before the interactive mode is switched on, so the early return
      // cannot leave the visualisation in that mode.
      KovITPSAttachmentPointsBuilder* builder = NewAttachmentPointsBuilder();
      if (!KOV_CHECK_PTR(builder)) return 0;
      RefreshAttachmentPoints(visu, builder, tracked);
      builder->Release();
      visu->SetInteractiveMode(1);
    }
    // The result is not tested: whatever the positioning answers, control comes back here and the
    // interactive mode is switched off again.
    PositionAnnotationWithLeader(point, modifier);
    if (visu) {
      visu->SetInteractiveMode(0);
      visu->Update();
    }
  } else {
    if (_positionedByMaster) {
      KovITPSAssociativeVisu_var visu(tracked);
      KovITPSAttachmentPointsBuilder* builder = NewAttachmentPointsBuilder();
      if (KOV_CHECK_PTR(visu.Get()) && KOV_CHECK_PTR(builder)) {
        RefreshAttachmentPoints(visu, builder, tracked);
        visu->Update();
      }
      ReleaseAndClear(builder);
    }
    KovIPyxDrawable_var drawable(drawing.Get());
    if (!KOV_CHECK_PTR(drawable.Get())) return 0;
    // The grid is the one of the annotation's view.
    KovPathElement viewPath;
    // When the annotation has no view, the path stays empty and the snap is called with it all the
    // same.
    KovITPSView* view = nullptr;
    if (SUCCEEDED(drawable->GetView(&view)) && view) viewPath.AddChildElement(view);
    ReleaseAndClear(view);
    KovDbcSnapToolbox::SnapOnGridIfNeeded(point, kGridSnapMode, 0, &viewPath);
    // Move takes a displacement and not a destination, hence the subtraction: an annotation at
    // (10, 5) with a target point of (30, 20) is moved by (20, 15).
    double x = 0.0, y = 0.0;
    drawing->GetPosition(x, y);
    drawing->Move(point.GetX() - x, point.GetY() - y);
  }

  // A dimension that follows the annotation goes where it now is.
  double x = 0.0, y = 0.0;
  // Read back from the drawing instead of reusing the mouse point, because with leaders the
  // position manager decides the place and it can differ from the mouse.
  drawing->GetPosition(x, y);
  // The dimension visualisation has priority over the reference annotation. When neither is there,
  // or the one chosen is no dimension, the block below is skipped.
  KovBaseUnknown* follower = _dimVisu ? _dimVisu : static_cast<KovBaseUnknown*>(_referenceTPS);
  KovIDrwDimDimension_var dimension(follower);
  if (dimension) {
    dimension->SetPositionPoint(KovMathPoint2D(x, y), 0);
    KovITPSVisuUpdate_var dimensionVisu(follower);
    if (!KOV_CHECK_PTR(dimensionVisu.Get())) return 0;
    dimensionVisu->Update();
  }
  if (_assocVisu) _assocVisu->SetUpdateFlag(1);
  KovITPSVisuUpdate_var trackedVisu(tracked);
  if (!KOV_CHECK_PTR(trackedVisu.Get())) return 0;
  trackedVisu->Update();
  return 1;
}

// Renews the visualisation held in _clashVisu and gives it fresh attachment points. The reference
// taken here is kept in the member until the next call releases it; if no builder can be had, the
// member stays null.
void KovTPSCmdCreationBase::SetTPSAssocVisuForClash() {
  if (!_tps) return;
  // The earlier visualisation is brought up to date as it is let go.
  if (_clashVisu) {
    _clashVisu->Update();
    ReleaseAndClear(_clashVisu);
  }
  KovITPSAttachmentPointsBuilder* builder = NewAttachmentPointsBuilder();
  if (!KOV_CHECK_PTR(builder)) return;
  // Writes straight into the member, which is why the earlier reference had to be released and
  // cleared above; otherwise it would be lost.
  _tps->QueryInterface(IID_KovITPSAssociativeVisu, reinterpret_cast<void**>(&_clashVisu));
  if (_clashVisu) {
    _clashVisu->SetLinkTTRS(nullptr);
    builder->SetTPS(_tps);
    if (SUCCEEDED(builder->Compute())) {
      KovMathSetOfPoints* points = nullptr;
      if (SUCCEEDED(builder->GetPoints(&points)) && points) _clashVisu->SetAttachmentPoints(points);
      delete points;
    }
  }
  builder->Release();
}

// Prepares the position manager that PositionAnnotationWithLeader and the body drop run. An
// annotation without leaders returns before the manager is touched, so an existing one stays as it
// was.
void KovTPSCmdCreationBase::PostDoActionForAnnotationWithLeader() {
  KovIDftElementWithLeader_var withLeaders(_tps);
  int leaders = 0;
  if (!withLeaders || FAILED(withLeaders->GetLeaderCount(leaders)) || leaders == 0) return;

  // A manager from an earlier action is replaced, not reused, so its reference elements do not mix
  // with those added below.
  delete _positionManager;
  _positionManager = new KovDbcAnnotPositionMng();
  if (!KOV_CHECK_PTR(_positionManager)) return;

  KovIBuildPath_var builder(_tps);
  if (!KOV_CHECK_PTR(builder.Get())) return;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!KOV_CHECK_PTR(editor)) return;
  KovPathElement root(editor->GetUIActiveObject());
  KovPathElement* path = nullptr;
  builder->ExtractPathElement(&root, &path);
  if (!KOV_CHECK_PTR(path)) return;

  // Each permission adds its own bit: delta and orientation without reference snapping give 1 + 8
  // = 9, all three give 13. Bit 2 is not set here.
  unsigned int flags = 0;
  if (IsDeltaModificationAllowed()) flags += 1;
  if (IsSnapOnReferenceAllowed()) flags += 4;
  if (IsOrientBodyModificationAllowed()) flags += 8;

  auto* infos = new KovDbcAnnotWithLeadersPositionInfos(flags, 0);
  if (KOV_CHECK_PTR(infos)) {
    // The infos are attached to the path before the manager receives it. The Release that follows
    // drops this method's own reference.
    path->AddBrotherElement(infos, _tps);
    _positionManager->AddReferenceElement(path);
    infos->Release();
  }
  path->Release();
  // Done last, once the manager exists, because the condition and the action of the body drop give
  // up without a manager as soon as the agent has associativity infos.
  if (_selectBodyAgent) _selectBodyAgent->SetBehavior(1);
}

// Runs the position manager for one mouse point and turns its result into the snap state: the kept
// line, the preview and the orientation flag. Having no snap is no error and answers S_OK;
// E_UNEXPECTED means that an object needed for the work was missing.
HRESULT KovTPSCmdCreationBase::PositionAnnotationWithLeader(KovMathPoint2D& point, int modifiers) {
  KovVar<KovDbcAssocInfosAnnotWithLeaders> infos;
  // The line kept from an earlier forced snap, or null, goes in with the point. Attach takes over
  // the new object's reference, so every return below gives it up.
  infos.Attach(
      new KovDbcAssocInfosAnnotWithLeaders(point, modifiers, nullptr, 0, _snapLine, nullptr, 1, 0));
  if (!KOV_CHECK_PTR(infos.Get())) return E_UNEXPECTED;
  if (!KOV_CHECK_PTR(_positionManager)) return E_UNEXPECTED;

  _positionManager->AddAssociativeInfos(infos.Get());
  KovVar<KovDbcAnnotPositionResult> result;
  KovDbcAnnotPositionLeaderResult* leaderResult = nullptr;
  if (_positionManager->Run() == 0) {
    result.Attach(_positionManager->GetResult());
    // A borrowed view of the object that result holds, as is the snap list read from it later, so
    // result must outlive both. The cast gives null for an absent result or one of another kind.
    leaderResult = dynamic_cast<KovDbcAnnotPositionLeaderResult*>(result.Get());
    KovDfsVisuEventsToolbox::DispatchModify(_tps);
  }
  // A failed run and a result without leader data both end here, and all of the snap state is
  // cleared together so that no old line or flag reaches the next move.
  if (!leaderResult) {
    delete _snapLine;
    _snapLine = nullptr;
    HideSnapLeaderPreview();
    _snapOnOrientation = false;
    return S_OK;
  }

  const bool forced = leaderResult->IsSnapForced();
  const KovDbcAnnotPositionLeaderInfosList& snaps = leaderResult->GetSnapInfos();
  KovDbcAnnotPositionLeaderInfos* first = snaps.empty() ? nullptr : snaps.front().Get();
  // The first snap alone decides the mode; an empty list gives 0, which is not the orientation
  // snap.
  const int mode = first ? first->GetMode() : 0;
  // A forced snap keeps its line for the next moves, until one is not forced.
  if (!forced) {
    // Over three moves that are forced, forced and free, the first copies the line, the second
    // keeps that same copy and the third deletes it.
    delete _snapLine;
    _snapLine = nullptr;
  } else if (!_snapLine && first) {
    _snapLine = new KovMathLine2D(first->GetSnapLine());
  }

  // The preview is created once and reused, so the placement worked out here is the one of the
  // plane at creation time.
  if (!_snapPreview) {
    KovIPyxDrawable_var drawable(_tps);
    if (!KOV_CHECK_PTR(drawable.Get())) return E_UNEXPECTED;
    KovMathPlane* plane = nullptr;
    drawable->GetPlane(&plane);
    if (!KOV_CHECK_PTR(plane)) return E_UNEXPECTED;
    const KovMathVector u = plane->GetFirstDirection();
    const KovMathVector v = plane->GetSecondDirection();
    KovMathTransformation placement =
        KovMathTransformation::FromCanonicalAxis(KovMathAxis(plane->GetOrigin(), u, v, u ^ v));
    // The plane is no longer needed once the placement is built, and deleting it now spares the
    // returns below from doing so.
    delete plane;
    // The kept transformation is applied as it is, whereas SetMathPlaneMouseTracking applies its
    // inverse: the two go in opposite directions.
    if (_invTransformation) placement = *_invTransformation * placement;
    KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
    if (!KOV_CHECK_PTR(editor)) return E_UNEXPECTED;
    KovISO* iso = editor->GetISO();
    if (!KOV_CHECK_PTR(iso)) return E_UNEXPECTED;
    KovIModelEvents_var events(iso);
    if (!KOV_CHECK_PTR(events.Get())) return E_UNEXPECTED;
    // Kept only once it is in the interactive set, so that a later positioning tries again.
    auto* preview = new KovHoxLeaderSnapPreview(nullptr, placement);
    if (!KOV_CHECK_PTR(preview)) return E_UNEXPECTED;
    _snapPreview = preview;
    iso->AddElement(_snapPreview);
    events->DispatchCreate(_snapPreview);
  }

  // Flag and infos are both set before the notification, so that a redraw it causes finds them in
  // agreement.
  _snapPreview->SetSnapFlag(true);
  _snapPreview->SetSnapInfos(snaps);
  KovDfsVisuEventsToolbox::DispatchModify(_snapPreview);
  // Remembered for FinishPositionAnnotationWithLeader, which remakes the leader's link only after
  // an orientation snap.
  _snapOnOrientation = mode == kOrientationSnap;
  return S_OK;
}

// Ends a leader positioning: switches the preview off, even for an annotation without leaders, and
// after an orientation snap links the leader to its reference again. The preview object is kept
// for the next positioning, which switches it back on.
HRESULT KovTPSCmdCreationBase::FinishPositionAnnotationWithLeader() {
  if (_snapPreview) {
    _snapPreview->SetSnapFlag(false);
    KovDfsVisuEventsToolbox::DispatchModify(_snapPreview);
  }
  KovIDrwEltWithLeader_var withLeaders(_tps);
  int leaders = 0;
  if (!withLeaders || FAILED(withLeaders->GetLeaderCount(leaders)) || leaders == 0) return S_OK;
  KovIDrwLeader* leader = nullptr;
  withLeaders->GetLeader(1, &leader);
  if (!KOV_CHECK_PTR(leader)) return E_UNEXPECTED;
  // Holds the reference that GetLeader gave, so that each return below releases it while the raw
  // pointer stays usable.
  KovVar<KovIDrwLeader> held;
  held.Attach(leader);
  if (!_snapOnOrientation) return S_OK;

  // Stays 0 when the leader gives no extremity info. It is read before the link is removed and
  // handed to the new one.
  int mode = 0;
  KovIDrwLeaderExtremityInfo* extremity = nullptr;
  if (SUCCEEDED(leader->GetExtremityInfo(&extremity)) && extremity) extremity->GetMode(mode);
  ReleaseAndClear(extremity);
  // The leader's link is removed only when it can be made again: with the builder, the link
  // services and a reference to link to.
  if (!KOV_CHECK_PTR(_leaderBuilder)) return E_UNEXPECTED;
  if (!KOV_CHECK_PTR(_positionLinkServices)) return E_UNEXPECTED;
  if (!_ttrs && !_selectedTPS) return S_OK;
  _leaderBuilder->RemoveLeaderLink(leader);
  KovIDftLeader_var dftLeader(leader);
  // The surface wins when both references are present. It is passed as a context and the picked
  // annotation as a markupable, the other argument being null in each case.
  if (_ttrs) {
    KovITPSMarkupableContext_var context(_ttrs);
    _positionLinkServices->CreateLinkToReference(_tps, nullptr, mode, nullptr, context, dftLeader,
                                                 1, 1);
  } else {
    KovIDrwMarkupable_var markupable(_selectedTPS);
    _positionLinkServices->CreateLinkToReference(_tps, nullptr, mode, markupable, nullptr,
                                                 dftLeader, 1, 1);
  }
  KovDfsVisuEventsToolbox::DispatchModify(_tps);
  return S_OK;
}

// Previews the drop by running the manager on the agent's infos while the modifier allows it. The
// answer does not depend on that run: it is 1 when the agent's valuation state is kValuedState.
unsigned char KovTPSCmdCreationBase::Condition_PositionAnnotationBody(void*) {
  if (!KOV_CHECK_PTR(_selectBodyAgent)) return 0;
  KovBaseUnknown* infos = _selectBodyAgent->GetAssociativityInfos();
  if (infos && ModifierAllows(_indicationAgent, _mouseTrackingModifier)) {
    if (!KOV_CHECK_PTR(_positionManager)) return 0;
    _positionManager->AddAssociativeInfos(infos);
    if (_positionManager->Run() == 0) KovDfsVisuEventsToolbox::DispatchModify(_tps);
  }
  return _selectBodyAgent->GetValuationState() == kValuedState ? 1 : 0;
}

// Completes the drop: a last positioning, this time without asking the modifier, then the end of
// tracking and the associative links to the picked element.
unsigned char KovTPSCmdCreationBase::Action_FinishPositionAnnotationBody(void*) {
  if (!KOV_CHECK_PTR(_selectBodyAgent)) return 0;
  _selectBodyAgent->SetBehavior(2);
  if (KovBaseUnknown* infos = _selectBodyAgent->GetAssociativityInfos()) {
    if (!KOV_CHECK_PTR(_positionManager)) return 0;
    _positionManager->AddAssociativeInfos(infos);
    if (_positionManager->Run() == 0) KovDfsVisuEventsToolbox::DispatchModify(_tps);
  }
  // With the manager gone and the flag down, MouseTrackingAction refuses further moves, and
  // PostDoActionForAnnotationWithLeader has to run again before another leader positioning.
  delete _positionManager;
  _positionManager = nullptr;
  _mouseTrackingOn = false;

  KovPathElement* path = _selectBodyAgent->GetValue();
  if (!KOV_CHECK_PTR(path)) return 0;
  // Taken from the path before the agent is initialised again, since the new acquisition may drop
  // the value that the path comes from.
  KovIDrwMarkupable_var markupable(kovlib::PickedLeafFather(path));
  _selectBodyAgent->InitializeAcquisition();
  // The picked element may not be markupable: no link to nothing.
  if (!KOV_CHECK_PTR(markupable.Get())) return 0;
  if (!KOV_CHECK_PTR(_positionLinkServices)) return 0;

  int linkKind = 1, second = 0;
  _positionLinkServices->CreateAssociativePosition(_tps, 2, 1, 0, markupable, nullptr, linkKind,
                                                   second, 1);
  // Both variables are set again instead of relying on what the first call may have left in them.
  linkKind = 0;
  second = 0;
  _positionLinkServices->CreateAssociativePosition(_tps, 1, 1, 0, markupable, nullptr, linkKind,
                                                   second, 1);
  _assocPositionDone = true;

  KovIDrwEltWithLeader_var withLeaders(_tps);
  // A 0 from this check comes after the links were requested, so it does not mean that nothing was
  // changed.
  if (!KOV_CHECK_PTR(withLeaders.Get())) return 0;
  withLeaders->SetLeaderFlag(1);
  KovDfsVisuEventsToolbox::DispatchModify(_tps);
  return 1;
}
