// The associative links a new annotation gets with what it was created on, each made once: the
// last leader tied at the end of the command, the leader and place of an annotation made on a
// picked dimension, the links to the surface of a datum, target or tolerance made on a picked
// roughness, and the dimension visualisation an annotation asks for, with the link back of a
// datum picked as support.
#include <cmath>
#include <numbers>

#include "KovFrmEditor.h"
#include "KovGetEnv.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovIAnnAssociativityManager.h"
#include "KovIDftDatumTarget.h"
#include "KovIDftElementWithLeader.h"
#include "KovIDftGDT.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwGDT.h"
#include "KovIDrwLeader.h"
#include "KovIDrwLinkInfo.h"
#include "KovIDrwMarkupable.h"
#include "KovIDrwProperties.h"
#include "KovIPyxDrawable.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSComponent.h"
#include "KovITPSContextServices.h"
#include "KovITPSDimensionVisuInfo.h"
#include "KovITPSEditorUIPyxInfraSettingAtt.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSubscriber.h"
#include "KovITTRS.h"
#include "KovITTRSVersioningServices.h"
#include "KovMathPoint2D.h"
#include "KovMathVector2D.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdCreationBase.h"
#include "KovTPSLists.h"

using kovlib::ReleaseAndClear;

namespace {

// Values for the mode argument of the link calls; 0 is passed when none of these cases applies. An
// orientation link made through the manager takes no mode, so there the value counts for a
// position link alone.
constexpr int kOnDimension = 4;
constexpr int kInsideDimension = 5;
constexpr int kOrientationLeader = 8;
constexpr int kVersionWithDimensionPosition = 63400;
// In radians, about 0.06 degrees: below this the annotation's bottom side counts as lying along
// the dimension line.
constexpr double kParallel = 0.001;
// This and the next two multiply a unit vector, so they are the lengths by which the annotation is
// moved.
constexpr double kAlongLine = 10.0;
constexpr double kParallelAlongLine = 25.0;
constexpr double kParallelBackwards = 50.0;

bool IsDatumKind(KovBaseUnknown* annotation) {
  return KovIDftDatumFeature_var(annotation) || KovIDftDatumTarget_var(annotation);
}

}  // namespace

// ---- the last leader ---------------------------------------------------------------------------

