// The group window: its widgets, the placement of the moved annotation against the reference's
// box, the links that keep it there, and the list of the references chosen so far. Every change of
// an option places the annotation again at once.
#include "KovTPSAnnotGroupWnd.h"

#include <cmath>
#include <set>

#include "KovApplicationFrame.h"
#include "KovDlgCheckButton.h"
#include "KovDlgFrame.h"
#include "KovDlgLabel.h"
#include "KovDlgRadioButton.h"
#include "KovDlgSelectorList.h"
#include "KovDlgSeparator.h"
#include "KovDlgSpinner.h"
#include "KovFrmEditor.h"
#include "KovGraphicElementIntersection.h"
#include "KovHoxAssociativity.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxResources.h"
#include "KovIAlias.h"
#include "KovIDftComplexText.h"
#include "KovIDftDatumTarget.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwEltWithLeader.h"
#include "KovIDrwMarkupable.h"
#include "KovIDrwProperties.h"
#include "KovIDrwSubString.h"
#include "KovIDrwText.h"
#include "KovIPyxDrawable.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSAnnotationGenerator.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSComponent.h"
#include "KovITPSContextServices.h"
#include "KovITPSFlagNote.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSemanticStatus.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovMathBox2D.h"
#include "KovMathConstants.h"
#include "KovMathPlane.h"
#include "KovMathTransformation.h"
#include "KovMathVector2D.h"
#include "KovParmDictionary.h"
#include "KovPathElement.h"
#include "KovTPSCheck.h"
#include "KovTPSKindIdentifiers.h"
#include "KovTPSLists.h"
#include "KovTPSUIResourcesServices.h"

// Moves one annotation's 2D box against another's, then ties the two together. Build has to run
// first, then SetAnnotation, then CheckPickInReferenceBox where the pick matters, and last
// SetReference, which runs the whole chain: list, leaders, placement, depth, link, redraw. Option
// callbacks re-enter at Reposition; a choice in the list also makes the link again. The steps
// share the pair _moved and _reference, the side flags, _middle and the spinner's value.
// ComputePosition leaves _middlePoint behind for CreatePositionalLink, so placement has to precede
// linking.
KOV_IMPLEMENT_CLASS(KovTPSAnnotGroupWnd, KovDlgDialog)

