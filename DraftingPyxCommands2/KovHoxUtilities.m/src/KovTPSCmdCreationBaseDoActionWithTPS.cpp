// Creation on a picked annotation: the designer picked an annotation of the active set instead
// of geometry (or a caller handed one to a mode-2 command). The new annotation gets the picked
// one's toleranced surface, is placed by its kind against the picked one (or by default from the
// surface), linked to it in position, orientation and by leader, ordered in its group or set to
// follow the mouse against it, and handed to the panel and to mouse tracking.
#include <cmath>
#include <string>

#include "KovDftVisPropertiesToolbox.h"
#include "KovFrmEditor.h"
#include "KovGraphicElementIntersection.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotation.h"
#include "KovIDftView.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwGDT.h"
#include "KovIDrwMarkupable.h"
#include "KovIDrwPropTBManager.h"
#include "KovIDrwProperties.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxSet.h"
#include "KovIPyxSetServices.h"
#include "KovITPS.h"
#include "KovITPSAnnotationGenerator.h"
#include "KovITPSAnnotationPlaneOperator.h"
#include "KovITPSContextServices.h"
#include "KovITPSFactory.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSPlacementServices.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSemanticStatus.h"
#include "KovITPSView.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovIndicationAgent.h"
#include "KovMathPlane.h"
#include "KovMathPoint2D.h"
#include "KovMathVector2D.h"
#include "KovPathElementAgentForPyx.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdCreationBase.h"
#include "KovTPSCreationDistance.h"
#include "KovTPSKindIdentifiers.h"
#include "KovTPSLists.h"
#include "KovTPSPropTBToolbox.h"
#include "KovTPSTTRSAgent.h"

using kovlib::Instantiate;
using kovlib::IsKind;
using kovlib::ReleaseAndClear;

namespace {

constexpr int kToolbarMode = 5;
constexpr int kProposedGeometryKind = 12;
constexpr int kSetAside = 2;
constexpr int kProjectingOnDimension = 4;
constexpr int kProjectingModeKept = 7;
constexpr double kCentredDrop = 10.0;
constexpr double kISODistance = 2.0;
constexpr double kQuarter = 0.25;

// What the new annotation's kind decides (the kinds table of the creation on an annotation).
struct NewKind {
  const IID* kind = nullptr;
  const IID* subKind = nullptr;
  bool Datum() const { return IsKind(kind, IID_KovITPSNonSemanticDatum); }
  bool Target() const { return IsKind(kind, IID_KovITPSNonSemanticTarget); }
  bool Tolerance() const { return IsKind(kind, IID_KovITPSNonSemanticGDT); }
  bool KindA() const { return IsKind(kind, kovlib::kSemanticKindA); }
  bool Roughness() const { return IsKind(kind, IID_KovITPSRoughness); }
  // Placed at the middle of the picked annotation's bottom side.
  bool Centred() const { return !kind || Datum() || Target() || KindA(); }
  // Offset from a picked dimension by where the pick hit it.
  bool OffsetFromDimension() const {
    return Datum() || Target() || Tolerance() || KindA() || kovlib::IsSemanticSubKind(subKind);
  }
};

// The pick's point, from the intersection the drafting agent put in its path.
bool FindPickPoint(KovPathElement* path, KovMathPoint& point) {
  for (int i = 0; path && i < path->GetSize(); ++i)
    if (auto* hit = dynamic_cast<KovGraphicElementIntersection*>((*path)[i])) {
      point = hit->GetPoint();
      return true;
    }
  return false;
}

}  // namespace

