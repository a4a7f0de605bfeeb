// The drags of the annotation manipulation agent: translation (hot-point and grid snapping), the
// compass steps, the scale drag, leader drags with the links of leader ends, anchor changes, and
// the end of a model manipulation.
#include <cmath>

#include "Kov3DBagRep.h"
#include "Kov3DViewer.h"
#include "KovDbc2DBoxManipAgentNotification.h"
#include "KovDbcModifierToolbox.h"
#include "KovDbcSnapToolbox.h"
#include "KovDibTolerances.h"
#include "KovFrmLayout.h"
#include "KovHoxReferences.h"
#include "KovIDbcHandle.h"
#include "KovIDbcHandleConvertTransfo.h"
#include "KovIDrwAnnotation.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwLinkInfo.h"
#include "KovIProperty.h"
#include "KovISpecAttrAccess.h"
#include "KovITPS.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSAttachmentPointsBuilder.h"
#include "KovITPSContextServices.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSSemanticStatus.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovMathSetOfPoints.h"
#include "KovTPSAnnotManipAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSUIResourcesServices.h"
#include "KovTransformationNotification.h"

namespace {

using kovlib::Instantiate;

// Goes from layout to window to viewer and answers null at the first gap, so callers test the
// result. Nobody releases the viewer obtained here.
KovViewer* CurrentViewer() {
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  return window ? window->GetViewer() : nullptr;
}

// The link of a leader's end (its extremity information) or of its other end as link
// information; null when there is none.
KovIDrwLinkInfo_var ExtremityLinkOf(KovIDrwLeader* leader) {
  // The getter hands over a reference. It is released as soon as the smart pointer holds its own,
  // so the caller has nothing to release.
  if (!leader) return {};
  KovIDrwLeaderExtremityInfo* link = nullptr;
  leader->GetExtremityInfo(&link);
  KovIDrwLinkInfo_var info(link);
  if (link) link->Release();
  return info;
}

KovIDrwLinkInfo_var SecondLinkOf(KovIDrwLeader* leader) {
  if (!leader) return {};
  KovBaseUnknown* link = nullptr;
  leader->GetSecondLink(&link);
  KovIDrwLinkInfo_var info(link);
  if (link) link->Release();
  return info;
}

// Takes over a reference the caller already owns and gives it back at the end of the scope,
// whichever return is taken. Use it only on pointers filled by getters that hand over a reference;
// a borrowed pointer would be released once too often.
KovVar<KovBaseUnknown> Take(KovBaseUnknown* object) {
  KovVar<KovBaseUnknown> held;
  held.Attach(object);
  return held;
}

// A leader handle and the leader it drags; a missing one is a failed check and answers null.
KovDbcHandleLeader* DraggedLeader(KovCommand* handle, KovIDrwLeader_var& leader) {
  // The leader is written only once the cast has succeeded, so callers must test the returned
  // handle before they read the leader.
  auto* leaderHandle = dynamic_cast<KovDbcHandleLeader*>(handle);
  if (!KOV_CHECK_PTR_D(leaderHandle, "pHdl")) return nullptr;
  leader = leaderHandle->GetLeader();
  if (!KOV_CHECK_PTR_D(leader.Get(), "srLeader")) return nullptr;
  return leaderHandle;
}

// Groups the anchor locations into three text modes: 4 gives 1, 7 gives 2 and 6 gives 3. Any other
// location, such as 9, gives 0, which the caller takes as "keep the present mode".
int TextModeOfAnchor(int location) {
  switch (location) {
    case 1:
    case 4:
    case 8:
    case 12:
    case 16:
      return 1;
    case 2:
    case 3:
    case 6:
    case 11:
    case 14:
      return 3;
    case 5:
    case 7:
    case 15:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

// ---- shared steps
// ---------------------------------------------------------------------------------

void KovTPSAnnotManipAgent::EnterHandleWorkingMode() {
  // Cleared first, so a missing service or a refused request leaves it false. TranslateManipulate
  // and Leader_DragCB then ignore the drag.
  _handleWorkingMode = false;
  KovITPSContextServices* services =
      Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices);
  if (!services) return;
  _handleWorkingMode = SUCCEEDED(services->ManageWorkingMode(_drawable, 1));
  services->Release();
}

void KovTPSAnnotManipAgent::SnapOnGrid(KovMathPoint2D& point, KovCommand* command,
                                       KovNotification* notification) {
  // The path carries the drafting view of the annotation to the snap; it stays empty when there is
  // no drawable or the view cannot be had.
  KovPathElement path;
  if (_drawable) {
    KovBaseUnknown* view = nullptr;
    if (SUCCEEDED(_drawable->GetDftView(&view)) && view) {
      path.AddChildElement(view);
      view->Release();
    }
  }
  // Shift turns the third argument from 1 to 0. The point is changed in place, so callers must
  // read it after this call, not before.
  bool shift = KovDbcModifierToolbox::ShiftPressed(command, notification);
  KovDbcSnapToolbox::SnapOnGridIfNeeded(point, 3, shift ? 0 : 1, &path);
}

void KovTPSAnnotManipAgent::RefreshDraftingProperties() {
  KovIDrwProperties_var properties(_dftAnnotation);
  if (!!properties) properties->UpdateProperties();
}

// Lifts the 2D point onto the annotation plane, then applies the context transformation;
// TranslateManipulate goes the other way with the inverse. The UI services are used without a test
// here, so callers check them first.
KovMathPoint KovTPSAnnotManipAgent::To3D(const KovMathPoint2D& point) {
  return _contextTransformation * _uiServices->Translate2DTo3DPoint(point, _plane);
}

// ---- translation
// ----------------------------------------------------------------------------------

void KovTPSAnnotManipAgent::TranslateManipulate(KovMathTransformation& transformation,
                                                KovCommand* command, KovNotification* notification,
                                                void* client) {
  // Leaves before the caller's transformation is touched. The working mode must have been obtained
  // beforehand, as ComputeAnnotationPosition3D does.
  if (!_uiServices || !_annotation || !_handleWorkingMode) return;
  // The argument is a reference, so the caller's matrix changes too. Read from the right, the
  // product below moves the stored 3D position, then undoes the context transformation that To3D
  // had applied, and the result is projected to a 2D target.
  transformation = _inverseContextTransformation * transformation;
  if (!_annotationPosition3D) return;
  KovMathPoint2D target =
      _uiServices->Translate3DTo2DPoint(transformation * *_annotationPosition3D, _plane);
  const std::vector<KovCommand*>& list = GetTranslationManipulatorList();
  // The grabbed index counts from 1: 1 is list[0], while 0 or size + 1 means that no usable handle
  // is grabbed.
  int index = GetGrabbedManipIndex();
  if (index < 1 || index > static_cast<int>(list.size()) ||
      !list[static_cast<std::size_t>(index - 1)])
    return;
  KovCommand* grabbed = list[static_cast<std::size_t>(index - 1)];
  // This branch needs the "RepTranslator" handle, an annotation without element link and a nonzero
  // answer from the hot-point snap. Element-linked annotations are moved by the call after it.
  if (grabbed->GetIdentifier() == KovString("RepTranslator") && !_elementLink &&
      SnapForHotPoints(command, notification, _annotation.Get()) != 0) {
    bool moved = false;
    // OnTransformationNotification passes the agent itself as client, which asks for the move with
    // leaders. Another client, or a failure of that move, leads to the plain grid-snapped move
    // below.
    if (client == this)
      moved = MoveWithLeaderAndAttachmentPoints(command, notification, target, _annotation.Get(),
                                                0) == S_OK;
    if (!moved) {
      KovIDrwAnnotation_var drawing(_dftAnnotation);
      if (KOV_CHECK_PTR(drawing.Get())) {
        double x = 0, y = 0;
        drawing->GetPosition(x, y);
        // Snapping comes before the subtraction because Move takes an offset, not a position: from
        // (10, 5) to a snapped target of (12, 4) it receives (2, -1).
        SnapOnGrid(target, command, notification);
        drawing->Move(target.GetX() - x, target.GetY() - y);
      }
    }
  }
  // Returns at once without an element link, so an annotation moved by the branch above is not
  // moved a second time.
  MoveElementLinkedAnnotation(target);
  RefreshDraftingProperties();
}

void KovTPSAnnotManipAgent::ComputeAnnotationPosition3D() {
  if (!_drawable || !_annotation || !_uiServices) return;
  // The working mode and the plane transformations are renewed before To3D reads them; a position
  // computed earlier could use the values of the previous manipulation.
  EnterHandleWorkingMode();
  RecomputePlaneTransformations();
  KovIDrwAnnotation_var drawing(_dftAnnotation);
  double x = 0, y = 0;
  if (!!drawing) drawing->GetPosition(x, y);
  KovMathPoint position = To3D(KovMathPoint2D(x, y));
  // The point is allocated once and then overwritten, so a pointer to it stays valid from one
  // computation to the next.
  if (_annotationPosition3D)
    *_annotationPosition3D = position;
  else
    _annotationPosition3D = new KovMathPoint(position);
  if (_elementLink) ShowAttachmentPoints();
}

void KovTPSAnnotManipAgent::ComputeLeaderPointPosition3D() {
  if (!_uiServices) return;
  KovMathPoint2D point;
  if (!!_draggedLeader) {
    RecomputePlaneTransformations();
    // Kind 1 is read as point 0 of the leader, and other kinds serve as the point index unchanged:
    // 1 gives 0, 3 gives 3.
    _draggedLeader->GetPoint(_grabbedPointKind == 1 ? 0 : _grabbedPointKind, point);
  }
  KovMathPoint position = To3D(point);
  if (_leaderPointPosition3D)
    *_leaderPointPosition3D = position;
  else
    _leaderPointPosition3D = new KovMathPoint(position);
}

void KovTPSAnnotManipAgent::OnTransformationNotification(KovCommand* handle,
                                                         KovNotification* notification) {
  KovIDbcHandle_var dbc(handle);
  if (!KOV_CHECK_PTR(dbc.Get()) || !KOV_CHECK_PTR(notification)) return;
  // The handle is asked first for its transformation notification; the notification received is
  // tried itself only when the handle has none to give.
  auto* moved = static_cast<KovTransformationNotification*>(
      handle->SendCommandSpecificObject("KovTransformationNotification", notification));
  if (!moved) moved = dynamic_cast<KovTransformationNotification*>(notification);
  if (!KOV_CHECK_PTR(moved)) return;
  KovMathTransformation step = moved->GetTransformation();
  // With translation handles present, the step is converted by the viewer and joined to the move
  // so far, since TranslateManipulate starts from the stored position and not from the last one.
  // After a move of 10, a step of 2 along the same direction therefore passes 12.
  if (!GetTranslationManipulatorList().empty()) {
    auto* event = dynamic_cast<KovViewerEvent*>(moved->GetBasicNotification());
    if (!KOV_CHECK_PTR(event) || !KOV_CHECK_PTR(event->GetViewer())) return;
    KovIDbcHandleConvertTransfo_var convert(static_cast<KovCommand*>(event->GetViewer()));
    if (!!convert) convert->ConvertTransformation(step, handle);
    if (!KOV_CHECK_PTR(GetCurMove())) return;
    step = step * *GetCurMove();
    SetCurMove(step);
  }
  // A pending refresh makes this notification restart the move from a newly computed position; the
  // annotation itself moves from the next notification on.
  if (_pendingRefresh) {
    BeginMoveManipulators();
    ComputeAnnotationPosition3D();
  } else {
    TranslateManipulate(step, handle, notification, this);
    UpdateLeaderManipulators();
  }
  // Both branches end here, because the handles must follow the annotation after a restart as well
  // as after a move. The pending flag is cleared last, once they are redrawn.
  UpdateDblArwManipulator();
  Update2DBoxManipulator();
  UpdateScaleManipulators();
  UpdateLdrTailManipulators();
  UpdateLdrAnchorManipulators();
  UpdateMovableDatumManipulator();
  UpdateEditTextHandles();
  UpdateManipulators();
  _pendingRefresh = false;
}

void KovTPSAnnotManipAgent::InitializeManipulation(KovCommand* handle, KovBaseUnknown* object) {
  KovExtAnnotManipAgent::InitializeManipulation(handle, object);
  KovIDbcHandle_var dbc(handle);
  if (!KOV_CHECK_PTR(dbc.Get())) return;
  KovViewer* viewer = CurrentViewer();
  KovIDbcHandleConvertTransfo_var convert(static_cast<KovCommand*>(viewer));
  // Opens the conversion that OnTransformationNotification later continues with
  // ConvertTransformation on the same handle. Without a current viewer this step is skipped.
  if (!!convert) convert->StartHandleConversion(handle);
}

HRESULT KovTPSAnnotManipAgent::EndManipulateModel() {
  // The base ends its part first and its result is not used; the result returned tells whether the
  // length property below was written.
  KovExtAnnotManipAgent::EndManipulateModel();
  if (KovITPSLeaderBuilder* builder =
          Instantiate<KovITPSLeaderBuilder>(KovTPSComponent_LeaderBuilder)) {
    builder->UpdateAfterChange(_drawable, 1);
    builder->Release();
  }
  if (_elementLink) HideAttachmentPoints();
  if (!_dftAnnotation || !_drawable) return E_FAIL;
  // Value 5 of the drafting annotation is copied into the property "TPSExtLineLength". An
  // annotation without the leader interface gives 0.0.
  double length = 0.0;
  KovIDftElementWithLeader_var element(_dftAnnotation);
  if (!!element) element->GetDoubleValue(5, length);
  KovIProperty_var property(_drawable);
  if (!!property &&
      SUCCEEDED(property->SetDoubleValue(KovUnicodeString("TPSExtLineLength"), length)))
    return S_OK;
  return E_FAIL;
}

// ---- scale
// ----------------------------------------------------------------------------------------

void KovTPSAnnotManipAgent::Scale_BeginDragCB(KovCommand* handle, KovNotification* event) {
  if (!_drawable) return;
  // Working mode and transformations come before the base call, so the base starts the scale drag
  // with both up to date.
  EnterHandleWorkingMode();
  RecomputePlaneTransformations();
  KovExtAnnotManipAgent::Scale_BeginDragCB(handle, event);
}

void KovTPSAnnotManipAgent::Scale_DragCB(KovCommand* handle, KovNotification* event) {
  auto* dbc = dynamic_cast<KovDbcHandle*>(handle);
  if (!KOV_CHECK_PTR(dbc)) return;
  // The base drag is not called: the handle's position is snapped, and the rectangle is scaled
  // according to the handle's identifier. Clearing the pending flag also lets Scale_EndDragCB
  // redraw the text handles.
  KovMathPoint2D position = dbc->GetPosition();
  SnapOnGrid(position, handle, event);
  ScalingRectUpdate(dbc->GetIdentifier(), position);
  _pendingRefresh = false;
}

void KovTPSAnnotManipAgent::Scale_EndDragCB(KovCommand* handle, KovNotification* event) {
  KovExtAnnotManipAgent::Scale_EndDragCB(handle, event);
  if (!_pendingRefresh) UpdateEditTextHandles();
  if (_handleWorkingMode) RefreshDraftingProperties();
}

// ---- leaders
// --------------------------------------------------------------------------------------

void KovTPSAnnotManipAgent::AnalyseLeaderHandle(KovCommand* handle) {
  if (!_drawable) return;
  KovIDrwLeader_var leader;
  KovDbcHandleLeader* leaderHandle = DraggedLeader(handle, leader);
  if (!leaderHandle) return;
  // Reset once the handle is known to be good, so that each return below leaves 0, meaning no
  // usable link. Kind 1 is a linked object with a markupable context, kind 2 another linked
  // object; DragLeaderEnd picks the attachment points from it.
  _leaderLinkKind = 0;
  // Only a handle whose index information is 1 is analysed; for the others the kind stays 0.
  if (leaderHandle->GetLeaderIndexInfo() != 1) return;
  KovIDrwLinkInfo_var info = ExtremityLinkOf(leader);
  if (!info) return;
  KovBaseUnknown* element = nullptr;
  info->GetElement(&element);
  KovVar<KovBaseUnknown> heldElement = Take(element);
  KovBaseUnknown* object = nullptr;
  if (element) info->GetElementObject(element, &object);
  KovVar<KovBaseUnknown> heldObject = Take(object);
  if (!object) return;
  KovITPSMarkupableContext_var context(object);
  if (!!context) {
    _leaderLinkKind = 1;
    ShowAttachmentPoints();
  } else {
    _leaderLinkKind = 2;
  }
}

void KovTPSAnnotManipAgent::Leader_BeginDragCB(KovCommand* handle, KovNotification* event) {
  // The base call comes first because the grabbed point kind and the dragged leader are read right
  // after it.
  KovExtAnnotManipAgent::Leader_BeginDragCB(handle, event);
  EnterHandleWorkingMode();
  if (_grabbedPointKind != 1 || !_dftAnnotation || !_draggedLeader) return;
  KovIDrwLinkInfo_var info = ExtremityLinkOf(_draggedLeader);
  if (!info) return;
  KovBaseUnknown* element = nullptr;
  info->GetElement(&element);
  KovVar<KovBaseUnknown> heldElement = Take(element);
  // A datum feature keeps the linked element itself, while other annotations keep the object
  // behind that element. Both must be markupable, otherwise linking is not switched on and the
  // drag only moves the leader.
  KovIDftDatumFeature_var datum(_dftAnnotation);
  if (!!datum) {
    _linkedElement = KovIDrwMarkupable_var(element);
  } else if (element) {
    KovBaseUnknown* object = nullptr;
    info->GetElementObject(element, &object);
    KovVar<KovBaseUnknown> heldObject = Take(object);
    _linkedElement = KovIDrwMarkupable_var(object);
  }
  if (!!_linkedElement) _linking = true;
}

void KovTPSAnnotManipAgent::Leader_DragCB(KovCommand* handle, KovNotification* event) {
  if (!handle || !event || !_handleWorkingMode) return;
  KovExtAnnotManipAgent::Leader_DragCB(handle, event);
  auto* leaderHandle = dynamic_cast<KovDbcHandleLeader*>(handle);
  if (!KOV_CHECK_PTR_D(leaderHandle, "pHdl")) return;
  if (_drawable) _drawable->GetZ(_lastZ);
  // While a refresh is pending, only the 3D reference position of the leader point is computed;
  // the leader end is dragged from the next event on.
  if (!_pendingRefresh)
    DragLeaderEnd(leaderHandle->GetPosition(), handle, event);
  else
    ComputeLeaderPointPosition3D();
  UpdateLeaderManipulators();
  UpdateLdrTailManipulators();
  UpdateLdrAnchorManipulators();
  UpdateManipulators();
  _pendingRefresh = false;
}

bool KovTPSAnnotManipAgent::IsFirstLeaderOfCapture() {
  KovIPyxCapture_var capture(_drawable);
  if (!capture) return false;
  KovIDrwEltWithLeader_var element(_dftAnnotation);
  if (!element || !_draggedLeader) return false;
  // Leaders are counted from 1. The answer is true only when the drawable is a capture and the
  // dragged leader is its annotation's first one, and DragLeaderEnd then leaves that leader where
  // it is.
  KovIDrwLeader* first = nullptr;
  if (FAILED(element->GetLeader(1, &first)) || !first) return false;
  bool same = first->IsEqual(_draggedLeader.Get());
  first->Release();
  return same;
}

void KovTPSAnnotManipAgent::DragLeaderEnd(KovMathPoint2D point, KovCommand* command,
                                          KovNotification* notification) {
  if (!KOV_CHECK_PTR(_draggedLeader.Get())) return;
  if (IsFirstLeaderOfCapture()) return;
  // Relinks the end before moving it. The associative visualisation gets the linked object's TTRS
  // and the points first, interactive mode encloses the change of element and point, and Update
  // follows once that mode is off.
  if (_linking && _assocVisu && !!_linkedElement) {
    KovIDrwLinkInfo_var link = ExtremityLinkOf(_draggedLeader);
    if (!!link) {
      KovBaseUnknown* linked = nullptr;
      link->GetLinkedObject(&linked);
      KovVar<KovBaseUnknown> heldLinked = Take(linked);
      KovITTRS_var ttrs(linked);
      _assocVisu->SetLinkTTRS(ttrs);
      KovMathSetOfPoints empty;
      // Kind 0 gives no set at all, kind 2 an empty set, and kind 1 the points computed by
      // ShowAttachmentPoints.
      _assocVisu->SetAttachmentPoints(_leaderLinkKind == 0   ? nullptr
                                      : _leaderLinkKind == 2 ? &empty
                                                             : _attachmentPoints);
      _assocVisu->SetInteractiveMode(1);
      link->SetElement(_linkedElement->GetImpl(0), 0, 0);
      link->SetPoint(point, _leaderLinkKind != 2 ? 1 : 0);
      _assocVisu->SetInteractiveMode(0);
      _assocVisu->Update();
      // The link may have settled on another point than the one requested, so the point is read
      // back and the move below uses that result.
      link->GetPoint(point);
    }
  }
  MoveWithLeaderAndAttachmentPoints(command, notification, point, _draggedLeader,
                                    _grabbedPointKind);
  RefreshDraftingProperties();
}

HRESULT KovTPSAnnotManipAgent::MoveWithLeaderAndAttachmentPoints(KovCommand* command,
                                                                 KovNotification* notification,
                                                                 const KovMathPoint2D& point,
                                                                 KovBaseUnknown* leader, int kind) {
  // Only an annotation that is a TPS gets the visualisation bracket; another one goes straight to
  // the base move.
  KovITPS_var tps(_annotation.Get());
  if (!!tps) {
    KovITPSAttachmentPointsBuilder* builder =
        Instantiate<KovITPSAttachmentPointsBuilder>(KovTPSComponent_AttachmentPointsBuilder);
    // Fails before anything has moved, so a caller can fall back on a move of its own, as
    // TranslateManipulate and MoveWithLeaderHandle do.
    if (!KOV_CHECK_PTR(_assocVisu) || !KOV_CHECK_PTR(builder)) {
      if (builder) builder->Release();
      return E_UNEXPECTED;
    }
    _assocVisu->SetLinkTTRS(nullptr);
    builder->SetTPS(tps);
    // When the computation fails, the visualisation keeps the points it had, and the move still
    // takes place.
    if (SUCCEEDED(builder->Compute())) {
      KovMathSetOfPoints* points = nullptr;
      builder->GetPoints(&points);
      _assocVisu->SetAttachmentPoints(points);
      delete points;
    }
    builder->Release();
    _assocVisu->SetInteractiveMode(1);
  }
  HRESULT hr = KovExtAnnotManipAgent::MoveWithLeader(command, notification, point, leader, kind);
  // Closes the bracket whatever the base move answered, since a failed move would otherwise leave
  // interactive mode on. The base result is what the caller gets.
  if (!!tps && _assocVisu) {
    _assocVisu->SetInteractiveMode(0);
    _assocVisu->Update();
  }
  return hr;
}

void KovTPSAnnotManipAgent::Leader_EndDragCB(KovCommand* handle, KovNotification* event) {
  KovExtAnnotManipAgent::Leader_EndDragCB(handle, event);
  // The status is refreshed only when this drag was relinking the end, and it must be tested
  // before the flag is cleared.
  if (_linking) UpdateSemanticStatus();
  _linking = false;
  UpdateLeaderManipulators();
  UpdateLdrTailManipulators();
  UpdateLdrAnchorManipulators();
  HideAttachmentPoints();
}

void KovTPSAnnotManipAgent::UpdateSemanticStatus() {
  KovITPSSemanticStatus_var status(_drawable);
  if (!status) return;
  // Starts at 0, so a failed query leaves just like a rule status other than 6. Past that test the
  // visualisation is refreshed even if the annotation status could not be read.
  int rule = 0;
  status->GetRuleStatus(rule);
  if (rule != 6) return;
  int annotationStatus = 0;
  if (SUCCEEDED(status->GetTPSStatus(0, annotationStatus, 0))) {
    KovISpecAttrAccess_var attributes(_annotation.Get());
    if (!!attributes) attributes->SetInteger("Status", annotationStatus);
  }
  KovITPSVisuUpdate_var visu(_annotation.Get());
  if (!!visu) visu->RefreshVisu(1);
}

// ---- attachment points
// --------------------------------------------------------------------------------

void KovTPSAnnotManipAgent::DestroyAttachmentPoints() {
  if (_attachmentRep) {
    // Taken out of the viewer before it is destroyed, so the viewer does not keep a dead
    // representation. Both pointers end null, which makes a repeated call do nothing.
    if (KovViewer* viewer = CurrentViewer()) viewer->RemoveRep(_attachmentRep);
    _attachmentRep->Destroy();  // gives the owning reference back
    _attachmentRep = nullptr;
  }
  delete _attachmentPoints;
  _attachmentPoints = nullptr;
}

void KovTPSAnnotManipAgent::ShowAttachmentPoints() {
  KovITPS_var tps(_drawable);
  if (!tps) return;
  if (_attachmentRep) {
    // Starts from the stored depth, so a failed GetZ gives a difference of 0 and the
    // representation is kept. It is rebuilt only when the depth has changed by more than the
    // tolerance.
    double z = _attachmentZ;
    _drawable->GetZ(z);
    if (std::fabs(z - _attachmentZ) > KovDibTolerances::GetTolerance(1)) {
      _attachmentZ = z;
      DestroyAttachmentPoints();
    }
  }
  if (!_attachmentRep) {
    KovITPSAttachmentPointsBuilder* builder =
        Instantiate<KovITPSAttachmentPointsBuilder>(KovTPSComponent_AttachmentPointsBuilder);
    if (!builder) return;
    builder->SetTPS(tps);
    // When the dragged leader is linked to an object with a TTRS, the builder receives it before
    // computing; otherwise it computes from the annotation alone.
    KovIDrwLinkInfo_var link = ExtremityLinkOf(_draggedLeader);
    if (!!link) {
      KovBaseUnknown* linked = nullptr;
      link->GetLinkedObject(&linked);
      KovVar<KovBaseUnknown> held = Take(linked);
      KovITTRS_var ttrs(linked);
      if (!!ttrs) builder->SetRGE(ttrs);
    }
    if (SUCCEEDED(builder->Compute())) {
      KovRep* rep = nullptr;
      builder->GetPointsRep(&rep);
      builder->GetPoints(&_attachmentPoints);
      // The points are built without the context transformation, so a bag with its matrix is put
      // around them unless it is the identity. The coefficients fill the upper 3x3 part and the
      // vector the last column: (10, 0, 5) puts 10 at (0, 3) and 5 at (2, 3).
      if (rep && !_contextTransformation.IsIdentity()) {
        auto* bag = new Kov3DBagRep();
        Kov4x4Matrix matrix;
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c)
            matrix.Set(r, c, static_cast<float>(_contextTransformation.GetCoef(r, c)));
        KovMathVector v = _contextTransformation.GetVector();
        matrix.Set(0, 3, static_cast<float>(v.GetX()));
        matrix.Set(1, 3, static_cast<float>(v.GetY()));
        matrix.Set(2, 3, static_cast<float>(v.GetZ()));
        bag->SetMatrix(matrix);
        bag->AddChild(rep);  // the bag takes the representation over
        bag->SetDisplayFlag(1);
        rep = bag;
      }
      _attachmentRep = rep;
    }
    builder->Release();
  }
  // Done for a kept representation as well, because HideAttachmentPoints takes it out of the
  // viewer without destroying it.
  if (_attachmentRep)
    if (KovViewer* viewer = CurrentViewer()) {
      viewer->AddRep(_attachmentRep);
      viewer->Draw();
    }
}

void KovTPSAnnotManipAgent::HideAttachmentPoints() {
  if (!_attachmentRep) return;
  if (KovViewer* viewer = CurrentViewer()) {
    // Only removed from display: the agent keeps the representation and its points, so the next
    // show can reuse them.
    viewer->RemoveRep(_attachmentRep);
    viewer->Draw();
  }
}

void KovTPSAnnotManipAgent::MoveElementLinkedAnnotation(const KovMathPoint2D& point) {
  KovIDrwAnnotation_var drawing(_dftAnnotation);
  // Callers need not test the link themselves, since an annotation without element link,
  // visualisation or drafting annotation is left untouched.
  if (!_elementLink || !_assocVisu || !drawing) return;
  KovBaseUnknown* linkObject = nullptr;
  drawing->GetPositionLink(&linkObject);
  KovVar<KovBaseUnknown> heldLink = Take(linkObject);
  KovIDrwLinkInfo_var link(linkObject);
  if (!link) return;
  KovBaseUnknown* element = nullptr;
  link->GetElement(&element);
  KovVar<KovBaseUnknown> heldElement = Take(element);
  KovBaseUnknown* object = nullptr;
  if (element) link->GetElementObject(element, &object);
  KovVar<KovBaseUnknown> heldObject = Take(object);
  // Goes from position link to element to the object behind it, and moves nothing unless that
  // object is markupable. This also replaces the linked element kept by the agent.
  _linkedElement = KovIDrwMarkupable_var(object);
  if (!_linkedElement) return;
  // The TTRS is cleared and the attachment points are set before the move, so the Update at the
  // end works from them. Move again takes the offset from the present position.
  _assocVisu->SetLinkTTRS(nullptr);
  _assocVisu->SetAttachmentPoints(_attachmentPoints);
  double x = 0, y = 0;
  drawing->GetPosition(x, y);
  drawing->Move(point.GetX() - x, point.GetY() - y);
  _assocVisu->Update();
}

void KovTPSAnnotManipAgent::MoveWithLeaderHandle(KovCommand* handle,
                                                 KovNotification* notification) {
  if (!KOV_CHECK_PTR(handle) || !KOV_CHECK_PTR(notification)) return;
  KovIDrwLeader_var leader;
  KovDbcHandleLeader* leaderHandle = DraggedLeader(handle, leader);
  if (!leaderHandle) return;
  // Serves as a gate: an annotation that cannot carry leaders is left as it is.
  KovIDrwEltWithLeader_var element(_annotation.Get());
  if (!KOV_CHECK_PTR(element.Get())) return;
  KovMathPoint2D point = leaderHandle->GetPosition();
  // If the move with leaders fails, point 0 of the leader is placed directly, after a grid snap.
  // The snapped point is then also the one used for the element-linked move.
  if (FAILED(MoveWithLeaderAndAttachmentPoints(handle, notification, point, leader, 0))) {
    SnapOnGrid(point, handle, notification);
    leader->SetPoint(0, point.GetX(), point.GetY());
  }
  MoveElementLinkedAnnotation(point);
  RefreshDraftingProperties();
  UpdateLeaderManipulators();
  UpdateLdrTailManipulators();
  UpdateLdrAnchorManipulators();
  UpdateManipulators();
  _pendingRefresh = false;
}

void KovTPSAnnotManipAgent::MoveToNearestLeaderAnchor(KovCommand* handle,
                                                      KovNotification* notification) {
  if (!KOV_CHECK_PTR(handle) || !KOV_CHECK_PTR(notification)) return;
  KovIDrwLeader_var leader;
  KovDbcHandleLeader* leaderHandle = DraggedLeader(handle, leader);
  if (!leaderHandle) return;
  KovIDrwEltWithLeader_var element(_annotation.Get());
  if (!KOV_CHECK_PTR(element.Get())) return;
  KovMathPoint2D position = leaderHandle->GetPosition();
  int nearest = GetNearestLdrAnchorLoc(position);
  int current = 0;
  leader->GetAnchorLocation(current);
  // While the pointer stays near the present anchor nothing is changed or redrawn, and the pending
  // flag keeps its value.
  if (nearest == current) return;
  leader->SetAnchorLocation(nearest);
  int count = 0;
  element->GetLeaderCount(count);
  KovIDrwLeader* last = nullptr;
  // The count doubles as the index of the last leader, as leaders are counted from 1. Its second
  // link decides whether the annotation hangs on a dimension; with no leader the answer is no.
  if (count > 0) element->GetLeader(count, &last);
  KovVar<KovBaseUnknown> heldLast = Take(last);
  KovIDrwLinkInfo_var second = SecondLinkOf(last);
  bool onDimension = false;
  if (!!second) {
    KovBaseUnknown* target = nullptr;
    second->GetElement(&target);
    KovVar<KovBaseUnknown> heldTarget = Take(target);
    onDimension = !!KovIDrwDimDimension_var(target);
  }
  KovIDrwTextProperties_var text(_dftAnnotation);
  // The text mode follows the anchor only on a dimension: nearest anchor 6 sets mode 3, while an
  // anchor with mode 0 leaves the text as it was.
  if (onDimension && !!text)
    if (int mode = TextModeOfAnchor(nearest)) text->SetTextMode(mode);
  MoveElementLinkedAnnotation(position);
  RefreshDraftingProperties();
  UpdateLeaderManipulators();
  UpdateMovableDatumManipulator();
  UpdateLdrTailManipulators();
  UpdateLdrAnchorManipulators();
  UpdateManipulators();
  _pendingRefresh = false;
}

HRESULT KovTPSAnnotManipAgent::ApplyLeaderModification(double x, double y, KovMathPoint2D* point) {
  KovIDftElementWithLeader_var element(_annotation.Get());
  if (!KOV_CHECK_PTR(_assocVisu) || !KOV_CHECK_PTR(element.Get())) return E_FAIL;
  // The TTRS is cleared before the leaders are modified and the visualisation is updated after.
  // The optional point matters only for an element-linked annotation.
  _assocVisu->SetLinkTTRS(nullptr);
  element->ModifyLeaders(x, y);
  _assocVisu->Update();
  if (point) MoveElementLinkedAnnotation(*point);
  RefreshDraftingProperties();
  return S_OK;
}

// ---- notifications and the annotation plane
// ---------------------------------------------------------

void KovTPSAnnotManipAgent::On2DBoxManipAgentNotification(KovCommand* command,
                                                          KovNotification* notification,
                                                          void* data) {
  KovExtAnnotManipAgent::On2DBoxManipAgentNotification(command, notification, data);
  auto* box = dynamic_cast<KovDbc2DBoxManipAgentNotification*>(notification);
  // Only notification code 0 goes on; with at least one leader, the preview is then switched off.
  if (!KOV_CHECK_PTR(box) || box->GetCode() != 0) return;
  KovIDrwEltWithLeader_var element(_annotation.Get());
  int count = 0;
  if (!!element) element->GetLeaderCount(count);
  if (count > 0) UsePreview(0);
}

HRESULT KovTPSAnnotManipAgent::ComputePointOnAnnotationPlane(KovCommand* command,
                                                             KovNotification* notification,
                                                             KovMathPoint2D& point) {
  if (!KOV_CHECK_PTR(command) || !KOV_CHECK_PTR(notification)) return E_UNEXPECTED;
  // The command turns the pointer event into a segment, whose origin and direction give the line
  // to intersect with the annotation plane.
  auto* segment = static_cast<KovIndicationSegment*>(
      command->SendCommandSpecificObject("KovIndicationSegment", notification));
  if (!KOV_CHECK_PTR(segment)) return E_UNEXPECTED;
  // The canonical plane is carried over by the root-to-plane transformation. The casts make the
  // directions transform as vectors, so that they turn with the plane but do not take its
  // translation.
  KovMathPlane canonical = KovCanonicalPlane(0);
  KovMathPlane plane(
      _rootToPlane * canonical.GetOrigin(),
      _rootToPlane * static_cast<const KovMathVector&>(canonical.GetFirstDirection()),
      _rootToPlane * static_cast<const KovMathVector&>(canonical.GetSecondDirection()));
  KovMathPoint hit;
  // Anything but a single intersection is a failure, for instance a line parallel to the plane,
  // and the caller's point is then left unchanged.
  if (!KOV_CHECK(plane.Intersect(KovMathLine(segment->GetOrigin(), segment->GetDirection()), hit,
                                 KovGetDefaultTolerance()) == 1))
    return E_UNEXPECTED;
  // The inverse brings the hit back to plane coordinates, of which x and y are kept. With a pure
  // translation of (10, 0, 0), a hit at (12, 3, 0) gives (2, 3).
  KovMathPoint local = _rootToPlane.Inverse() * hit;
  point = KovMathPoint2D(local.GetX(), local.GetY());
  return S_OK;
}