namespace {
using kovlib::SameObject;
constexpr KovDlgStyle kWindowStyle = 0x1040C01;
constexpr KovDlgStyle kOuterFrameStyle = 1;
constexpr KovDlgStyle kInnerFrameStyle = 0x80001;
constexpr KovDlgStyle kSpinnerStyle = 0x60000;
constexpr int kJustify = 0x1E;
constexpr int kSeparatorJustify = 0x5E;
constexpr int kMillimeter = 45;
// Counted in the unit the spinner shows, not in meters. PrepareMovedAnnotation converts it, so it
// becomes 10 / 1000 = 0.01 m while millimeters are shown and 10 / 39.37 = 0.254 m while inches
// are.
constexpr double kDatumOffset = 10.0;
// The modes CreatePositionalLink hands to CreateAssociativePosition: 5 on a dimension when the
// moved annotation is text-like or the pick lay inside the dimension's box, 4 on a dimension
// otherwise, 1 on any other reference.
constexpr int kLinkModeText = 5;
constexpr int kLinkModeDimension = 4;
constexpr int kLinkModeOther = 1;

struct UnitName {
  const char* name;
  int code;
};
// A unit added here needs a case in FactorOf too. Without one its factor is 0, both conversions
// return 0, and the spinner's range shrinks to 0..0.
constexpr UnitName kUnits[] = {{"MM", 45},      {"METER", 43},   {"CM", 46},
                               {"KM", 47},      {"INCH", 48},    {"FOOT", 49},
                               {"F_I_F64", 50}, {"F_I_F16", 51}, {"F_I_DEC", 52}};

// How many of the unit make one meter, so meters times the factor give the number shown: 0.0254 *
// 39.37 = 1 inch. The result 0.0 marks an unknown unit, and a caller has to test for it before
// dividing.
double FactorOf(int unit) {
  switch (unit) {
    case 43:
      return 1.0;
    case 45:
      return 1000.0;
    case 46:
      return 100.0;
    case 47:
      return 0.001;
    case 48:
      return 39.370078740157;
    case 49:
    case 50:
    case 51:
    case 52:
      return 3.2808398950131;
    default:
      return 0.0;
  }
}

// Goes from the annotation to its drafting representation and asks that for the component
// interface. GetDftAnnotation hands over a counted reference; the result holds its own, so this
// one is released before the return. The result is empty without a drawable or a representation,
// which Reposition turns into S_FALSE.
KovVar<KovIDrwAnnotationComponent> ComponentOf(KovITPS* annotation) {
  KovIPyxDrawable_var drawable(annotation);
  KovBaseUnknown* dft = nullptr;
  if (!drawable || FAILED(drawable->GetDftAnnotation(&dft)) || !dft) return {};
  KovVar<KovIDrwAnnotationComponent> component(dft);
  dft->Release();
  return component;
}

// Features and targets count alike. The answer decides in PrepareMovedAnnotation whether the
// leaders stay and whether the middle and a default offset are switched on.
bool IsDatum(KovBaseUnknown* annotation) {
  return KovIDftDatumFeature_var(annotation) || KovIDftDatumTarget_var(annotation);
}

// Cuts the links of an element's leaders; with `remove`, takes each leader from its owner too.
void UnlinkLeaders(KovBaseUnknown* annotation, KovITPSPositionLinkServices* links,
                   KovITPSLeaderBuilder* builder, bool remove) {
  KovIPyxDrawable_var drawable(annotation);
  KovBaseUnknown* dft = nullptr;
  if (!drawable || FAILED(drawable->GetDftAnnotation(&dft)) || !dft) return;
  KovBaseUnknown_var held;
  // Attach takes over the reference that GetDftAnnotation handed out, so the returns below release
  // it without further code.
  held.Attach(dft);
  KovIDrwEltWithLeader_var withLeaders(dft);
  if (!withLeaders) return;
  KovVar<KovITPS> tps(annotation);
  KovListValKovBaseUnknown_var leaders;
  if (!tps || FAILED(links->GetLinkedAnnotations(tps.Get(), leaders))) return;
  // The list counts from 1. The link of a leader is reset and removed before the leader itself may
  // go. RemoveLeader is a call on the owner, hence the detour through GetFather; without a spec
  // object the owner stays null and the leader is left where it is.
  for (int i = 1; i <= leaders.Size(); ++i) {
    KovBaseUnknown* leader = leaders[i].Get();
    if (!leader) continue;
    builder->ResetLeaderLink(leader);
    builder->RemoveLeaderLink(leader);
    if (!remove) continue;
    KovISpecObject_var spec(leader);
    KovBaseUnknown* owner = nullptr;
    if (spec) spec->GetFather(&owner);
    KovBaseUnknown_var heldOwner;
    heldOwner.Attach(owner);
    KovIDrwEltWithLeader_var from(owner);
    KovIDrwLeader_var drwLeader(leader);
    if (from && drwLeader) from->RemoveLeader(drwLeader.Get());
  }
}
}  // namespace

KovTPSAnnotGroupWnd::KovTPSAnnotGroupWnd()
    : KovDlgDialog(KovApplicationFrame::GetFrame()
                       ? KovApplicationFrame::GetFrame()->GetMainWindow()
                       : nullptr,
                   "KovTPSAnnotGroupWnd", kWindowStyle) {
  // None of the three is tested here. The methods test what they use, so a service that cannot be
  // created disables the steps that need it and not the whole window.
  _positionLinkServices =
      kovlib::Instantiate<KovITPSPositionLinkServices>(KovTPSComponent_PositionLinkServices);
  _leaderBuilder = kovlib::Instantiate<KovITPSLeaderBuilder>(KovTPSComponent_LeaderBuilder);
  _contextServices = kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices);
}

KovTPSAnnotGroupWnd::~KovTPSAnnotGroupWnd() {
  kovlib::ReleaseAndClear(_moved);
  kovlib::ReleaseAndClear(_references);
  kovlib::ReleaseAndClear(_reference);
  delete _middlePoint;
  _middlePoint = nullptr;
  kovlib::ReleaseAndClear(_positionLinkServices);
  kovlib::ReleaseAndClear(_leaderBuilder);
  kovlib::ReleaseAndClear(_contextServices);
}

KOV_WINDOW_RESOURCE_FILE(KovTPSAnnotGroupWnd, KovDlgDialog)

