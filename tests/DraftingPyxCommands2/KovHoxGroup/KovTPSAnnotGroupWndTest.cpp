// The group window on the annotated bracket: the placement against the reference's box by side,
// middle and offset (an offset in millimetres whatever unit is shown), the units, the link modes,
// the side flags, the reference list's rows, the detachment of a reference positioned on the moved
// annotation, and a box without size.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../KovHoxUtilities/OnAnnotationTestSupport.h"
#include "KovDlgCheckButton.h"
#include "KovDlgRadioButton.h"
#include "KovDlgSelectorList.h"
#include "KovDlgSpinner.h"
#include "KovGraphicElementIntersection.h"
#include "KovIAlias.h"
#include "KovITPSComponent.h"
#include "KovModelKeys.h"
#include "KovParmDictionary.h"
#include "KovPathElement.h"
#include "KovTPSAnnotGroupWnd.h"
#include "KovTPSKindIdentifiers.h"

namespace {

using creationtest::OnAnnotationTest;

// The window with its widgets in reach.
class Probe : public KovTPSAnnotGroupWnd {
 public:
  using KovTPSAnnotGroupWnd::_afterRadio;
  using KovTPSAnnotGroupWnd::_beforeRadio;
  using KovTPSAnnotGroupWnd::_list;
  using KovTPSAnnotGroupWnd::_lowerRadio;
  using KovTPSAnnotGroupWnd::_middleButton;
  using KovTPSAnnotGroupWnd::_upperRadio;
};

class GroupWindowTest : public OnAnnotationTest {
 protected:
  Probe* Window() {
    if (!_window) {
      _window = new Probe();
      _window->Build();
      _window->SetVisibility(KovDlgShow);
    }
    return _window;
  }
  void TearDown() override {
    if (_window) _window->RequestDelayedDestruction();
    _window = nullptr;
    OnAnnotationTest::TearDown();
  }
  KovITPS* Tps(const std::string& name) { return static_cast<KovITPS*>(Annotation(name)); }
  KovVar<KovIDrwAnnotationComponent> Component(const std::string& name) {
    return KovVar<KovIDrwAnnotationComponent>(
        static_cast<kovhost::ModelObject*>(Annotation(name)->Drafting()));
  }
  KovMathPoint2D Position(const std::string& name) {
    double x = 0.0, y = 0.0;
    Annotation(name)->Drafting()->Host_GetPosition(x, y);
    return KovMathPoint2D(x, y);
  }
  void Side(const char* side) {
    Probe* w = Window();
    KovDlgRadioButton* radio = std::string(side) == "upper"    ? w->_upperRadio
                               : std::string(side) == "after"  ? w->_afterRadio
                               : std::string(side) == "before" ? w->_beforeRadio
                                                               : w->_lowerRadio;
    radio->HostCheck();
    designer.run();
  }
  Probe* _window = nullptr;
};

// Roughness.1 (10 by 5) placed against Datum.1 (bottom-left corner at 60, 40).
TEST_F(GroupWindowTest, TheMovedBoxGoesToTheSideAskedFromTheMiddleOrNotAtTheOffset) {
  struct Row {
    const char* side;
    bool middle;
    double offsetMm;
    double x, y;
  } rows[] = {
      {"lower", false, 0.0, 60.0, 35.0},  {"lower", true, 0.0, 65.0, 35.0},
      {"upper", false, 0.0, 60.0, 45.0},  {"upper", true, 0.0, 65.0, 45.0},
      {"after", false, 0.0, 70.0, 40.0},  {"after", true, 0.0, 70.0, 40.0},
      {"before", false, 0.0, 50.0, 40.0}, {"lower", false, 2.0, 60.0, 33.0},
      {"upper", true, 2.0, 65.0, 47.0},   {"after", false, 2.0, 72.0, 40.0},
      {"before", false, 2.0, 48.0, 40.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.side) + (row.middle ? " middle " : " ") +
                 std::to_string(row.offsetMm));
    Side(row.side);
    Window()->_middleButton->HostSetState(row.middle ? KovDlgCheck : KovDlgUncheck);
    designer.run();
    Window()->GetOffsetSpinner()->SetValue(row.offsetMm / 1000.0, 0);
    ASSERT_EQ(Window()->ComputePosition(Component("Roughness.1").Get(), Component("Datum.1").Get()),
              S_OK);
    EXPECT_NEAR(Position("Roughness.1").GetX(), row.x, 1e-9);
    EXPECT_NEAR(Position("Roughness.1").GetY(), row.y, 1e-9);
  }
}

