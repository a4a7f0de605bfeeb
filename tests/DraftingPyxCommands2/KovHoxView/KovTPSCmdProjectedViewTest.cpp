// Projected views: the front views that may be picked, each projection as a step with its button,
// undo and redo of a projection, what OK hands on, the ends that undo them all, a mother view with
// no set, and the panel's notification class.
#include <gtest/gtest.h>

#include "KovDescribeMath.h"
#include "KovDlgDialog.h"
#include "KovJournal.h"
#include "KovModelDump.h"
#include "KovPart.h"
#include "KovTPSCmdProjectedView.h"
#include "ViewTestSupport.h"

namespace {

// Runs the projected-view command from the pick of a mother view, through clicks in its panel, to
// one of its ends. Open() must come before Press(), since the panel appears only once a front view
// has been picked. The panel is judged by searching its text dump, the result by the new views,
// the model dump and the call journal. While the command runs each click is an undo step of its
// own, and undo brings the button, the OK state and the count of created views back along with the
// model.
class ProjectionTest : public viewtest::ViewTest {
 protected:
  static constexpr const char* kFront = "Bracket/Annotation Set.1/Front View.1";
  // The result of the pick is not looked at. A non-null return only says that the command is
  // active, not that the panel opened: a command whose pick was refused keeps waiting and is
  // returned as well.
  KovTPSCmdProjectedView* Open() {
    designer.start("KovTPSCmdProjectedView");
    designer.pick(kFront);
    return dynamic_cast<KovTPSCmdProjectedView*>(designer.activeCommand());
  }
  // Returns what the UI driver answers; an empty text stands for a click that was carried out.
  static std::string Press(const char* button) {
    return kovhost::PerformUi(std::string("ProjectedViewPanel/") + button, "click", {});
  }
  // The panel as `dump ui` shows it, or "" when it is not open.
  static std::string Panel() {
    std::string out;
    // A window counts only while it is shown, so a panel that still exists but is hidden reads as
    // not open.
    for (KovDlgDialog* window : kovhost::ClassicWindows())
      if (window->IsShown() && window->GetName() == KovString("ProjectedViewPanel"))
        window->HostDump(out, 0);
    return out;
  }
  // Also false when the panel is closed, because the search then runs over an empty text.
  // Expecting false therefore says something only while the panel is open.
  static bool Disabled(const char* button) {
    return Panel().find(std::string("button \"") + button + "\" disabled") != std::string::npos;
  }
  // As with Disabled(), a closed panel gives false too.
  static bool OkOn() { return Panel().find(" ok on ") != std::string::npos; }
  // Keeps the order of NewViews(), which the cases rely on when they compare whole lists, such as
  // Left View.1 before Rear View.1.
  std::vector<std::string> ViewNames() {
    std::vector<std::string> names;
    for (kovhost::View* v : NewViews()) names.push_back(v->Name());
    return names;
  }
};

struct MotherCase {
  const char* name;
  int type;
  bool accepted;
};

class MotherTest : public ProjectionTest, public ::testing::WithParamInterface<MotherCase> {};

// The candidates differ only in their type, so the type alone decides. An accepted pick opens the
// panel at once, with no step in between.
TEST_P(MotherTest, OnlyAFrontViewIsAMotherView) {
  kovhost::AddNew<kovhost::View>(Set(), "Candidate", KovMathPlane(), GetParam().type);
  designer.start("KovTPSCmdProjectedView");
  EXPECT_EQ(designer.pick("Bracket/Annotation Set.1/Candidate"), GetParam().accepted);
  EXPECT_EQ(Panel().empty(), !GetParam().accepted);
  // The command is still active in both outcomes: with its panel open, or waiting for another
  // pick.
  designer.cancel();
}

INSTANTIATE_TEST_SUITE_P(Types, MotherTest,
                         ::testing::Values(MotherCase{"Front", 1, true},
                                           MotherCase{"Section", 9, false},
                                           MotherCase{"SectionCut", 10, false},
                                           MotherCase{"Top", 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The code is checked twice: as the argument of the creation call and as the type read back from
// the new view.
struct CodeCase {
  const char* button;
  int code;
  const char* name;
  const char* normal;
};

class CodeTest : public ProjectionTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeTest, EachButtonMakesItsProjectionTheActiveView) {
  const CodeCase& c = GetParam();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Press(c.button), "");
  // For TopView the pattern reads "CreateProjectedView(Front View.1, 4, *, Annotation Set.1, 0)"
  // after the interface name; the star leaves the third argument open.
  EXPECT_EQ(Journal().Count("KovITPSViewModelServices::CreateProjectedView(Front View.1, " +
                            std::to_string(c.code) + ", *, Annotation Set.1, 0)"),
            1);
  // Has to be an ASSERT, since the next line takes element 0 and would read past the end of an
  // empty list.
  ASSERT_EQ(ViewNames(), std::vector<std::string>{c.name});
  kovhost::View* made = NewViews()[0];
  EXPECT_EQ(made->GetViewType(), c.code);
  EXPECT_EQ(KovDescribeValue(static_cast<const KovMathVector&>(made->GetPlane().GetNormal())),
            c.normal);
  EXPECT_EQ(Set()->GetActiveView(), made);
  EXPECT_TRUE(Disabled(c.button));
  EXPECT_TRUE(OkOn());
  // The new view shown, the former active view refreshed, the host told.
  std::string why;
  // The former active view is asked for before the new one is set, as it could not be found
  // afterwards; here it is Front View.1, which is refreshed last, before the host is told.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovITPSViewList::Add(0, *)", "Annotation Set.1: KovIPyxSet::GetActiveView(&Front View.1)",
       "Annotation Set.1: KovIPyxSet::SetActiveView(*)", "*: KovITPSVisuUpdate::Redraw()",
       "*: KovITPSVisuUpdate::Invalidate(0, 0)", "Front View.1: KovITPSVisuUpdate::RefreshVisu(0)",
       "Front View.1: KovITPSVisuUpdate::Update()",
       "KovTzvActivateAndDisplayToolbox::ViewActivated()"},
      {}, &why))
      << why;
  designer.cancel();
}