void KovTPSAnnotGroupWnd::Build() {
  // Building stops at the first widget that fails its check and leaves the later members null,
  // which is why the other methods test their widgets. The callbacks are registered at the very
  // end, when all the widgets they name are known to exist.
  auto* referenceFrame = new KovDlgFrame(this, "FrameReference", kOuterFrameStyle);
  auto* positioning = new KovDlgFrame(this, "FramePositioning", kOuterFrameStyle);
  if (!KOV_CHECK_PTR(referenceFrame) || !KOV_CHECK_PTR(positioning)) return;
  referenceFrame->SetGridConstraints(0, 0, 1, 1, kJustify);
  positioning->SetGridConstraints(0, 1, 1, 1, kJustify);
  _list = new KovDlgSelectorList(referenceFrame, "ListReference", 0);
  if (!KOV_CHECK_PTR(_list)) return;
  _list->SetGridConstraints(0, 0, 1, 1, kJustify);
  _list->SetVisibleTextHeight(6);

  auto* sides = new KovDlgFrame(positioning, "FramePos", kInnerFrameStyle);
  auto* advanced = new KovDlgFrame(positioning, "FramePosAdv", kInnerFrameStyle);
  auto* separator = new KovDlgSeparator(positioning, "Separator", 0);
  auto* offsetFrame = new KovDlgFrame(positioning, "Frame", kInnerFrameStyle);
  if (!KOV_CHECK_PTR(sides) || !KOV_CHECK_PTR(advanced) || !KOV_CHECK_PTR(separator) ||
      !KOV_CHECK_PTR(offsetFrame))
    return;
  sides->SetGridConstraints(0, 0, 1, 1, kJustify);
  advanced->SetGridConstraints(1, 0, 1, 1, kJustify);
  separator->SetGridConstraints(2, 0, 1, 1, kSeparatorJustify);
  offsetFrame->SetGridConstraints(3, 0, 1, 1, kJustify);
  _lowerRadio = new KovDlgRadioButton(sides, "CheckLower", 0);
  _upperRadio = new KovDlgRadioButton(sides, "CheckUpper", 0);
  _afterRadio = new KovDlgRadioButton(sides, "CheckAfter", 0);
  _beforeRadio = new KovDlgRadioButton(sides, "CheckBefore", 0);
  _middleButton = new KovDlgCheckButton(advanced, "CheckMiddle", 0);
  auto* label = new KovDlgLabel(offsetFrame, "LabelSpace", 0);
  _offset = new KovDlgSpinner(offsetFrame, "EditorOfSet", kSpinnerStyle);
  if (!KOV_CHECK_PTR(_lowerRadio) || !KOV_CHECK_PTR(_upperRadio) || !KOV_CHECK_PTR(_afterRadio) ||
      !KOV_CHECK_PTR(_beforeRadio) || !KOV_CHECK_PTR(_middleButton) || !KOV_CHECK_PTR(label) ||
      !KOV_CHECK_PTR(_offset))
    return;
  _lowerRadio->SetGridConstraints(0, 1, 1, 1, kJustify);
  _upperRadio->SetGridConstraints(0, 2, 1, 1, kJustify);
  _afterRadio->SetGridConstraints(0, 3, 1, 1, kJustify);
  _beforeRadio->SetGridConstraints(0, 4, 1, 1, kJustify);
  _middleButton->SetGridConstraints(0, 0, 1, 1, kJustify);
  label->SetGridConstraints(0, 0, 1, 1, kJustify);
  _offset->SetGridConstraints(0, 1, 1, 1, kJustify);

  // The callbacks are not registered yet at this point, so OnCheckLower cannot record this state
  // and the flag has to be set by hand beside it.
  _lowerRadio->SetState(KovDlgCheck, 0);
  _lower = true;
  // The unit has to be set before the range, because ConvertFromDisplayUnit reads it back from the
  // spinner to find its factor.
  InitSpinnerUnit();
  // The limits are 10000 shown units to either side, stored in meters: -10 m to 10 m for
  // millimeters, -254 m to 254 m for inches. The count 20000 is the width of that range in shown
  // units. Negative offsets are allowed and move the annotation the other way.
  _offset->SetRange(ConvertFromDisplayUnit(-10000.0), ConvertFromDisplayUnit(10000.0),
                    static_cast<int>(std::lround(20000.0)));
  _offset->SetVisibleTextWidth(4);
  _offset->SetValue(0.0, 0);

  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification()->IsA(),
                           &KovTPSAnnotGroupWnd::OnReferenceSelected);
  AddAnalyseNotificationCB(_lowerRadio, _lowerRadio->GetRadBModifyNotification()->IsA(),
                           &KovTPSAnnotGroupWnd::OnCheckLower);
  AddAnalyseNotificationCB(_upperRadio, _upperRadio->GetRadBModifyNotification()->IsA(),
                           &KovTPSAnnotGroupWnd::OnCheckUpper);
  AddAnalyseNotificationCB(_afterRadio, _afterRadio->GetRadBModifyNotification()->IsA(),
                           &KovTPSAnnotGroupWnd::OnCheckAfter);
  AddAnalyseNotificationCB(_beforeRadio, _beforeRadio->GetRadBModifyNotification()->IsA(),
                           &KovTPSAnnotGroupWnd::OnCheckBefore);
  AddAnalyseNotificationCB(_middleButton, _middleButton->GetChkBModifyNotification()->IsA(),
                           &KovTPSAnnotGroupWnd::OnCheckMiddle);
  AddAnalyseNotificationCB(_offset, _offset->GetSpinnerModifyNotification()->IsA(),
                           &KovTPSAnnotGroupWnd::OnOffsetChanged);
}