// A turned reference turns the moved annotation with it; the outward direction is the moved
// box's own.
TEST_F(GroupWindowTest, ATurnedReferenceTurnsTheMovedAnnotation) {
  Annotation("Datum.1")->Drafting()->Host_SetAngle(90.0);
  Window()->GetOffsetSpinner()->SetValue(0.002, 0);
  ASSERT_EQ(Window()->ComputePosition(Component("Roughness.1").Get(), Component("Datum.1").Get()),
            S_OK);
  double angle = 0.0;
  Annotation("Roughness.1")->Drafting()->Host_GetAngle(angle);
  EXPECT_DOUBLE_EQ(angle, 90.0);
  // Below a box turned a quarter: the moved top-left corner (at -5, 0 from its origin) on the
  // reference's bottom-left, then 2 further out along the moved box's top-to-bottom direction.
  EXPECT_NEAR(Position("Roughness.1").GetX(), 67.0, 1e-9);
  EXPECT_NEAR(Position("Roughness.1").GetY(), 40.0, 1e-9);
}

// The offset is a length: the spinner's metres in millimetres, whatever unit shows the number.
TEST_F(GroupWindowTest, TenInchesAreTwoHundredFiftyFourMillimetres) {
  kovhost::SetLengthUnitName("INCH");
  Probe* w = Window();
  KovDlgSpinner* spinner = w->GetOffsetSpinner();
  EXPECT_EQ(spinner->GetUnit(), 48);
  EXPECT_NEAR(spinner->GetMinimum(), -10000.0 / 39.370078740157, 1e-9);
  EXPECT_EQ(spinner->HostPerform("type", {"10"}), "");
  EXPECT_NEAR(spinner->GetValue(), 0.254, 1e-12);
  ASSERT_EQ(w->ComputePosition(Component("Roughness.1").Get(), Component("Datum.1").Get()), S_OK);
  EXPECT_NEAR(Position("Roughness.1").GetY(), 35.0 - 254.0, 1e-9);
}

TEST_F(GroupWindowTest, UnitsConvertBothWaysAndUnknownOnesGiveNothing) {
  struct Row {
    const char* name;
    int code;
    double factor;
  } rows[] = {{"METER", 43, 1.0},
              {"MM", 45, 1000.0},
              {"CM", 46, 100.0},
              {"KM", 47, 0.001},
              {"INCH", 48, 39.370078740157},
              {"FOOT", 49, 3.2808398950131},
              {"F_I_F64", 50, 3.2808398950131},
              {"F_I_F16", 51, 3.2808398950131},
              {"F_I_DEC", 52, 3.2808398950131}};
  KovDlgSpinner* spinner = Window()->GetOffsetSpinner();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(KovTPSAnnotGroupWnd::UnitCodeOfName(KovUnicodeString(row.name)), row.code);
    spinner->SetUnit(row.code);
    EXPECT_NEAR(Window()->ConvertToDisplayUnit(2.0), 2.0 * row.factor, 1e-9);
    EXPECT_NEAR(Window()->ConvertFromDisplayUnit(2.0 * row.factor), 2.0, 1e-12);
  }
  EXPECT_EQ(KovTPSAnnotGroupWnd::UnitCodeOfName(KovUnicodeString("FURLONG")), 45);
  spinner->SetUnit(44);
  EXPECT_EQ(Window()->ConvertToDisplayUnit(2.0), 0.0);
  EXPECT_EQ(Window()->ConvertFromDisplayUnit(2.0), 0.0);
}

// Switching a side on clears the other three flags; the one switched off says nothing.
TEST_F(GroupWindowTest, OneSideAtATime) {
  Probe* w = Window();
  EXPECT_TRUE(w->IsLower());
  Side("after");
  EXPECT_TRUE(w->IsAfter());
  EXPECT_FALSE(w->IsLower() || w->IsUpper() || w->IsBefore());
  Side("upper");
  EXPECT_TRUE(w->IsUpper());
  EXPECT_FALSE(w->IsLower() || w->IsAfter() || w->IsBefore());
}