void KovTPSCmdCreationBase::CreateAssociativeLeader(KovIPyxDrawable* drawable,
                                                    KovIDrwMarkupable* markupable,
                                                    KovITPSMarkupableContext* context) {
  // 1. 2. Without a leader the anchor stays for a later try.
  if (!_positionLinkServices) return;
  // A leader already held wins. Otherwise the drawable's last one is taken; leader numbers start
  // at 1, so with three leaders the call asks for number 3.
  if (!_leader && drawable) {
    KovIDftElementWithLeader_var withLeaders(drawable);
    int count = 0;
    if (withLeaders && SUCCEEDED(withLeaders->GetLeaderCount(count)) && count >= 1) {
      KovIDftLeader* last = nullptr;
      if (SUCCEEDED(withLeaders->GetLeader(count, &last)) && last) _leader = last;
    }
  }
  if (!_leader) return;

  // 3. What the leader is linked to.
  KovBaseUnknown* reference = nullptr;
  // The first argument present decides: the context, then the markupable, then the drawable's own
  // surface. With a markupable alone linkContext stays null, so no view or Z is handed to a
  // context and none has to be cleared at the end.
  KovITPSMarkupableContext_var linkContext;
  if (context) {
    linkContext = context;
    reference = context;
  } else if (markupable) {
    reference = markupable;
  } else if (drawable) {
    KovITPS_var annotation(drawable);
    KovITTRSList* list = nullptr;
    if (annotation && SUCCEEDED(annotation->GetTTRS(&list)) && list) {
      // Detach passes the reference to the member without releasing it, so the old surface has to
      // be released first. If the annotation yields no surface, the one already in _ttrs goes on
      // being used.
      if (KovVar<KovITTRS> first = kovlib::FirstItem(list)) {
        ReleaseAndClear(_ttrs);
        _ttrs = first.Detach();
      }
      list->Release();
    }
    if (_ttrs) {
      // A selected annotation is preferred as link target unless markupables are disabled. The
      // view and Z still go to the surface, whichever target is chosen.
      reference = _selectedTPS && !_markupableDisabled ? static_cast<KovBaseUnknown*>(_selectedTPS)
                                                       : static_cast<KovBaseUnknown*>(_ttrs);
      linkContext = KovITPSMarkupableContext_var(_ttrs);
    }
  }

  // 4.
  KovBaseUnknown_var view;
  if (drawable) {
    KovBaseUnknown* dftView = nullptr;
    // Attach takes over the reference returned by GetDftView, so the handle releases it and no
    // explicit release follows.
    if (SUCCEEDED(drawable->GetDftView(&dftView))) view.Attach(dftView);
    if (linkContext) {
      // The context must know the view and Z before the link is created below; the view is taken
      // away again at the end.
      linkContext->SetView(view);
      double z = 0.0;
      drawable->GetZ(z);
      linkContext->SetZ(z);
    }
  }

  // 5. to 8.
  KovIAnnAssociativityManager_var manager(_leader);
  // A missing target, view or manager skips the link without an error; the cleanup after this
  // block still runs.
  if (reference && view && KovISpecObject_var(view) && manager) {
    const KovMathPoint2D position = _anchor2D ? *_anchor2D : KovMathPoint2D();
    int mode = 0;
    bool orientation = false;
    if (KovIDrwDimDimension_var(_selectedTPS)) {
      if (_dimOffsetPending) {
        mode = kOnDimension;
        orientation = true;
      } else if (_pickInsideAnnot) {
        mode = kInsideDimension;
      }
    }
    unsigned char orientationSetting = 0;
    // The setting can turn orientation on but never off: a pending dimension offset keeps its
    // orientation link even when the setting is 0.
    if (_infraSettings && SUCCEEDED(_infraSettings->GetLeaderOrientationLink(orientationSetting)) &&
        orientationSetting)
      orientation = true;
    KovBaseUnknown* link = nullptr;
    const HRESULT hr =
        orientation ? manager->CreateAssociativeOrientation(
                          position, reference, IID_KovIDrwAssociativeOrientation, &link, 0)
                    : manager->CreateAssociativePosition(position, reference, 1, 0, mode,
                                                         IID_KovIDrwAssociativePosition, &link);
    if (SUCCEEDED(hr)) {
      // The leader is given up after success only. After a failure it stays in the member, and a
      // later call starts from it instead of searching the drawable again.
      if (KovIDrwLeader_var(_leader))
        if (KovISpecObject_var spec{_leader}) spec->MarkModified();
      ReleaseAndClear(_leader);
      // Subscription applies when the link may follow another annotation: one passed in as
      // markupable, or the selected one while markupables are enabled.
      if (markupable || (_selectedTPS && !_markupableDisabled))
        if (KovITPSSubscriber_var subscriber{link}) subscriber->Subscribe();
    }
    ReleaseAndClear(link);
  }

  // 9. Always: the context forgets the view, the anchor is given up.
  if (linkContext) linkContext->SetView(nullptr);
  // The anchor goes even when no link was made, so a later call without a new anchor works with a
  // default point.
  delete _anchor2D;
  _anchor2D = nullptr;
}

// ---- on a picked dimension
// -----------------------------------------------------------------------