// ---- units ---------------------------------------------------------------------------------

int KovTPSAnnotGroupWnd::UnitCodeOfName(const KovUnicodeString& name) {
  // The comparison is exact, including case: "INCH" gives 48, while "inch" falls through to 45.
  const std::string text = name.ConvertToChar();
  for (const UnitName& unit : kUnits)
    if (text == unit.name) return unit.code;
  return kMillimeter;
}

// Asks the dictionary for the length magnitude, that for its current unit, and the unit for its
// name. A failure at any of these steps leaves the code at 45. The magnitude and the unit arrive
// as counted references and are released here once the name has been read.
void KovTPSAnnotGroupWnd::InitSpinnerUnit() {
  if (!_offset) return;
  int code = kMillimeter;
  KovIMagnitude* magnitude = nullptr;
  if (SUCCEEDED(KovParmDictionary::LengthType(&magnitude)) && magnitude) {
    KovBaseUnknown* unit = nullptr;
    if (SUCCEEDED(magnitude->GetCurrentUnit(&unit)) && unit) {
      KovUnicodeString name;
      if (KovISpecObject_var spec{unit}; spec && SUCCEEDED(spec->GetDisplayName(name)))
        code = UnitCodeOfName(name);
      unit->Release();
    }
    magnitude->Release();
  }
  _offset->SetUnit(code);
}

double KovTPSAnnotGroupWnd::ConvertToDisplayUnit(double meters) {
  return _offset ? meters * FactorOf(_offset->GetUnit()) : 0.0;
}

// The inverse of ConvertToDisplayUnit: 25.4 shown in millimeters gives 25.4 / 1000 = 0.0254 m. The
// factor is tested because an unknown unit gives 0 and the division would yield an infinite
// length.
double KovTPSAnnotGroupWnd::ConvertFromDisplayUnit(double shown) {
  const double factor = _offset ? FactorOf(_offset->GetUnit()) : 0.0;
  return factor != 0.0 ? shown / factor : 0.0;
}

double KovTPSAnnotGroupWnd::OffsetLength() {
  // The spinner holds meters; the annotations' 2D coordinates are millimeters, whatever unit the
  // designer reads the number in.
  return _offset ? _offset->GetValue() * 1000.0 : 0.0;
}

// ---- the moved annotation and its reference ------------------------------------------------

HRESULT KovTPSAnnotGroupWnd::SetAnnotation(KovITPS* moved) {
  // The new pointer is counted before the old one is released, so passing the annotation already
  // held does not destroy it in between.
  if (moved) moved->AddRef();
  kovlib::ReleaseAndClear(_moved);
  _moved = moved;
  return S_OK;
}

HRESULT KovTPSAnnotGroupWnd::SetReference(KovITPS* reference) {
  // 1.
  kovlib::ReleaseAndClear(_reference);
  // Null has already cleared the current reference at this point, but the list of earlier
  // references stays as it was.
  if (!reference) return E_FAIL;
  _reference = reference;
  _reference->AddRef();
  // 2.
  if (_contextServices) {
    if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor())
      if (KovCSO* cso = editor->GetCSO()) cso->Empty(1);
    _contextServices->HighlightObject(_reference, 0);
  }
  // 3.
  if (!_references && FAILED(KovCreateKovITPSList(nullptr, &_references))) return E_FAIL;
  // A reference without the component interface remains the current, highlighted one, yet it is
  // neither listed nor used for placement, and the call still reports success.
  KovITPSComponent_var component(_reference);
  if (!component || !_references) return S_OK;
  int count = 0;
  // The entry is added at the position equal to the count, that is at the end, so the list keeps
  // the order of choice and FillReferenceList can select its last line as the newest.
  _references->GetCount(&count);
  _references->Add(count, _reference);
  // 4.
  _middle = false;
  // Middle and offset start afresh with each new reference, while the chosen side is kept. This
  // reset comes before PrepareMovedAnnotation, which may switch both on again for a datum.
  if (_offset) _offset->SetValue(0.0, 0);
  if (_middleButton) _middleButton->SetState(KovDlgUncheck, 0);
  // 5.
  FillReferenceList();
  // The order matters. PrepareMovedAnnotation sets the middle and the offset that Reposition
  // reads, Reposition computes the middle point the link uses, and the reference's leaders are cut
  // before the new link could close a cycle. The results are not tested, so a step that does not
  // apply leaves the following ones to run.
  PrepareMovedAnnotation();
  Reposition();
  CopyReferenceZ();
  UpdateReferenceLeaders(_reference);
  CreatePositionalLink();
  RefreshDisplay();
  return S_OK;
}

