// Placement of a new annotation against the annotation it was created on. A pick carrying
// associativity information (a hot point, a dimension's information) lets the host's position
// manager place the new annotation's leader, or the annotation itself, linked with the projecting
// mode of that information; otherwise, or when a step of that fails, the geometric rule puts the
// new annotation right under the picked one, at its angle, and links it once.
#include <cmath>

#include "KovDbcAnnotPositionMng.h"
#include "KovDbcAssocInfosDim.h"
#include "KovDibTolerances.h"
#include "KovDrwAnnotationServices.h"
#include "KovDrwDimDimensionGraphicServices.h"
#include "KovDuiAssocInfosHotPoint.h"
#include "KovHoxReferences.h"
#include "KovIDftComplexText.h"
#include "KovIDftDatumTarget.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwEltWithLeader.h"
#include "KovIDrwLeader.h"
#include "KovIDrwMarkupable.h"
#include "KovIDrwOrientable.h"
#include "KovIDrwProperties.h"
#include "KovIDrwSubString.h"
#include "KovIDrwText.h"
#include "KovIModelEvents.h"
#include "KovIPyxDrawable.h"
#include "KovITPS.h"
#include "KovITPSNotifier.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSView.h"
#include "KovMathConstants.h"
#include "KovMathPoint2D.h"
#include "KovMathVector2D.h"
#include "KovPathElement.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdCreationBase.h"

using kovlib::ReleaseAndClear;

namespace {

constexpr int kHotPointMode = 2;
constexpr int kInsideDimension = 5;
constexpr int kAngularTolerance = 4;
constexpr int kFollowAnnotation = 13;
constexpr int kOrientationSearch = 6;

// Runs the host's position manager on a reference element with the pick's information: true
// when it placed it.
bool RunPositionManager(KovBaseUnknown* element, KovBaseUnknown* info) {
  KovVar<KovPathElement> path;
  path.Attach(new KovPathElement(element));
  if (!KOV_CHECK_PTR(path.Get())) return false;
  KovDbcAnnotPositionMng manager;
  manager.AddReferenceElement(path);
  manager.AddAssociativeInfos(info);
  return manager.Run() == 0;
}

// Whether a mode is one a dimension's orientation decides.
bool IsOrientedMode(int mode) {
  return mode == 4 || mode == 6 || mode == 7 || mode == 8;
}

}  // namespace

void KovTPSCmdCreationBase::PositionAnnotToAnnot(KovITPS* newAnnotation, KovITPS* pickedAnnotation,
                                                 KovBaseUnknown* info, double distance,
                                                 unsigned char& notPositioned) {
  // 1.
  notPositioned = 1;
  if (!KOV_CHECK_PTR(newAnnotation) || !KOV_CHECK_PTR(pickedAnnotation) ||
      !KOV_CHECK_PTR(_positionLinkServices))
    return;
  // 2. to 5. With the pick's information, the host's position manager first.
  if (info) {
    KovIDrwEltWithLeader_var withLeaders(newAnnotation);
    if (KOV_CHECK_PTR(withLeaders.Get())) {
      KovVar<KovIDrwLeader> leader;
      withLeaders->GetLeader(1, leader.Out());
      KovIDftLeader_var dftLeader(leader.Get());
      int mode = -1;
      if (dynamic_cast<KovDuiAssocInfosHotPoint*>(info))
        mode = kHotPointMode;
      else if (auto* dimension = dynamic_cast<KovDbcAssocInfosDim*>(info))
        mode = dimension->GetAssProjectingMode();
      if (KOV_CHECK_D(mode >= 0, "associativity information of a hot point or a dimension")) {
        const bool placed = dftLeader ? PositionLeaderOnAnnot(newAnnotation, pickedAnnotation, info,
                                                              dftLeader, mode, notPositioned)
                                      : PositionBodyOnAnnot(newAnnotation, pickedAnnotation, info,
                                                            mode, notPositioned);
        if (placed) return;
      }
    }
  }
  // 6.
  PositionAnnotByRule(newAnnotation, pickedAnnotation, distance);
}

