// The unified view creation: the saved "ViewType" choosing the checked toggle, the toggles as a
// radio group, the nested associativity command's mode and name, what OK and the nested cancel
// save, and a view that could not be made.
#include <gtest/gtest.h>

#include <cstdint>

#include "KovDlgDialog.h"
#include "KovJournal.h"
#include "KovModelDump.h"
#include "KovSettingRepository.h"
#include "KovSktCheckAgent.h"
#include "KovTPSProjectionViewCreation.h"
#include "KovTPSViewAssocCmd.h"
#include "ViewTestSupport.h"

namespace {

using Creation = KovTPSProjectionViewCreation;

class UnifiedTest : public viewtest::ViewTest {
 protected:
  Creation* Start(int saved) {
    kovhost::SetSavedPreference("KovPyxSession", "ViewType", saved);
    designer.start("KovTPSProjectionViewCreation");
    return dynamic_cast<Creation*>(designer.activeCommand());
  }
  // The toggles that are on, as "F S C A" letters ('-' for off), in the radio order.
  static std::string Toggles(Creation* command) {
    std::string out;
    const char letters[] = "FSCA";
    for (int i = 0; i < Creation::ToggleCount; ++i) {
      KovSktCheckAgent* toggle = command->GetToggle(static_cast<Creation::Toggle>(i));
      out += toggle && toggle->GetState() ? letters[i] : '-';
    }
    return out;
  }
  static double Saved() {
    double value = -1;
    return kovhost::SavedPreference("KovPyxSession", "ViewType", &value) ? value : -1;
  }
  bool PanelOpen() { return kovhost::DumpUi().find("\"ChangeViewSupport\"") != std::string::npos; }
};

struct SavedCase {
  const char* name;
  int saved;
  const char* toggles;  // on after the start
  const char* state;
  int stored;  // the type of the view a pick makes, 0: none
};

class SavedTypeTest : public UnifiedTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedTypeTest, TheSavedTypeChoosesTheCheckedToggleAndTheView) {
  const SavedCase& c = GetParam();
  Creation* command = Start(c.saved);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(Toggles(command), c.toggles);
  ASSERT_NE(command->GetCurrentState(), nullptr);
  EXPECT_EQ(std::string(command->GetCurrentState()->GetName().CastToCharPtr()), c.state);
  if (c.stored != 16) designer.pick("Bracket/Face.Top");
  EXPECT_EQ(PanelOpen(), c.stored != 0);
  EXPECT_EQ(NewViews().size(), c.stored ? 1u : 0u);
  if (c.stored) {
    EXPECT_EQ(NewViews()[0]->GetViewType(), c.stored);
  }
  EXPECT_TRUE(Logged("error").empty());
  designer.cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Saved, SavedTypeTest,
    ::testing::Values(SavedCase{"Front", 1, "F---", "SelectGeometryView", 1},
                      SavedCase{"Section", 2, "-S--", "SelectGeometryView", 9},
                      SavedCase{"Cut", 3, "--C-", "SelectGeometryView", 10},
                      // The viewpoint is taken at once: the view is made, the nested panel open.
                      SavedCase{"Axonometric", 4, "---A", "EditionState", 16},
                      SavedCase{"None", 0, "----", "SelectGeometryView", 0},
                      SavedCase{"Beyond", 7, "----", "SelectGeometryView", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnifiedTest, WithNoTypeSavedAPickMakesNothingUntilATypeIsChecked) {
  Creation* command = Start(7);
  ASSERT_NE(command, nullptr);
  EXPECT_FALSE(designer.pick("Bracket/Face.Top"));
  EXPECT_TRUE(NewViews().empty());
  EXPECT_FALSE(PanelOpen());
  ASSERT_TRUE(designer.toggle("SectionCut"));
  EXPECT_EQ(Toggles(command), "--C-");
  EXPECT_EQ(command->GetViewTypePreference(), 3);
  designer.pick("Bracket/Face.Top");
  ASSERT_EQ(NewViews().size(), 1u);
  EXPECT_EQ(NewViews()[0]->GetViewType(), 10);
  designer.cancel();
}

struct RadioCase {
  const char* name;
  int saved;
  const char* clicked;
  const char* toggles;
  int preference;
  const char* state;
  bool makesView;  // a choice of the viewpoint makes its view at once
};

class RadioTest : public UnifiedTest, public ::testing::WithParamInterface<RadioCase> {};

TEST_P(RadioTest, TheTogglesActAsARadioGroup) {
  const RadioCase& c = GetParam();
  Creation* command = Start(c.saved);
  ASSERT_NE(command, nullptr);
  const std::string before = Dump();
  ASSERT_TRUE(designer.toggle(c.clicked));
  EXPECT_EQ(Toggles(command), c.toggles);
  EXPECT_EQ(command->GetViewTypePreference(), c.preference);
  EXPECT_EQ(std::string(command->GetCurrentState()->GetName().CastToCharPtr()), c.state);
  // A choice saves nothing, and changes no model unless it takes the viewpoint.
  EXPECT_EQ(Dump() != before, c.makesView);
  EXPECT_EQ(Saved(), c.saved);
  designer.cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, RadioTest,
    ::testing::Values(
        RadioCase{"CutWhileFront", 1, "SectionCut", "--C-", 3, "SelectGeometryView", false},
        RadioCase{"FrontWhileSection", 2, "FrontView", "F---", 1, "SelectGeometryView", false},
        // Unchecking the chosen type checks it again and changes nothing else.
        RadioCase{"UncheckSection", 2, "SectionView", "-S--", 2, "SelectGeometryView", false},
        RadioCase{"UncheckCut", 3, "SectionCut", "--C-", 3, "SelectGeometryView", false},
        RadioCase{"CheckedWithNoneChosen", 0, "SectionView", "-S--", 2, "SelectGeometryView",
                  false},
        RadioCase{"AxonometricWhileFront", 1, "AxonometricView", "---A", 4, "EditionState", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct NestedCase {
  const char* name;
  int saved;
  const char* pick;  // null: the viewpoint
  int mode;
  const char* viewName;
};

class NestedTest : public UnifiedTest, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(NestedTest, TheNestedCommandGetsTheModeAndTheNameOfThePick) {
  const NestedCase& c = GetParam();
  Creation* command = Start(c.saved);
  ASSERT_NE(command, nullptr);
  if (c.pick) designer.pick(c.pick);
  KovTPSViewAssocCmd* nested = command->GetAssociativityCommand();
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->GetMode(), c.mode);
  EXPECT_STREQ(nested->GetName().ConvertToChar(), c.viewName);
  EXPECT_EQ(nested->GetFather(), command);
  EXPECT_EQ(nested->GetBehavior(), 0x8000000000ull);
  // The view it works on is the new view, which the command highlighted.
  ASSERT_EQ(NewViews().size(), 1u);
  EXPECT_EQ(nested->GetView(),
            static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(NewViews()[0])));
  designer.cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, NestedTest,
    ::testing::Values(NestedCase{"Face", 2, "Bracket/Face.Top", 9, "TTRS:Face.Top"},
                      NestedCase{"SketchLine", 1, "Bracket/Sketch.1/Line.1", 9, "TTRS:Line.1"},
                      NestedCase{"Viewpoint", 4, nullptr, 25, "Viewpoint"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SaveCase {
  const char* name;
  int saved;
  const char* kind;  // the kind chosen in the nested panel, null: none
  double written;
};

class SaveTest : public UnifiedTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, OkSavesTheTypeOfTheResultingView) {
  const SaveCase& c = GetParam();
  Creation* command = Start(c.saved);
  ASSERT_NE(command, nullptr);
  // The nested command starts in its support pick (mode 9): the face again as the support.
  if (c.saved != 4) {
    designer.pick("Bracket/Face.Top");
    designer.pick("Bracket/Face.Top");
  }
  if (c.kind) {
    EXPECT_EQ(kovhost::PerformUi("ChangeViewSupport/ViewKind", "select", {c.kind}), "");
  }
  // A recreation of the view writes and saves its kind already; OK saves once more.
  const int saves = kovhost::PreferenceSaveCount("KovPyxSession");
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Saved(), c.written);
  EXPECT_EQ(NewViews().size(), 1u);
  EXPECT_EQ(kovhost::PreferenceSaveCount("KovPyxSession"), saves + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SaveTest,
    ::testing::Values(SaveCase{"AsChosen", 2, nullptr, 2},
                      SaveCase{"SectionTurnedFront", 2, "0", 1},
                      SaveCase{"FrontTurnedCut", 1, "2", 3},
                      // An axonometric choice is saved as it is, whatever the view became.
                      SaveCase{"AxonometricTurnedFront", 4, "0", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnifiedTest, TheNestedCancelUndoesTheViewAndSavesNothing) {
  Start(2);
  const std::string before = Dump();
  designer.pick("Bracket/Face.Top");
  ASSERT_EQ(NewViews().size(), 1u);
  EXPECT_EQ(kovhost::PerformPanel("cancel"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Journal().Count("*WritePreference*"), 0);
  EXPECT_EQ(kovhost::PreferenceSaveCount("KovPyxSession"), 0);
  EXPECT_EQ(Saved(), 2);
}

TEST_F(UnifiedTest, TheToggleSetIsFilledInTheRadioOrder) {
  Start(1);
  std::string why;
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovSO::Empty(0)", "KovSO::AddElement(KovSktCheckAgent#1, 1)",
       "KovSO::AddElement(KovSktCheckAgent#2, 1)", "KovSO::AddElement(KovSktCheckAgent#3, 1)",
       "KovSO::AddElement(KovSktCheckAgent#4, 1)"},
      {"KovSO"}, &why))
      << why;
  KovSO* sdo = KovFrmEditor::GetCurrentEditor()->GetSDO();
  ASSERT_EQ(sdo->GetSize(), 4);
  const char* names[] = {"FrontView", "SectionView", "SectionCut", "AxonometricView"};
  for (int i = 0; i < 4; ++i) {
    auto* toggle = dynamic_cast<KovSktCheckAgent*>((*sdo)[i]);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->GetName(), KovString(names[i]));
  }
  designer.cancel();
}

// A view the host could not make: no nested command works on whatever the host has; the command
// ends with everything undone and says so.
TEST_F(UnifiedTest, WithoutANewViewTheCommandEndsUndoneWithoutNestedCommand) {
  Script().Answer("KovZuhViewCreationToolbox::CreateView").Status(E_FAIL);
  Creation* command = Start(2);
  ASSERT_NE(command, nullptr);
  KovVar<Creation> held(command);
  const std::string before = Dump();
  designer.pick("Bracket/Face.Top");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(command->GetAssociativityCommand(), nullptr);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Journal().Count("*WritePreference*"), 0);
  EXPECT_FALSE(Logged("error").empty());
}

TEST_F(UnifiedTest, ItsResourcesAreItsOwnThenTheCreationBase) {
  Creation* command = Start(1);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetResourceClass(0), KovString("KovTPSProjectionViewCreation"));
  EXPECT_EQ(command->GetResourceClass(1), KovString("KovTPSCmdCreationBase"));
  EXPECT_EQ(command->GetResourceClass(2), KovString("HostResourceClass0"));
  EXPECT_TRUE(command->IsAKindOf("KovTPSCmdCreationBase"));
  EXPECT_FALSE(command->IsAKindOf("KovTPSCmdCreateView"));
  designer.cancel();
}

}  // namespace