// Top and bottom have opposite normals, and so have left and right, so a mix-up of codes 4 and 5
// or of 2 and 3 would show in the plane as well as in the name.
INSTANTIATE_TEST_SUITE_P(
    Buttons, CodeTest,
    ::testing::Values(CodeCase{"TopView", 4, "Top View.1", "(0.0000, 1.0000, 0.0000)"},
                      CodeCase{"LeftView", 2, "Left View.1", "(-1.0000, 0.0000, 0.0000)"},
                      CodeCase{"RearView", 6, "Rear View.1", "(0.0000, 0.0000, -1.0000)"},
                      CodeCase{"RightView", 3, "Right View.1", "(1.0000, 0.0000, 0.0000)"},
                      CodeCase{"BottomView", 5, "Bottom View.1", "(0.0000, -1.0000, 0.0000)"}),
    [](const auto& info) { return std::string(info.param.button); });

// The count goes 2, 1, 2, 1, 0 through the undo and redo calls, and the buttons have to follow it
// at each stop that is checked.
TEST_F(ProjectionTest, UndoGivesTheLastButtonBackAndRedoTakesItAgain) {
  KovTPSCmdProjectedView* command = Open();
  ASSERT_NE(command, nullptr);
  Press("TopView");
  Press("RightView");
  ASSERT_TRUE(designer.undo());
  EXPECT_TRUE(Disabled("TopView"));
  EXPECT_FALSE(Disabled("RightView"));
  EXPECT_TRUE(OkOn());
  EXPECT_EQ(ViewNames(), std::vector<std::string>{"Top View.1"});
  EXPECT_EQ(command->CreatedViewCount(), 1);
  ASSERT_TRUE(designer.redo());
  EXPECT_TRUE(Disabled("RightView"));
  EXPECT_EQ(command->CreatedViewCount(), 2);
  // Every projection undone: OK is off again.
  ASSERT_TRUE(designer.undo());
  // Two undos for two clicks: the redo above put RightView back, so the first takes it away again
  // and the second takes TopView.
  ASSERT_TRUE(designer.undo());
  EXPECT_FALSE(OkOn());
  EXPECT_FALSE(Disabled("TopView"));
  EXPECT_EQ(command->CreatedViewCount(), 0);
  EXPECT_TRUE(NewViews().empty());
  designer.cancel();
}

// OK hands on the first view the run made that still exists, not one undo took away.
TEST_F(ProjectionTest, OkHandsOnTheFirstViewThatStillExists) {
  ASSERT_NE(Open(), nullptr);
  Press("TopView");
  designer.undo();
  Press("LeftView");
  Press("RearView");
  // OK also folds the clicks that still stand into one step; before it, each undo took away a
  // single projection.
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(ViewNames(), (std::vector<std::string>{"Left View.1", "Rear View.1"}));
  // One call in total, and the next check shows that it names Left View.1; Rear View.1 is
  // therefore not handed on although it exists too.
  EXPECT_EQ(Journal().Count("KovTPSUIResourcesServices::UpdateManagement(*)"), 1);
  EXPECT_EQ(
      Journal().Count("KovTPSUIResourcesServices::UpdateManagement(ptr, Left View.1, Annotation "
                      "Set.1)"),
      1);
  // One step: undo takes both views away.
  designer.undo();
  EXPECT_TRUE(NewViews().empty());
}