bool KovTPSCmdCreationBase::PositionLeaderOnAnnot(KovITPS* newAnnotation, KovITPS* pickedAnnotation,
                                                  KovBaseUnknown* info, KovBaseUnknown* leader,
                                                  int projectingMode,
                                                  unsigned char& notPositioned) {
  // 4.1. 4.2.
  if (!RunPositionManager(leader, info)) return false;
  notPositioned = 0;
  KovIDrwMarkupable_var markupable(pickedAnnotation);
  if (!KOV_CHECK_PTR(markupable.Get()) || !KOV_CHECK_PTR(_positionLinkServices)) return false;
  // 4.3.
  _positionLinkServices->CreateLinkToReference(newAnnotation, nullptr, projectingMode, markupable,
                                               nullptr, leader, 2, 1);
  _assocLeaderDone = true;
  // 4.4. On a datum target the text is laid out on the target it points at.
  if (KovIDftDatumTarget_var target{pickedAnnotation}) {
    KovMathPoint2D point;
    KovIDftLeader_var(leader)->GetPoint(1, point);
    KovIDrwText_var text(newAnnotation);
    if (!KOV_CHECK_PTR(text.Get())) return false;
    KovDrwAnnotationServices::InitializeTextOnDatumTarget(text, target, point);
    int position = 1, second = 0;
    _positionLinkServices->CreateAssociativePosition(newAnnotation, 1, 1, 0, markupable, nullptr,
                                                     position, second, 1);
    position = 0;
    second = 0;
    _positionLinkServices->CreateAssociativePosition(newAnnotation, 1, 1, 0, markupable, nullptr,
                                                     position, second, 1);
    _assocPositionDone = true;
  }
  // 4.5.
  return true;
}

bool KovTPSCmdCreationBase::PositionBodyOnAnnot(KovITPS* newAnnotation, KovITPS* pickedAnnotation,
                                                KovBaseUnknown* info, int projectingMode,
                                                unsigned char& notPositioned) {
  // 5.1.
  KovIPyxDrawable_var drawable(newAnnotation);
  if (!KOV_CHECK_PTR(drawable.Get())) return false;
  KovVar<KovITPSView> view;
  drawable->GetView(view.Out());
  if (!KOV_CHECK_PTR(view.Get())) return false;
  // 5.2. 5.3.
  if (!RunPositionManager(newAnnotation, info)) return false;
  notPositioned = 0;
  KovIDrwMarkupable_var markupable(pickedAnnotation);
  if (!KOV_CHECK_PTR(markupable.Get()) || !KOV_CHECK_PTR(_positionLinkServices)) return false;
  // 5.4. Once this position link is made, a later fallback to the rule makes no second one.
  int position = 1, second = 1;
  if (SUCCEEDED(_positionLinkServices->CreateAssociativePosition(
          newAnnotation, projectingMode, 1, 0, markupable, nullptr, position, second, 1)))
    _assocPositionDone = true;
  // 5.5. A dimension whose value text keeps its own orientation is followed in orientation only
  // when its line runs as that orientation, within the angular tolerance.
  bool orientationWanted = true;
  if (IsOrientedMode(projectingMode)) {
    KovIDrwDimDimension_var dimension(pickedAnnotation);
    KovIDrwTextProperties_var text(pickedAnnotation);
    if (!KOV_CHECK_PTR(dimension.Get()) || !KOV_CHECK_PTR(text.Get())) return false;
    if (text->QueryTextOrientation() != 0) {
      KovMathPoint2D middle;
      KovMathVector2D direction;
      KovDrwDimDimensionGraphicServices::GetDimLineMiddlePoint(dimension, middle, direction);
      KovIDrwOrientable_var orientable(pickedAnnotation);
      if (!KOV_CHECK_PTR(orientable.Get())) return false;
      KovListOfKovMathPoint2D points;
      KovListOfKovMathVector2D directions;
      orientable->GetOrientations(middle, 0.0, kOrientationSearch, points, directions);
      if (!directions.empty() && directions.front()) {
        const KovMathVector2D& offered = *directions.front();
        const double angle = std::atan2(direction ^ offered, direction * offered);
        const double tolerance = KovDibTolerances(newAnnotation).GetTolerance(kAngularTolerance);
        if (std::fabs(angle) >= tolerance) orientationWanted = false;
      }
      for (KovMathPoint2D* p : points) delete p;
      for (KovMathVector2D* d : directions) delete d;
    }
  }
  // 5.6. 5.7.
  if (orientationWanted) {
    const int mode = projectingMode == kHotPointMode ? 1 : projectingMode;
    position = 0;
    second = 0;
    _positionLinkServices->CreateAssociativePosition(newAnnotation, mode, 1, 0, markupable, nullptr,
                                                     position, second, 1);
  }
  _assocPositionDone = true;
  return true;
}