HRESULT KovTPSAnnotGroupWnd::FillReferenceList() {
  if (!_list || !_references) return E_FAIL;
  _list->ClearLine();
  _rowToReference.clear();
  int index = 0;
  for (KovVar<KovITPS> entry : kovlib::Items(_references)) {
    const int at = index++;
    KovIAlias_var alias(entry.Get());
    if (!alias) continue;
    _list->SetLine(alias->GetAlias(), -1, 64);
    _rowToReference.push_back(at);
  }
  if (!_rowToReference.empty()) {
    // Selects the newest reference, which is the one SetReference is working on if it has an
    // alias.
    const int last = static_cast<int>(_rowToReference.size()) - 1;
    _list->SetSelect(&last, 1, 0);
  }
  return S_OK;
}

HRESULT KovTPSAnnotGroupWnd::PrepareMovedAnnotation() {
  if (!_moved || !_reference || !_leaderBuilder || !_positionLinkServices) return E_FAIL;
  // 1.
  const bool datum = IsDatum(_moved);
  // Read this flag by its use and not by its name: it is true for an annotation that is not a
  // datum, and it is passed on as `remove`, so true means the leaders are taken away.
  // CreatePositionalLink tests it again to make the second link for datums.
  _keepsLeaders = !datum;
  // 2. A datum keeps its leaders (only their links are cut); any other loses them.
  UnlinkLeaders(_moved, _positionLinkServices, _leaderBuilder, _keepsLeaders);
  // 3.
  if (datum && _middleButton) {
    _middle = true;
    // Puts 10 shown units between the datum and the reference, leaving room for the leader that a
    // datum keeps.
    if (_offset) _offset->SetValue(ConvertFromDisplayUnit(kDatumOffset), 0);
    _middleButton->SetState(KovDlgCheck, 0);
  }
  return S_OK;
}

// Fetches both components anew at each call, because a representation can be replaced or
// regenerated between two placements. S_FALSE means that one of the two has none and that nothing
// was moved.
HRESULT KovTPSAnnotGroupWnd::Reposition() {
  KovVar<KovIDrwAnnotationComponent> moved = ComponentOf(_moved);
  KovVar<KovIDrwAnnotationComponent> reference = ComponentOf(_reference);
  if (!moved || !reference) return S_FALSE;
  return ComputePosition(moved.Get(), reference.Get());
}