TEST_F(ProjectionTest, AFailedProjectionLeavesItsButtonDisabled) {
  // Only the first creation fails, so the LeftView click further down gets the real answer again.
  Script().Answer("KovITPSViewModelServices::CreateProjectedView").Status(E_FAIL).Times(1);
  KovTPSCmdProjectedView* command = Open();
  ASSERT_NE(command, nullptr);
  Press("TopView");
  EXPECT_TRUE(NewViews().empty());
  EXPECT_TRUE(Disabled("TopView"));
  EXPECT_EQ(command->CreatedViewCount(), 0);
  // A failed creation stops before the activation, so the active view stays as it was.
  EXPECT_EQ(Journal().Count("*SetActiveView*"), 0);
  // Its undo gives the button back and takes no other view away.
  Press("LeftView");
  // The failed click is an undo step too: the first undo belongs to LeftView, the second to
  // TopView, which has no view to remove but must enable its button.
  designer.undo();
  designer.undo();
  EXPECT_FALSE(Disabled("TopView"));
  EXPECT_TRUE(NewViews().empty());
  designer.cancel();
}

struct CloseCase {
  const char* name;
  const char* how;  // a panel button, or "designer" for the designer's cancel
};

class CloseTest : public ProjectionTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, AnEndOtherThanOkUndoesEveryProjection) {
  // Taken before the command starts, so the comparison also covers whatever the pick of the mother
  // view may change.
  const std::string before = Dump();
  ASSERT_NE(Open(), nullptr);
  // Two projections are needed: an end that undid only the latest step would leave Top View.1 in
  // the dump.
  Press("TopView");
  Press("BottomView");
  if (std::string(GetParam().how) == "designer") {
    EXPECT_TRUE(designer.cancel());
  } else {
    EXPECT_EQ(kovhost::PerformPanel(GetParam().how), "");
  }
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Dump(), before);
  EXPECT_TRUE(Panel().empty());
  EXPECT_EQ(Journal().Count("*UpdateManagement*"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, CloseTest,
                         ::testing::Values(CloseCase{"Cancel", "cancel"},
                                           CloseCase{"CloseBox", "close"},
                                           CloseCase{"DesignerCancel", "designer"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Kept as it stands: no panel, a logged check, and the command waits to be cancelled.
TEST_F(ProjectionTest, AMotherViewWithoutSetOpensNoPanel) {
  // Placed directly under the part instead of in an annotation set, which is what leaves it
  // without a set.
  kovhost::AddNew<kovhost::View>(Find("Bracket"), "Loose View", KovMathPlane(),
                                 kovhost::View::Front);
  designer.start("KovTPSCmdProjectedView");
  // The filter accepts it because it is a front view; the missing set is noticed only after the
  // pick, when the panel would open.
  EXPECT_TRUE(designer.pick("Bracket/Loose View"));
  EXPECT_TRUE(Panel().empty());
  EXPECT_NE(designer.activeCommand(), nullptr);
  EXPECT_EQ(Logged("error").size(), 1u);
  EXPECT_TRUE(designer.cancel());
  EXPECT_EQ(designer.activeCommand(), nullptr);
}

TEST_F(ProjectionTest, TheNotificationClassIsBuiltOnceWithItsCode) {
  KovMetaClass* meta = KovTPSNotifProjectedView::MetaObject();
  // The same pointer on a second call shows that the class description is shared and not built
  // anew.
  EXPECT_EQ(meta, KovTPSNotifProjectedView::MetaObject());
  EXPECT_STREQ(meta->GetClassName(), "KovTPSNotifProjectedView");
  EXPECT_EQ(meta->GetKind(), 1);
  EXPECT_EQ(meta->GetBaseMetaObject(), KovNotification::MetaObject());
  EXPECT_STREQ(meta->GetLateType(), "KovNull");
  EXPECT_STREQ(meta->GetModule(), "DraftingPyxCommands2");
  KovVar<KovTPSNotifProjectedView> notification;
  notification.Attach(new KovTPSNotifProjectedView());
  // A fresh notification carries 0, which is none of the codes 2 to 6 that the buttons use.
  EXPECT_EQ(notification->GetProjectionCode(), 0);
  notification->SetProjectionCode(6);
  EXPECT_EQ(notification->GetProjectionCode(), 6);
  EXPECT_STREQ(notification->IsA(), "KovTPSNotifProjectedView");
  EXPECT_TRUE(notification->IsAKindOf("KovNotification"));
}

}  // namespace