// The link mode by the reference and the moved kind: a text-like annotation against a dimension
// 5, a tolerance against a dimension 5 when picked inside its box and 4 otherwise, 1 against
// anything else.
TEST_F(GroupWindowTest, TheLinkModeFollowsTheReferenceAndTheKind) {
  struct Row {
    const char* moved;
    const IID* kind;
    const char* reference;
    bool pickInside;
    int mode;
  } rows[] = {
      {"Roughness.1", &IID_KovITPSText, "Dimension.1", false, 5},
      {"Roughness.1", &IID_KovITPSNonSemanticGDT, "Dimension.1", true, 5},
      {"Roughness.1", &IID_KovITPSNonSemanticGDT, "Dimension.1", false, 4},
      {"Roughness.1", &IID_KovITPSRoughness, "Dimension.1", false, 4},
      {"Roughness.1", &IID_KovITPSText, "Datum.1", false, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.reference) + " " + std::to_string(row.mode));
    Annotation(row.moved)->SetKindIdentifiers(row.kind, nullptr);
    Probe* w = new Probe();
    w->Build();
    w->SetVisibility(KovDlgShow);
    w->SetAnnotation(Tps(row.moved));
    if (row.pickInside) {
      KovPathElement_var pick = kovhost::Designer::Path(InView(row.reference));
      KovVar<KovGraphicElementIntersection> hit;
      hit.Attach(new KovGraphicElementIntersection(KovMathPoint(50.0, 66.0, 0.0)));
      pick->AddChildElement(hit.Get());
      ASSERT_EQ(w->CheckPickInReferenceBox(Tps(row.reference), pick.Get()), S_OK);
    }
    const std::size_t mark = Journal().Mark();
    ASSERT_EQ(w->SetReference(Tps(row.reference)), S_OK);
    const std::string expected = "*CreateAssociativePosition(" + std::string(row.moved) + ", " +
                                 std::to_string(row.mode) + ", 1, 0, " + row.reference + ",*";
    EXPECT_TRUE(Journal().HasSubsequence({expected}, {"CreateAssociativePosition"}))
        << ::testing::PrintToString(Journal().LinesSince(mark, {"CreateAssociativePosition"}));
    w->RequestDelayedDestruction();
    designer.run();
  }
}

// SetReference's steps in their order: the selection emptied and the reference highlighted;
// the middle switched off; then the list filled, the moved annotation's leaders unlinked, the
// moved annotation turned and placed, given the reference's depth, the reference's ancestry
// walked, the link made and both annotations redrawn. Each step shows by its first host call.
TEST_F(GroupWindowTest, SetReferenceTakesItsStepsInOrder) {
  const std::vector<std::string> markers = {
      "KovCSO::Empty",
      "KovITPSContextServices::HighlightObject",
      "KovDlgCheckButton::SetState",
      "KovDlgSelectorList::SetLine",
      "KovITPSPositionLinkServices::GetLinkedAnnotations",
      "KovIDrwAnnotationComponent::SetAngle",
      "KovIDrwAnnotationComponent::Translate",
      "KovIPyxDrawable::SetZ",
      "KovITPSAssociativeVisu::GetFather",
      "KovITPSPositionLinkServices::CreateAssociativePosition",
      "KovIDrwProperties::UpdateProperties",
  };
  Probe* w = Window();
  w->SetAnnotation(Tps("Roughness.1"));
  const std::size_t mark = Journal().Mark();
  ASSERT_EQ(w->SetReference(Tps("Datum.1")), S_OK);
  std::vector<std::string> firsts;
  const auto& entries = Journal().Entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const std::string call = entries[i].iface + "::" + entries[i].op;
    if (std::find(markers.begin(), markers.end(), call) != markers.end() &&
        std::find(firsts.begin(), firsts.end(), call) == firsts.end())
      firsts.push_back(call);
  }
  EXPECT_EQ(firsts, markers);
}