unsigned char KovTPSCmdCreationBase::DoActionWithTPS(void*) {
  // 1.
  if (!KOV_CHECK_PTR(_setServices) || !KOV_CHECK_PTR(_positionLinkServices) ||
      !KOV_CHECK_PTR(_leaderBuilder) || !KOV_CHECK_PTR(_selectTPSAgent))
    return 0;
  if (!KOV_CHECK_D(!_ttrs && !_tps, "no annotation yet")) return 0;
  ReleaseAndClear(_undoneTPS);
  // A new creation is positioned against nothing yet: no group member of an earlier one.
  ReleaseAndClear(_referenceTPS);
  ReleaseAndClear(_rootMasterTPS);

  // 2. The pick (a mode-2 caller handed the annotation in already).
  KovBaseUnknown_var associativity;
  KovAssProjectingMode projectingMode = 0;
  if (!_selectedTPS) {
    associativity = _selectTPSAgent->GetAssociativityInfos();
    if (KovPathElement* path = _selectTPSAgent->GetValue()) {
      GetProjectModFromSel(path, projectingMode, 0);
      FindPickPoint(path, _pickPoint);
      KovBaseUnknown_var found;
      found.Attach(path->Search(IID_KovITPS));
      if (KovITPS_var picked{found.Get()}) {
        _selectedTPS = picked;
        _selectedTPS->AddRef();
      }
    }
  }

  // 3. The picked annotation's surface, or the one handed in when it is the same.
  if (!KOV_CHECK_PTR(_selectedTPS)) return 0;
  KovITTRSList* surfaces = nullptr;
  if (SUCCEEDED(_selectedTPS->GetTTRS(&surfaces))) {
    if (!KOV_CHECK_PTR(surfaces)) return 0;
    if (KovVar<KovITTRS> first = kovlib::FirstItem(surfaces)) {
      ReleaseAndClear(_ttrs);
      _ttrs = first.Detach();
    }
    surfaces->Release();
  }
  if (_givenTTRS && _ttrs && KovComCmp(_givenTTRS, _ttrs)) {
    ReleaseAndClear(_ttrs);
    _ttrs = _givenTTRS;
    _ttrs->AddRef();
    _onGivenTTRS = true;
  }

  // 4. Later picks pass the pick agents by.
  _selectTPSAgent->InitializeAcquisition();
  _selectTPSAgent->SetBehavior(kSetAside);
  _mouseTrackingModifier = 0;
  if (_ttrsAgent) _ttrsAgent->SetBehavior(kSetAside);
  if (_indicationAgent) _indicationAgent->InitializeAcquisition();

  // 5. The set and the annotation.
  KovBaseUnknown_var context;
  {
    KovBaseUnknown* found = nullptr;
    const HRESULT hr = _setServices->GetCurrentSet(&found, nullptr);
    context.Attach(found);
    if (!KOV_CHECK_D(SUCCEEDED(hr), "current set")) return 0;
  }
  KovIPyxSet* set = nullptr;
  int setFlag = 0;
  _setServices->GetActiveSet(context, 0, &set, &setFlag);
  if (!KOV_CHECK_PTR(set)) return 0;
  ReleaseAndClear(_annotationSet);
  _annotationSet = set;
  _annotationSetFlag = setFlag ? 1 : 0;
  KovITPSFactory_var factory(_annotationSet);
  if (!KOV_CHECK_D(static_cast<bool>(factory), "annotation factory")) return 0;
  _tps = CreateTPS(factory);
  if (!_tps) return 0;
  _annotDistance = 0.0;

  // 6. 7.
  if (_modeUtilisation != KovTPSCmdModeCreateInEmptySpace) ValuateTPSWithTTRS(nullptr, 0);
  bool underISO = false;
  {
    wchar_t* standard = nullptr;
    if (SUCCEEDED(_annotationSet->GetStandardName(&standard)) && standard)
      underISO = std::wstring(standard) == L"ISO";
    delete[] standard;
  }

  // 8. The picked annotation's views, and the new annotation's kind.
  KovIPyxDrawable_var picked(_selectedTPS);
  if (!KOV_CHECK_PTR(picked.Get())) return 0;
  KovBaseUnknown_var dftView;
  {
    KovBaseUnknown* found = nullptr;
    picked->GetDftView(&found);
    dftView.Attach(found);
  }
  if (!KOV_CHECK_PTR(dftView.Get())) return 0;
  KovVar<KovITPSView> view;
  picked->GetView(view.Out());
  if (!KOV_CHECK_PTR(view.Get())) return 0;
  NewKind kind;
  if (KovITPSSemanticStatus_var status{_tps}) {
    status->GetTypeId(&kind.kind);
    status->GetSubTypeId(&kind.subKind);
  }

  // 9. Placement against the picked annotation ...
  KovMathPoint2D placement;
  double z = 0.0;
  bool centred = false, notCentred = false;
  KovBaseUnknown_var picked2D;
  KovIDrwAnnotationComponent_var pickedComponent;
  KovIDrwDimDimension_var pickedDimension;
  KovMathPoint2D p1, p2, p3, p4;
  if (!_onGivenTTRS && SUCCEEDED(ModifyAssoIfRoughnessSelected())) {
    KovBaseUnknown* found = nullptr;
    if (SUCCEEDED(picked->GetDftAnnotation(&found))) {
      picked2D.Attach(found);
      pickedComponent = KovIDrwAnnotationComponent_var(picked2D.Get());
      pickedDimension = KovIDrwDimDimension_var(picked2D.Get());
      // 9.2.
      if (pickedComponent) {
        pickedComponent->GetBoxCorners(p1, p2, p3, p4);
        if (kind.Centred()) {
          placement = p1 + (p2 - p1) * 0.5;
          centred = true;
        } else {
          placement = p1;
          notCentred = true;
        }
      }
      KovMathPoint2D l1, l2, l3;
      if (pickedDimension) {
        KovIDrwDimDimLine* line = nullptr;
        if (SUCCEEDED(pickedDimension->GetDimLine(&line)) && line) line->GetLinePoints(l1, l2, l3);
        ReleaseAndClear(line);
      }
      if (pickedDimension && kind.OffsetFromDimension()) {
        // 9.3. At the end of the dimension line farther from the dimension's bottom middle.
        EvaluateOffsetSelected(p1, p2, p3, p4);
        if (!(_pickInsideAnnot && SUCCEEDED(AnalyseTPSSelectedForOffset()))) {
          const KovMathPoint2D middle = p1 + (p2 - p1) * 0.5;
          placement = middle.DistanceTo(l2) > middle.DistanceTo(l1) ? l2 : l1;
          centred = true;
        }
      } else if (pickedDimension && kind.Roughness()) {
        // 9.4.
        placement = l2;
        EvaluateOffsetSelectedForRoughness(pickedDimension, p1, p2, p3, p4, projectingMode);
      }
      // 9.5.
      picked->GetZ(z);
    }
  } else if (_annotPlaneOperator) {
    // 10. ... or by default, from the surface.
    KovMathPoint anchor;
    int vectorType = -1;
    KovMathVector vector;
    if (auto* helper = Instantiate<KovITPSAnchorVectorHelper>(KovTPSComponent_AnchorVectorHelper)) {
      _annotPlaneOperator->ComputeAnchorWithHelper(helper, _tps, anchor, vectorType, vector);
      helper->Release();
    }
    if (auto* checker = Instantiate<KovITPSPlaneChecker>(KovTPSComponent_PlaneChecker)) {
      int geometryKind = kProposedGeometryKind;
      if (KovIDftView_var drafting{dftView.Get()}) drafting->GetGeometryKind(geometryKind);
      KovMathPlane plane;
      KovIGenerSpec_var geometry(dftView.Get());
      double offset = 0.0;
      KovMathPoint2D point;
      KovMathVector2D direction;
      if (geometry && SUCCEEDED(geometry->GetPlane(plane)) &&
          SUCCEEDED(checker->SetPlane(plane, geometryKind)) &&
          SUCCEEDED(_annotPlaneOperator->ComputeAnchorWithPlaneChecker(
              checker, _tps, anchor, vectorType, vector, 0, offset, point, direction))) {
        const double distance = kovlib::DefaultAnnotationDistance();
        double scale = 1.0;
        view->GetScale(scale);
        placement = point + direction * (scale * distance);
        z = offset;
        _annotDistance = distance;
      }
      checker->Release();
    }
  }

  // 11. The 2D annotation.
  if (!_anchor2D) _anchor2D = new KovMathPoint2D(placement);
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!KOV_CHECK_PTR(editor)) return 0;
  if (KovIDrwPropTBManager_var manager{editor}) {
    KovListValKovUnicodeString styles;
    GetStyleType(styles);
    manager->SetStyleTypes(styles, KovUnicodeString(""), 1);
  }
  KovIPyxDrawable_var drawable(_tps);
  KovIAnnFactory_var annFactory(dftView.Get());
  if (!KOV_CHECK_PTR(drawable.Get()) || !KOV_CHECK_PTR(annFactory.Get())) return 0;
  KovIDftAnnotation* drafting = CreateDftAnnot(annFactory, *_anchor2D, placement);
  if (!drafting) return 0;
  drawable->SetDftAnnotation(drafting);
  drafting->Release();
  if (auto* offsets = Instantiate<KovITPSZOffsetComputer>(KovTPSComponent_ZOffsetComputer)) {
    offsets->SetTPS(_tps);
    offsets->SetInitialOffset(z);
    if (SUCCEEDED(offsets->Compute())) offsets->GetOffset(z);
    offsets->Release();
  }
  drawable->SetZ(z);
  KovTPSPropTBToolbox::ApplyTBOnObject(editor, _tps, kToolbarMode);
  OverloadToolbar();
  unsigned char notPositioned = 1;

  // 12. Links to the picked annotation, by the placement family.
  KovIDrwMarkupable_var markupable(_selectedTPS);
  KovIDrwAnnotationComponent_var placed(_tps);
  const bool linkToPicked = pickedComponent && SUCCEEDED(ModifyAssoIfRoughnessSelected());
  if (linkToPicked && placed) {
    if (notCentred && pickedDimension && !_pickInsideAnnot && KovIDrwGDT_var(_tps)) {
      // 12.1. A tolerance off the dimension's box: its leader along the line, its place linked.
      CreateAssocOrientLeaderForGDT(0);
      if (!_assocPositionDone) {
        int mode = 1;
        KovCSO* cso = editor->GetCSO();
        if (cso && cso->GetSize() >= 1)
          if (auto* first = dynamic_cast<KovPathElement*>((*cso)[0]))
            GetProjectModFromSel(first, mode, 0);
        int position = 1, second = 0;
        _positionLinkServices->CreateAssociativePosition(_tps, mode, 1, 0, markupable, nullptr,
                                                         position, second, 1);
        _assocPositionDone = true;
      }
    } else if (notCentred && pickedDimension && kind.Roughness()) {
      // 12.2. A roughness on the dimension line, in position and in orientation.
      if (!_assocPositionDone) {
        int position = 1, second = 1;
        _positionLinkServices->CreateAssociativePosition(_tps, projectingMode, 1, 0, markupable,
                                                         nullptr, position, second, 1);
        position = 0;
        second = 1;
        _positionLinkServices->CreateAssociativePosition(_tps, projectingMode, 1, 0, markupable,
                                                         nullptr, position, second, 1);
        _assocPositionDone = true;
        _positionedByMaster = true;
      }
      _assocLeaderDone = true;
      if (KovIDrwTextProperties_var text{_tps}) {
        placed->SetOrientationMode(1);
        text->SetTextMode(6);
        text->SetTextOption(0);
      }
    } else if (notCentred) {
      // 12.3. Under the picked annotation (inside a dimension's box: a quarter of its height).
      double distance = 0.0;
      if (pickedDimension && _pickInsideAnnot)
        distance = underISO ? kISODistance : p1.DistanceTo(p3) * kQuarter;
      PositionAnnotToAnnot(_tps, _selectedTPS, associativity, distance, notPositioned);
    } else if (centred && pickedDimension) {
      // 12.4.
      CreateAssocOrientLeaderForGDT(1);
      if (!_assocPositionDone) {
        int position = 1, second = 0;
        _positionLinkServices->CreateAssociativePosition(_tps, kProjectingOnDimension, 1, 0,
                                                         markupable, nullptr, position, second, 1);
        _assocPositionDone = true;
      }
    } else if (centred) {
      // 12.5. Under the middle of the picked annotation, a box's height lower.
      KovMathPoint2D q1, q2, q3, q4;
      placed->GetBoxCorners(q1, q2, q3, q4);
      KovMathVector2D down = (q1 - q3) * 0.5;
      if (KOV_CHECK_D(SUCCEEDED(down.Normalize()), "downward side of the new annotation"))
        placed->Translate(down * kCentredDrop);
      if (KovIDrwTextProperties_var text{_tps}) {
        text->SetTextMode(5);
        text->SetTextOption(0);
      }
      if (!_assocPositionDone || !_assocLeaderDone) {
        int position = 1, second = 0;
        _positionLinkServices->CreateAssociativePosition(_tps, 1, 1, 0, markupable, nullptr,
                                                         position, second, 1);
        _positionLinkServices->CreateLinkToReference(_tps, _anchor2D, 0, markupable, nullptr,
                                                     nullptr, 1, 1);
        _assocPositionDone = _assocLeaderDone = true;
      }
    }
    // 12.6.
    _positionLinkServices->AttachToAnnotation(pickedComponent, placed);
  } else if (!linkToPicked) {
    // 13. Not against a picked 2D annotation: to the surface, or the default links.
    if (FAILED(ModifyAssoIfRoughnessSelected())) {
      CreateAssoIfRoughnessSelected();
    } else {
      int position = 1, second = 0;
      _positionLinkServices->CreateAssociativePosition(_tps, 1, 0, 0, nullptr, nullptr, position,
                                                       second, 1);
      _positionLinkServices->CreateLinkToReference(_tps, nullptr, 0, nullptr, nullptr, nullptr, 0,
                                                   1);
      _assocLeaderDone = _assocPositionDone = true;
    }
  }

  // 14. Mouse tracking against the picked annotation, or a place in its group.
  if (pickedDimension || !notPositioned) {
    _mouseTrackingOn = true;
    _selectedTPS->AddRef();
    ReleaseAndClear(_referenceTPS);
    _referenceTPS = _selectedTPS;
    SetMathPlaneMouseTracking(_tps);
  } else {
    ManageOrderGroup();
  }

  // 15. Finishing.
  if (KovITPSAnnotationGenerator_var generator{_tps}) generator->Generate();
  KovITPSVisuUpdate_var visu(_tps);
  if (!KOV_CHECK_PTR(visu.Get())) return 0;
  visu->Invalidate(0, 0);
  visu->Redraw();
  FoundRootMaster(_selectedTPS);
  CreatePanel();
  if (pickedDimension) _leaderBuilder->UpdateAfterChange(drawable, 1);
  if (projectingMode == kProjectingModeKept)
    _positionLinkServices->SetProjectingMode(_tps, kProjectingModeKept);
  if (_initialState) _initialState->SetResourceID("LoopState");
  KovHSO* highlighted = editor->GetHSO();
  if (!KOV_CHECK_PTR(highlighted)) return 0;
  highlighted->Empty();
  if (_ttrs && _contextServices) _contextServices->HighlightTTRS(_ttrs, editor);
  _pickModeChanged = true;
  KovDftVisPropertiesToolbox::SetPickMode(_tps, 0, 1);
  PostDoActionForAnnotationWithLeader();
  return 1;
}