// Turns the moved box, brings one of its corners onto a corner or a side's middle of the reference
// box, then shifts it by the offset. The corner is aligned anew from the current boxes each time,
// so repeated calls do not add up: an offset changed from 10 to 15 ends at 15, not at 25.
HRESULT KovTPSAnnotGroupWnd::ComputePosition(KovIDrwAnnotationComponent* moved,
                                             KovIDrwAnnotationComponent* reference) {
  if (!moved || !reference || !_offset) return E_FAIL;
  // 1.
  delete _middlePoint;
  _middlePoint = nullptr;
  // 2.
  int orientation = 0;
  reference->GetOrientationMode(orientation);
  KovMathPoint2D r1, r2, r3, r4;
  reference->GetBoxCorners(r1, r2, r3, r4);
  // 3.
  double angle = 0.0;
  // A dimension's angle is taken from its box, along the edge from r1 to r2, in degrees: r1 (0,0)
  // and r2 (10,10) give 45. Other references report their angle themselves.
  if (KovIDrwDimDimension_var(reference))
    angle = std::atan2(r2.GetY() - r1.GetY(), r2.GetX() - r1.GetX()) * KovRadianToDegree;
  else
    reference->GetAngle(angle);
  // 4.
  if (KovIDrwSubString_var sub{moved}) sub->SetProperty(13, 1);
  if (KovIDftComplexText_var(moved))
    if (KovIDrwText_var text{moved}) text->SetTextFlag(1);
  moved->SetAngle(angle);
  moved->SetOrientationMode(orientation);
  // The refresh comes before the corners are read, so that they belong to the box as turned and
  // not to its former orientation.
  moved->Refresh();
  // 5.
  KovMathPoint2D m1, m2, m3, m4;
  moved->GetBoxCorners(m1, m2, m3, m4);
  auto middleOf = [](const KovMathPoint2D& a, const KovMathPoint2D& b) {
    return KovMathPoint2D((a.GetX() + b.GetX()) / 2.0, (a.GetY() + b.GetY()) / 2.0);
  };
  // Take a reference with r1 (0,0), r2 (40,0), r3 (0,10), r4 (40,10). Below, m3 goes to r1 (0,0);
  // above, m1 goes to r3 (0,10); after, m3 goes to r4 (40,10); before, m4 goes to r3 (0,10). With
  // no flag set the last branch applies, the same as below.
  KovMathPoint2D from, to;
  if (_upper) {
    from = m1;
    to = r3;
    if (_middle) _middlePoint = new KovMathPoint2D(middleOf(r3, r4));
  } else if (_after) {
    from = m3;
    to = r4;
  } else if (_before) {
    from = m4;
    to = r3;
  } else {
    from = m3;
    to = r1;
    if (_middle) _middlePoint = new KovMathPoint2D(middleOf(r1, r2));
  }
  // Replaces the target corner by the middle of the side, (20,0) below or (20,10) above for that
  // box. The corner of the moved box is brought there, not its own middle. After and before have
  // no middle point and keep their corner.
  if (_middlePoint && (_upper || !(_after || _before))) to = *_middlePoint;
  moved->Translate(KovMathVector2D(to.GetX() - from.GetX(), to.GetY() - from.GetY()));
  // 6. and 7.
  const double offset = OffsetLength();
  moved->GetBoxCorners(m1, m2, m3, m4);
  // The direction of the offset is taken from the moved box's own edge that points away from the
  // reference, so it follows the box when it is turned.
  KovMathPoint2D start = m3, end = m1;
  if (_upper) {
    start = m1;
    end = m3;
  } else if (_after) {
    start = m1;
    end = m2;
  } else if (_before) {
    start = m2;
    end = m1;
  }
  const double dx = end.GetX() - start.GetX(), dy = end.GetY() - start.GetY();
  const double length = std::sqrt(dx * dx + dy * dy);
  // Dividing by the length leaves a pure direction. Below, with m3 (0,0) and m1 (0,-5), it is
  // (0,-1), and an offset of 10 shifts the box by (0,-10). The test keeps a zero, infinite or
  // undefined length out of the division.
  if (length > 0.0 && std::isfinite(length)) {
    if (offset != 0.0)
      moved->Translate(KovMathVector2D(dx / length * offset, dy / length * offset));
  } else {
    // A box without size has no side to move away from.
    KOV_CHECK_D(offset == 0.0, "zero-size box: the offset is not applied");
  }
  // 8.
  if (_middle)
    if (KovIDrwTextProperties_var text{moved}) {
      text->SetTextMode(8);
      text->SetTextOption(0);
    }
  return S_OK;
}

HRESULT KovTPSAnnotGroupWnd::CopyReferenceZ() {
  // Placement works in two coordinates and does not touch the depth, so it is copied in a step of
  // its own.
  if (!_moved || !_reference) return E_FAIL;
  KovIPyxDrawable_var moved(_moved), reference(_reference);
  if (!moved || !reference) return S_FALSE;
  double z = 0.0;
  reference->GetZ(z);
  moved->SetZ(z);
  return S_OK;
}

bool KovTPSAnnotGroupWnd::IsAncestorOf(KovITPS* reference) {
  // Asks whether the moved annotation is found among the associative fathers above the reference.
  // Linking the moved one to the reference would then close a circle.
  const kovlib::Ancestry ancestry = kovlib::AncestryOf(reference, _moved);
  // A cycle already: the reference is detached as for an ancestor.
  if (ancestry == kovlib::Ancestry::Cycle) KOV_CHECK_D(false, "associative fathers make a cycle");
  return ancestry != kovlib::Ancestry::None;
}

HRESULT KovTPSAnnotGroupWnd::UpdateReferenceLeaders(KovITPS* reference) {
  if (!reference || !_leaderBuilder || !_moved) return E_FAIL;
  KovIPyxDrawable_var drawable(reference);
  if (!drawable) return S_FALSE;
  KovBaseUnknown* dft = nullptr;
  if (FAILED(drawable->GetDftAnnotation(&dft)) || !dft) return S_FALSE;
  // The representation is fetched just to learn that there is one; it is not used further, so its
  // reference is given back at once.
  dft->Release();
  // A reference without an associative father, or one that does not depend on the moved
  // annotation, keeps its links: there is no circle to break.
  if (!kovlib::AssociativeFather(reference) || !IsAncestorOf(reference)) return S_FALSE;
  _leaderBuilder->DetachAnnotation(drawable.Get());
  _leaderBuilder->ResetAnnotation(drawable.Get());
  // With `remove` false the leaders stay on the reference and lose their links alone.
  if (_positionLinkServices) UnlinkLeaders(reference, _positionLinkServices, _leaderBuilder, false);
  return S_OK;
}