void KovTPSCmdCreationBase::PositionAnnotByRule(KovITPS* newAnnotation, KovITPS* pickedAnnotation,
                                                double distance) {
  // 6.1. 6.2.
  KovIDrwAnnotationComponent_var picked(pickedAnnotation);
  KovIDrwAnnotationComponent_var placed(newAnnotation);
  if (!KOV_CHECK_PTR(picked.Get()) || !KOV_CHECK_PTR(placed.Get())) return;
  int orientationMode = 0;
  picked->GetOrientationMode(orientationMode);
  KovMathPoint2D a, b, c, d;
  picked->GetBoxCorners(a, b, c, d);
  // 6.3. A dimension's angle is that of its box's bottom side, not the one it stores.
  const bool onDimension = static_cast<bool>(KovIDrwDimDimension_var(pickedAnnotation));
  double angle = 0.0;
  if (onDimension)
    angle = std::atan2(b.GetY() - a.GetY(), b.GetX() - a.GetX()) * KovRadianToDegree;
  else
    picked->GetAngle(angle);
  // 6.4.
  if (KovIDrwSubString_var subStrings{newAnnotation}) subStrings->SetProperty(kFollowAnnotation, 1);
  KovIDftComplexText_var complexText(newAnnotation);
  if (complexText)
    if (KovIDrwText_var text{newAnnotation}) text->SetTextFlag(1);
  // 6.5. 6.6.
  placed->SetAngle(angle);
  placed->SetOrientationMode(orientationMode);
  if (complexText) {
    if (KovIModelEvents_var events{complexText.Get()}) {
      KovVar<KovNotification> modified;
      modified.Attach(new KovModify(complexText.Get(), KovBaseUnknown::ClassId(), 1));
      if (modified) events->Dispatch(modified);
    }
  } else {
    placed->Refresh();
  }
  // 6.7. Its top-left corner onto the picked bottom-left corner.
  KovMathPoint2D na, nb, nc, nd;
  placed->GetBoxCorners(na, nb, nc, nd);
  placed->Translate(a - nc);
  // 6.8. Then down by the distance; a box without height gives no way down.
  placed->GetBoxCorners(na, nb, nc, nd);
  KovMathVector2D down = na - nc;
  if (KOV_CHECK_D(SUCCEEDED(down.Normalize()), "downward side of the new annotation"))
    placed->Translate(down * distance);
  // 6.9. One position link only.
  if (_assocPositionDone) return;
  const int mode = onDimension && _pickInsideAnnot ? kInsideDimension : 1;
  KovIDrwMarkupable_var markupable(pickedAnnotation);
  if (!KOV_CHECK_PTR(markupable.Get()) || !KOV_CHECK_PTR(_positionLinkServices)) return;
  int position = 1, second = 0;
  _positionLinkServices->CreateAssociativePosition(newAnnotation, mode, 1, 0, markupable, nullptr,
                                                   position, second, 1);
  _assocLeaderDone = _assocPositionDone = true;
}