HRESULT KovTPSCmdCreationBase::CreateAssocOrientLeaderForGDT(unsigned char leaderOnly) {
  // 1.
  if (!_selectedTPS || !_positionLinkServices || !_tps) return E_FAIL;
  // The checks up to the leader come before the first change, so a failure here leaves the
  // annotation and the flags as they were.
  KovIDrwDimDimension_var dimension(_selectedTPS);
  KovIDftElementWithLeader_var withLeaders(_tps);
  KovIDrwMarkupable_var markupable(_selectedTPS);
  if (!dimension || !withLeaders || !markupable) return E_FAIL;
  KovVar<KovIDftLeader> leader;
  if (FAILED(withLeaders->GetLeader(1, leader.Out())) || !leader) return E_FAIL;

  // 2. 3. Before any offset from the dimension, a tolerance's leader is an orientation one.
  int mode = 0;
  // With leaderOnly set the offset analysis is not even called, and mode stays 0.
  if (!leaderOnly && FAILED(AnalyseTPSSelectedForOffset())) {
    if (KovIDftGDT_var(_tps)) {
      // If the versioning service cannot be created, level stays 0 and the position link is not
      // made. The environment setting is required as well as the version.
      KovVar<KovITTRSVersioningServices> versions;
      int level = 0;
      if (SUCCEEDED(CreateKovITTRSVersionningServices(versions.Out())) && versions)
        versions->GetVersionLevel(_tps, level);
      if (level >= kVersionWithDimensionPosition && KovGetEnv("Kov_654135_LA")) {
        int position = 1, second = 0;
        if (SUCCEEDED(_positionLinkServices->CreateAssociativePosition(
                _tps, kOnDimension, 1, 0, markupable, nullptr, position, second, 1)))
          _assocPositionDone = true;
      }
    }
    // Set for the whole branch, whether or not the annotation answers to KovIDftGDT and whether or
    // not the position link was made.
    mode = kOrientationLeader;
  }
  // 4.
  if (FAILED(_positionLinkServices->CreateLinkToReference(_tps, _anchor2D, mode, markupable,
                                                          nullptr, leader.Get(), 1, 1)))
    return E_FAIL;

  // The link now exists, and nothing below makes the call fail: an annotation without this
  // interface simply keeps its place.
  KovIDrwAnnotationComponent_var component(_tps);
  if (component) {
    // 4.1. 4.2.
    KovMathPoint2D l1, l2, value, q1, q2, q3, q4;
    KovIDrwDimDimLine* line = nullptr;
    if (SUCCEEDED(dimension->GetDimLine(&line)) && line) line->GetLinePoints(l1, l2, value);
    ReleaseAndClear(line);
    component->GetBoxCorners(q1, q2, q3, q4);
    // Halfway along the side from q1 to q2: corners (0,0) and (10,0) give (5,0).
    const KovMathPoint2D middle = q1 + (q2 - q1) * 0.5;
    // v points from the farther end of the dimension line to the nearer one, so the move below
    // goes outwards. With l1 (0,0), l2 (100,0) and the middle at (80,5), the distances are about
    // 80 and 21, so v is l2 - l1. A tie also goes towards l2.
    KovMathVector2D v = middle.DistanceTo(l1) >= middle.DistanceTo(l2) ? l2 - l1 : l1 - l2;
    KovMathVector2D u = (q1 - q2) * 0.5;
    // A zero-length dimension line or bottom side gives no direction: the annotation stays.
    if (KOV_CHECK_D(SUCCEEDED(v.Normalize()) && SUCCEEDED(u.Normalize()),
                    "direction along the dimension line")) {
      // 4.3. The angle from v to u, brought into (-pi/2, pi/2].
      double a = std::atan2(v ^ u, v * u);
      // Adding or subtracting half a turn keeps the line and flips only its sense. An angle of 150
      // degrees becomes -30, and 180 becomes 0, so a side running against v still counts as
      // parallel. Exactly -90 becomes 90 and stays there.
      if (a <= -std::numbers::pi / 2) a += std::numbers::pi;
      if (a > std::numbers::pi / 2) a -= std::numbers::pi;
      // 4.4. 4.5.
      component->SetAngle(0.0);
      const bool parallel = std::fabs(a) <= kParallel;
      // A parallel annotation moves 50 when v points to negative X and 25 otherwise, a vertical v
      // included; one that is not parallel moves 10. A parallel v of (-1,0) thus gives a shift of
      // (-50,0).
      const double k =
          parallel ? (v.GetX() < 0.0 ? kParallelBackwards : kParallelAlongLine) : kAlongLine;
      component->Translate(v * k);
      // 4.6.
      if (KovIDrwTextProperties_var text{_tps}) {
        text->SetTextMode(!leaderOnly && !parallel ? 13 : 5);
        text->SetTextOption(0);
      }
    }
  }
  // 4.7.
  _assocLeaderDone = true;
  return S_OK;
}

// ---- on a picked roughness ---------------------------------------------------------------------

HRESULT KovTPSCmdCreationBase::ModifyAssoIfRoughnessSelected() {
  // This method changes nothing; its result is the answer. S_OK also covers a selection that is no
  // roughness, while E_FAIL covers missing input as well as the three kinds refused below.
  if (!_selectedTPS || !_tps) return E_FAIL;
  if (!KovITPSRoughness_var(_selectedTPS)) return S_OK;
  if (KovIDftDatumFeature_var(_tps) || KovIDftDatumTarget_var(_tps) || KovIDrwGDT_var(_tps))
    return E_FAIL;
  return S_OK;
}

// Links _tps to the surface in _ttrs. It does not test that a roughness was selected or that _tps
// exists, so the caller has to settle both first.
HRESULT KovTPSCmdCreationBase::CreateAssoIfRoughnessSelected() {
  // 1.
  if (!_ttrs || !_positionLinkServices) return E_FAIL;
  KovITPSMarkupableContext_var context(_ttrs);
  if (!context) return E_FAIL;
  // 2. 3. The annotation and its leader go to the surface, not to the roughness. A link that
  // failed leaves its flag down, so that the end of the command makes it again.
  const HRESULT leader = _positionLinkServices->CreateLinkToReference(_tps, _anchor2D, 0, nullptr,
                                                                      context, nullptr, 0, 1);
  if (SUCCEEDED(leader)) _assocLeaderDone = true;
  // The position link is tried even if the leader link failed, and each flag follows its own
  // result.
  int position = 1, second = 0;
  const HRESULT placed = _positionLinkServices->CreateAssociativePosition(
      _tps, 1, 0, 0, nullptr, context, position, second, 1);
  if (SUCCEEDED(placed)) _assocPositionDone = true;
  // With two failures the leader's code is reported.
  return FAILED(leader) ? leader : placed;
}