HRESULT KovTPSAnnotGroupWnd::CreatePositionalLink() {
  if (!_moved || !_reference || !_positionLinkServices) return E_FAIL;
  // An annotation cannot be positioned relative to itself; the link would make it its own father.
  if (SameObject(_moved, _reference)) return E_FAIL;
  // 1.
  bool dimension = false;
  if (KovIPyxDrawable_var drawable{_reference}) {
    KovBaseUnknown* dft = nullptr;
    if (SUCCEEDED(drawable->GetDftAnnotation(&dft)) && dft) {
      dimension = !!KovIDrwDimDimension_var(dft);
      dft->Release();
    }
  }
  // 2.
  bool textLike = false;
  if (KovITPSSemanticStatus_var status{_moved}) {
    const IID* kind = nullptr;
    status->GetTypeId(&kind);
    textLike = kovlib::IsKind(kind, IID_KovITPSText) || kovlib::IsKind(kind, IID_KovITPSNoa) ||
               kovlib::IsKind(kind, IID_KovITPSFlagNote);
  }
  // 3.
  KovIDrwMarkupable_var markupable(_reference);
  if (markupable) {
    int mode = kLinkModeOther;
    if (dimension) {
      // The result of CheckPickInReferenceBox is good for one link. It is cleared here so that a
      // pick made for this dimension does not choose the mode when another reference is taken
      // later.
      mode = textLike || _pickInsideReference ? kLinkModeText : kLinkModeDimension;
      _pickInsideReference = false;
    }
    int kind = 1, second = 0;
    // This link is made for any markupable reference. The second one below is made for datums, and
    // its anchor is the middle point left by the last ComputePosition, or null when the middle is
    // off or the side is after or before.
    _positionLinkServices->CreateAssociativePosition(_moved, mode, 1, 0, markupable.Get(), nullptr,
                                                     kind, second, 1);
    // 4.
    if (!_keepsLeaders)
      _positionLinkServices->CreateLinkToReference(_moved, _middlePoint, 0, markupable.Get(),
                                                   nullptr, nullptr, 1, 1);
  }
  // 5.
  return UpdateLinkedAnnotation();
}

HRESULT KovTPSAnnotGroupWnd::UpdateLinkedAnnotation() {
  if (!KOV_CHECK_PTR(_moved)) return E_UNEXPECTED;
  if (!KovITPSRegenerable_var(_moved)) return S_OK;
  // Regeneration can change the box, so the annotation is placed once more afterwards. One that is
  // not regenerable has returned above and keeps the position it had before the link.
  if (KovITPSAnnotationGenerator_var generator{_moved}) generator->Generate();
  return Reposition();
}

HRESULT KovTPSAnnotGroupWnd::CheckPickInReferenceBox(KovITPS* reference, KovPathElement* pick) {
  if (!reference || !pick) return E_FAIL;
  KovITPSSemanticStatus_var status(_moved);
  if (!status) return S_OK;
  const IID* kind = nullptr;
  const IID* subKind = nullptr;
  if (FAILED(status->GetTypeId(&kind)) || FAILED(status->GetSubTypeId(&subKind))) return S_OK;
  // The pick matters for these kinds of moved annotation alone; for others the flag stays as it
  // is. SetAnnotation therefore has to come before this call.
  if (!kovlib::IsKind(kind, IID_KovITPSNonSemanticGDT) && !kovlib::IsSemanticSubKind(subKind))
    return S_OK;
  KovVar<KovBaseUnknown> hit;
  // Searches from the end of the path towards its root, so the last intersection in the path is
  // the one used.
  for (int i = pick->GetSize() - 1; i >= 0 && !hit; --i)
    if (dynamic_cast<KovGraphicElementIntersection*>((*pick)[i])) hit = (*pick)[i];
  auto* intersection = dynamic_cast<KovGraphicElementIntersection*>(hit.Get());
  if (!intersection || !_contextServices) return S_OK;
  KovMathTransformation transformation;
  _contextServices->GetTransformation(transformation);
  KovIPyxDrawable_var drawable(reference);
  KovMathPlane* plane = nullptr;
  if (!drawable || FAILED(drawable->GetPlane(&plane)) || !plane) return S_OK;
  KovTPSUIResourcesServices* ui = KovTPSUIResourcesServices::GetEditorUIServices();
  KovMathPoint2D point;
  if (ui) {
    // The picked point is first brought back through the inverse of the context's transformation,
    // then projected onto the reference's plane, since the box corners are 2D coordinates in that
    // plane.
    point = ui->Translate3DTo2DPoint(transformation.Inverse() * intersection->GetPoint(), *plane);
    KovTPSUIResourcesServices::FreeEditorUIServices(ui);
  }
  // GetPlane leaves the plane to its caller, so it is deleted here once the point has been
  // projected.
  delete plane;
  KovVar<KovIDrwAnnotationComponent> component = ComponentOf(reference);
  if (!ui || !component) return S_OK;
  KovMathPoint2D r1, r2, r3, r4;
  component->GetBoxCorners(r1, r2, r3, r4);
  // The corners r1 and r4 lie opposite each other, so these two are enough to span the box.
  _pickInsideReference = KovMathBox2D(r1, r4).IsContaining(point);
  return S_OK;
}