// The reference list maps its rows to the references: one without alias has no row and shifts
// none; choosing a row places the moved annotation against that reference again.
TEST_F(GroupWindowTest, TheReferenceListKeepsARowToReferenceMap) {
  Probe* w = Window();
  Script().RemoveInterface(Annotation("Datum Target.1"), IID_KovIAlias);
  w->SetAnnotation(Tps("Roughness.1"));
  ASSERT_EQ(w->SetReference(Tps("Datum Target.1")), S_OK);
  ASSERT_EQ(w->SetReference(Tps("Datum.1")), S_OK);
  ASSERT_EQ(w->SetReference(Tps("Text.1")), S_OK);
  ASSERT_EQ(w->_list->GetLineCount(), 2);
  KovUnicodeString line;
  w->_list->GetLine(line, 0);
  EXPECT_STREQ(line.ConvertToChar(), "Datum.1");
  const int first = 0;
  w->_list->SetSelect(&first, 1, 1);
  designer.run();
  EXPECT_EQ(
      static_cast<KovBaseUnknown*>(w->GetReference()),
      static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(Annotation("Datum.1"))));
  EXPECT_EQ(Annotation("Roughness.1")->Text(kovhost::keys::PositionedOn), "Datum.1");
  EXPECT_NEAR(Position("Roughness.1").GetY(), 35.0, 1e-9);
}

// A reference positioned, through a chain, on the moved annotation is detached first (its link to
// its father cut); a reference that is not is left alone.
TEST_F(GroupWindowTest, AReferenceOnTheMovedAnnotationIsDetached) {
  using Kind = kovhost::Annotation::LinkKind;
  // Datum.1 -> Datum Target.1 -> Roughness.1: Roughness.1 is the ancestor of Datum.1.
  Annotation("Datum.1")->SetLink(Kind::Position, Annotation("Datum Target.1"));
  Annotation("Datum Target.1")->SetLink(Kind::Position, Annotation("Roughness.1"));
  Probe* w = Window();
  w->SetAnnotation(Tps("Roughness.1"));
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(w->UpdateReferenceLeaders(Tps("Datum.1")), S_OK);
  EXPECT_EQ(Journal().LinesSince(mark, {"DetachAnnotation", "ResetAnnotation"}).size(), 2u);
  // Detached, the reference follows no annotation any more: the chain is cut at it.
  EXPECT_EQ(Annotation("Datum.1")->LinkTarget(Kind::Position), nullptr);
  EXPECT_FALSE(Annotation("Datum.1")->Has(kovhost::keys::PositionedOn));
  EXPECT_EQ(Annotation("Datum Target.1")->Text(kovhost::keys::PositionedOn), "Roughness.1");
  mark = Journal().Mark();
  EXPECT_EQ(w->UpdateReferenceLeaders(Tps("Text.1")), S_FALSE);
  EXPECT_TRUE(Journal().LinesSince(mark, {"DetachAnnotation"}).empty());
  // A cycle of fathers stops the walk: refused as an ancestor, logged.
  Annotation("Datum.1")->SetLink(Kind::Position, Annotation("Datum Target.1"));
  Annotation("Roughness.1")->SetLink(Kind::Position, Annotation("Datum.1"));
  w->SetAnnotation(Tps("Text.1"));
  EXPECT_EQ(w->UpdateReferenceLeaders(Tps("Datum.1")), S_OK);
  EXPECT_FALSE(Logged("error").empty());
}

// A box without size has no side to move away from: no offset move, no NaN, logged.
TEST_F(GroupWindowTest, AZeroSizeBoxGetsNoOffsetMove) {
  kovhost::DraftingAnnotation* moved = Annotation("Roughness.1")->Drafting();
  moved->SetProperty(kovhost::keys::Width, 0.0);
  moved->SetProperty(kovhost::keys::Height, 0.0);
  Window()->GetOffsetSpinner()->SetValue(0.002, 0);
  ASSERT_EQ(Window()->ComputePosition(Component("Roughness.1").Get(), Component("Datum.1").Get()),
            S_OK);
  EXPECT_NEAR(Position("Roughness.1").GetX(), 60.0, 1e-9);
  EXPECT_NEAR(Position("Roughness.1").GetY(), 40.0, 1e-9);
  EXPECT_FALSE(Logged("error").empty());
}

}  // namespace