// ---- dimension visualisation -------------------------------------------------------------------

HRESULT KovTPSCmdCreationBase::CreateDimVisu() {
  // 1.
  if (!_contextServices || !_ttrs || !_leaderBuilder || !_tps) return E_FAIL;
  // Becomes S_OK only once the visualisation exists. The links in step 4 are made either way and
  // do not affect it.
  HRESULT result = E_FAIL;

  // 2. An annotation whose associative father is an annotation shows no dimension.
  bool fatherIsAnnotation = false;
  if (KovITPSAssociativeVisu_var visu{_tps}) {
    KovBaseUnknown* father = nullptr;
    if (SUCCEEDED(visu->GetFather(&father)) && father && KovITPS_var(father))
      fatherIsAnnotation = true;
    ReleaseAndClear(father);
  }

  // 3.
  KovITPSDimensionVisuInfo_var info(_tps);
  unsigned char wanted = 0;
  int type = 0, subtype = 0;
  if (!fatherIsAnnotation && info && SUCCEEDED(info->GetDimensionVisuInfo(wanted, type, subtype)) &&
      wanted == 1) {
    KovIUnknownList* elements = nullptr;
    KovBaseUnknown* feature = nullptr;
    if (SUCCEEDED(_contextServices->GetDimensionElements(
            _ttrs, &elements, KovFrmEditor::GetCurrentEditor(), &feature)) &&
        elements) {
      // A surface that is not multiple is shown on its first element only.
      int count = 0;
      elements->GetCount(&count);
      if (count > 1 && !_ttrs->IsMultiple()) {
        // Running from the back keeps the remaining indexes valid while items are removed: of
        // three elements, 2 and then 1 go, and 0 stays.
        for (int i = count - 1; i >= 1; --i) {
          IUnknown* item = nullptr;
          if (SUCCEEDED(elements->GetItem(i, &item)) && item) elements->Remove(item);
          ReleaseAndClear(item);
        }
      }
      // Released before its address is passed as output, or the old reference would be lost. If
      // creation then fails, the member is left without the earlier visualisation.
      ReleaseAndClear(_dimVisu);
      if (SUCCEEDED(
              _leaderBuilder->CreateDimensionVisu(_tps, feature, elements, &_dimVisu, nullptr))) {
        // The visualisation stands in for both links, so both count as done; CreateFromPick
        // likewise skips its own links when this method succeeds.
        _assocLeaderDone = _assocPositionDone = true;
        result = S_OK;
      }
    }
    ReleaseAndClear(feature);
    ReleaseAndClear(elements);
  }

  // 4. A datum picked as support gets its leader and position linked to the new annotation.
  KovIDrwMarkupable_var markupable(_tps);
  // The roles are reversed here: the picked datum is the annotation being linked, and the new one
  // is its target. A new datum on a picked datum is left out.
  if (IsDatumKind(_selectedTPS) && !IsDatumKind(_tps) && markupable && _positionLinkServices) {
    _positionLinkServices->CreateLinkToReference(_selectedTPS, nullptr, 0, markupable, nullptr,
                                                 nullptr, 1, 1);
    int position = 1, second = 0;
    _positionLinkServices->CreateAssociativePosition(_selectedTPS, 1, 1, 0, markupable, nullptr,
                                                     position, second, 1);
  }
  return result;
}

// The new annotation's own settings decide whether a dimension is wanted and of which type. On an
// early failure *dimension is not written, so the caller must set it to null beforehand.
HRESULT KovTPSCmdCreationBase::CreateDimVisuWithoutAnnotation(KovIPyxSet* set, IUnknown* feature,
                                                              KovITPS** dimension) {
  if (!set || !feature || !dimension || !_tps) return E_FAIL;
  KovITPSDimensionVisuInfo_var info(_tps);
  unsigned char wanted = 0;
  int type = 0, subtype = 0;
  if (!info || FAILED(info->GetDimensionVisuInfo(wanted, type, subtype)) || wanted != 1)
    return E_FAIL;
  return CreateDimVisuWitDimUI(set, feature, type, subtype, dimension);
}