HRESULT KovTPSAnnotGroupWnd::RefreshDisplay() {
  if (!_moved || !_reference) return E_FAIL;
  if (KovIDrwProperties_var properties{_moved}) properties->UpdateProperties();
  if (KovIDrwProperties_var properties{_reference}) properties->UpdateProperties();
  return S_OK;
}

// ---- callbacks -----------------------------------------------------------------------------

void KovTPSAnnotGroupWnd::OnSide(KovDlgRadioButton* radio, bool& flag) {
  // A click on another side can call this twice, for the button going off and the one going on.
  // The first call clears its flag and returns; the second clears the other flags and places the
  // annotation. In the reverse order the outcome is the same.
  if (!radio) return;
  flag = radio->GetState() == KovDlgCheck;
  if (!flag) return;
  // One side at a time: the others are off, the one switched off says nothing.
  for (bool* other : {&_lower, &_upper, &_after, &_before})
    if (other != &flag) *other = false;
  Reposition();
  RefreshDisplay();
}

void KovTPSAnnotGroupWnd::OnCheckLower(KovCommand*, KovNotification*, KovCommandClientData) {
  OnSide(_lowerRadio, _lower);
}
void KovTPSAnnotGroupWnd::OnCheckUpper(KovCommand*, KovNotification*, KovCommandClientData) {
  OnSide(_upperRadio, _upper);
}
void KovTPSAnnotGroupWnd::OnCheckAfter(KovCommand*, KovNotification*, KovCommandClientData) {
  OnSide(_afterRadio, _after);
}
void KovTPSAnnotGroupWnd::OnCheckBefore(KovCommand*, KovNotification*, KovCommandClientData) {
  OnSide(_beforeRadio, _before);
}

void KovTPSAnnotGroupWnd::OnCheckMiddle(KovCommand*, KovNotification*, KovCommandClientData) {
  if (!_middleButton) return;
  _middle = _middleButton->GetState() == KovDlgCheck;
  Reposition();
  RefreshDisplay();
}

// The new value is not read here: ComputePosition fetches it from the spinner through
// OffsetLength.
void KovTPSAnnotGroupWnd::OnOffsetChanged(KovCommand*, KovNotification*, KovCommandClientData) {
  Reposition();
  RefreshDisplay();
}

void KovTPSAnnotGroupWnd::OnReferenceSelected(KovCommand*, KovNotification*, KovCommandClientData) {
  if (!_list || !_contextServices || !_references) return;
  const int selected = _list->GetSelectCount();
  if (selected <= 0) return;
  std::vector<int> rows(static_cast<std::size_t>(selected));
  _list->GetSelect(rows.data(), selected);
  KovITPS* chosen = nullptr;
  // Goes through the selected lines from the last to the first and stops at the first that yields
  // a reference. Lines outside _rowToReference are skipped, so a stale row cannot index past its
  // end.
  for (auto it = rows.rbegin(); it != rows.rend() && !chosen; ++it) {
    if (*it < 0 || *it >= static_cast<int>(_rowToReference.size())) continue;
    _references->GetItem(_rowToReference[static_cast<std::size_t>(*it)], &chosen);
  }
  if (!chosen) return;
  kovlib::ReleaseAndClear(_reference);
  // The pointer filled in by GetItem is kept without a further AddRef and is given back when
  // _reference is next released.
  _reference = chosen;
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor())
    if (KovCSO* cso = editor->GetCSO()) cso->Empty(1);
  _contextServices->HighlightObject(_reference, 0);
  Reposition();
  CreatePositionalLink();
  RefreshDisplay();
}
