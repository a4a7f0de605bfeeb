// What the datum feature and datum target commands share: the window each opens (its name and
// build mode by command, environment and utilisation mode), the creation without a current
// window, the texts a designer may type, and the end of their windows and agents.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DatumCommandsTestSupport.h"
#include "KovDrwDatumTargetDlg.h"
#include "KovTextDialogWindow.h"

namespace {

using datumtest::DatumCommandsTest;

// How the command comes by its annotation. Pick and EmptySpace run the creation form on the
// "default" fixture; Edit opens an annotation that already exists, so it needs the "annotated"
// one.
enum class How { Pick, EmptySpace, Edit };

// One row of the table: the first fields choose the run, the last three hold what it must give. In
// the table the utilisation mode follows the gesture alone (0 picked, 3 in space, 1 edited), while
// the window's name and build mode also depend on the kind and the environment.
struct PanelRow {
  const char* name;
  datumtest::Kind kind;
  bool env;  // "TPSDatumAndTarget" present
  How how;
  int modeUtilisation;
  const char* window;
  // Datum rows use 0 or 1 and target rows 4 or 5; the higher of each pair goes with the name
  // "ModifyText", which an edit or the environment variable brings.
  int buildMode;
};

// WithParamInterface adds the row to a fixture that is already a test class. The base's TearDown
// cancels a command still active, so a row stopped by a failed ASSERT does not leave one running.
class PanelTest : public DatumCommandsTest, public ::testing::WithParamInterface<PanelRow> {};

TEST_P(PanelTest, TheWindowIsNamedAndBuiltByCommandEnvironmentAndMode) {
  const PanelRow& row = GetParam();
  ASSERT_TRUE(Load(row.how == How::Edit ? "annotated" : "default"));
  // Set before the command is constructed, so it holds for the constructor as well as for the
  // later opening of the window.
  if (row.env) Script().SetEnv("TPSDatumAndTarget");
  const std::string before = Dump();
  // Marked before the command exists, so the SetSelection lines counted below are those of this
  // run, start and gesture included.
  const std::size_t mark = Journal().Mark();
  KovTPSCmdCreationBase* command = nullptr;
  if (row.how == How::Edit) {
    command = Edit(row.kind, row.kind == datumtest::Kind::Datum
                                 ? "Bracket/Annotation Set.1/Front View.1/Datum.1"
                                 : "Bracket/Annotation Set.1/Front View.1/Datum Target.1");
  } else {
    command = Start(row.kind);
    if (row.how == How::Pick)
      ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
    else
      ASSERT_TRUE(designer.clickEmpty(KovMathPoint(10, 10, 100), KovMathVector(0, 0, -1)));
  }
  // The member is open through the probes alone, hence the casts from the base pointer. No row
  // expects -1, so a command that is neither probe fails the comparison.
  int mode = -1;
  if (auto* datum = dynamic_cast<datumtest::DatumProbe*>(command)) mode = datum->_modeUtilisation;
  if (auto* target = dynamic_cast<datumtest::TargetProbe*>(command))
    mode = target->_modeUtilisation;
  EXPECT_EQ(mode, row.modeUtilisation);

  // True just for a datum being created; targets and edited annotations must open without any
  // SetSelection call.
  const bool selectedLabel = row.kind == datumtest::Kind::Datum && row.how != How::Edit;
  kovhost::BoundTextWindow* window = Window();
  // Window() gives null for several shown windows as well as for none, so this also establishes
  // that exactly one is open before it is dereferenced.
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(window->GetName().CastToCharPtr(), row.window);
  EXPECT_EQ(window->GetBuildMode(), row.buildMode);
  EXPECT_EQ(window->GetFather(), command);
  if (row.kind == datumtest::Kind::Datum)
    EXPECT_NE(dynamic_cast<KovTextDialogWindow*>(window), nullptr);
  else
    EXPECT_NE(dynamic_cast<KovDrwDatumTargetDlg*>(window), nullptr);
  // The class name goes into the patterns below. For DatumPicked the first one reads
  // *KovTextDialogWindow::KovTextDialogWindow(KovFrmWindow#*, "DatumFeatureCreation").
  const std::string cls =
      row.kind == datumtest::Kind::Datum ? "KovTextDialogWindow" : "KovDrwDatumTargetDlg";
  // The order matters here, not just the calls: the window is constructed, built, given its
  // father, made visible and filled with text, and after that the OK, cancel and close
  // notifications are registered.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"*" + cls + "::" + cls + "(KovFrmWindow#*, \"" + row.window + "\")",
       "*" + cls + "::Build(" + std::to_string(row.buildMode) + ")",
       std::string(row.window) + ": KovCommand::SetFather(*",
       std::string(row.window) + ": KovDialog::SetVisibility(2)", "*" + cls + "::SetText(*",
       "*AddAnalyseNotificationCB(" + std::string(row.window) + ", \"KovDlgDiaOKNotification\"*",
       "*AddAnalyseNotificationCB(" + std::string(row.window) +
           ", \"KovDlgDiaCANCELNotification\"*",
       "*AddAnalyseNotificationCB(" + std::string(row.window) +
           ", \"KovDlgWindCloseNotification\"*"},
      {cls, "SetFather", "SetVisibility", "AddAnalyseNotificationCB"}));
  EXPECT_EQ(Journal().LinesSince(mark, {"SetSelection"}).size(), selectedLabel ? 1u : 0u);
  // A new datum's label is selected whole; an edited one's is shown as it is.
  ASSERT_NE(window->GetEditor(), nullptr);
  const std::string editor = window->GetEditor()->HostState();
  const bool selected = selectedLabel;
  // The "A" must show in every case but an edited target. For TargetEdited both sides of the ||
  // are false, so finding the text there would fail the row.
  EXPECT_EQ(editor.find("text \"A\"") != std::string::npos,
            row.how != How::Edit || row.kind == datumtest::Kind::Datum)
      << editor;
  // The range 0-1 covers the whole of the one-character label "A".
  EXPECT_EQ(editor.find("selected 0-1") != std::string::npos, selected) << editor;
  EXPECT_EQ(Close("cancel"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  // Cancelling must undo the annotation a creation row has made, and must leave an edited one as
  // it was.
  EXPECT_EQ(Dump(), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, PanelTest,
    ::testing::Values(
        PanelRow{"DatumPicked",          datumtest::Kind::Datum,  false, How::Pick,       0, "DatumFeatureCreation", 0},
        PanelRow{"DatumInSpace",         datumtest::Kind::Datum,  false, How::EmptySpace, 3, "DatumFeatureCreation", 0},
        PanelRow{"DatumEdited",          datumtest::Kind::Datum,  false, How::Edit,       1, "ModifyText",           1},
        PanelRow{"DatumPickedEnv",       datumtest::Kind::Datum,  true,  How::Pick,       0, "ModifyText",           1},
        PanelRow{"DatumInSpaceEnv",      datumtest::Kind::Datum,  true,  How::EmptySpace, 3, "ModifyText",           1},
        PanelRow{"DatumEditedEnv",       datumtest::Kind::Datum,  true,  How::Edit,       1, "ModifyText",           1},
        PanelRow{"TargetPicked",         datumtest::Kind::Target, false, How::Pick,       0, "DatumTargetCreation",  4},
        PanelRow{"TargetInSpace",        datumtest::Kind::Target, false, How::EmptySpace, 3, "DatumTargetCreation",  4},
        PanelRow{"TargetEdited",         datumtest::Kind::Target, false, How::Edit,       1, "ModifyText",           5},
        PanelRow{"TargetPickedEnv",      datumtest::Kind::Target, true,  How::Pick,       0, "ModifyText",           5},
        PanelRow{"TargetInSpaceEnv",     datumtest::Kind::Target, true,  How::EmptySpace, 3, "ModifyText",           5},
        PanelRow{"TargetEditedEnv",      datumtest::Kind::Target, true,  How::Edit,       1, "ModifyText",           5}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Without a current window the annotation is made and no window opens, no callback is
// registered; a click in empty space then ends the command, keeping the annotation. The same
// holds for a target whose drafting standard cannot be read.
struct NoWindowRow {
  const char* name;
  datumtest::Kind kind;
  const char* scripted;  // the answer that takes the window (or the standard) away
};

// Each row scripts a single host answer and then runs the same steps, so the missing window and
// the unreadable standard are held to the same outcome.
class NoWindowTest : public DatumCommandsTest, public ::testing::WithParamInterface<NoWindowRow> {};

TEST_P(NoWindowTest, MadeWithoutWindowAndKeptByAClickInEmptySpace) {
  const NoWindowRow& row = GetParam();
  ASSERT_TRUE(Load("default"));
  const std::string before = Dump();
  Start(row.kind);
  // Taken away once the command runs (its click indicator is the started window's).
  if (std::string(row.scripted) == "KovFrmLayout::GetCurrentWindow")
    Script().Answer(row.scripted).Returns(nullptr);
  else
    Script().Answer(row.scripted).Status(E_FAIL);
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  // A null here could also mean several shown windows; the journal check below rules that out,
  // since neither window class may appear in it after the mark.
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(kovhost::ClassicWindows().empty());
  EXPECT_TRUE(Journal().LinesSince(mark, {"KovTextDialogWindow", "KovDrwDatumTargetDlg"}).empty());
  EXPECT_EQ(Journal().Count("*AddAnalyseNotificationCB(*Notification\", method*"), 0);
  // The annotation is made by now, yet the command goes on waiting, and it takes the click below
  // to end it.
  ASSERT_NE(designer.activeCommand(), nullptr);
  // Typing answers with an empty string when it succeeds, as TypedTest relies on; with no window
  // to type into, the answer must be something else.
  EXPECT_NE(Type("X"), "");
  designer.clickEmpty(KovMathPoint(10, 10, 100), KovMathVector(0, 0, -1));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  const std::string after = Dump();
  // The reverse of a cancel: the model must differ from the one before the command, and the dump
  // must name the new annotation.
  EXPECT_NE(after, before);
  EXPECT_NE(after.find(row.kind == datumtest::Kind::Datum ? "datum \"Datum.1\"" : "datum-target"),
            std::string::npos);
  // The message is evaluated only when the check fails, that is when there is at least one line,
  // so front() is not called on an empty list.
  EXPECT_TRUE(Logged("error").empty()) << Logged("error").front();
}

INSTANTIATE_TEST_SUITE_P(Cases, NoWindowTest,
                         ::testing::Values(NoWindowRow{"Datum", datumtest::Kind::Datum,
                                                       "KovFrmLayout::GetCurrentWindow"},
                                           NoWindowRow{"Target", datumtest::Kind::Target,
                                                       "KovFrmLayout::GetCurrentWindow"},
                                           NoWindowRow{"TargetWithoutStandard",
                                                       datumtest::Kind::Target,
                                                       "KovIDftElementWithStandard::GetStandard"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A target without a readable standard ends by a cancel too, and the cancel undoes it.
TEST_F(DatumCommandsTest, ATargetWithoutStandardIsUndoneByACancel) {
  ASSERT_TRUE(Load("default"));
  // This answer can fail from the start; it is the current window that has to stay available until
  // the command runs.
  Script().Answer("KovIDftElementWithStandard::GetStandard").Status(E_FAIL);
  const std::string before = Dump();
  Start(datumtest::Kind::Target);
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  EXPECT_EQ(Window(), nullptr);
  // No panel is open to press cancel on, so the command itself is cancelled. Unlike the click in
  // empty space above, this must restore the model.
  EXPECT_TRUE(designer.cancel());
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Dump(), before);
}

// Labels and target texts are the designer's: whatever is typed reaches the 2D annotation as it
// stands and the model stays sound.
struct TypedRow {
  const char* name;
  // A std::string and not a char pointer, because the Control row holds a null character: its five
  // characters would otherwise end after the "a".
  std::string typed;
};

// Combine pairs each of the two kinds with each of the six texts, which makes twelve tests.
class TypedTest : public DatumCommandsTest,
                  public ::testing::WithParamInterface<std::tuple<datumtest::Kind, TypedRow>> {};

TEST_P(TypedTest, ReachesTheAnnotationAsTyped) {
  const auto& [kind, row] = GetParam();
  ASSERT_TRUE(Load("default"));
  Start(kind);
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  // The datum's label is selected and replaced; the target's text is typed after its "A".
  EXPECT_EQ(Type(row.typed), "");
  EXPECT_EQ(Close("ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  const std::string path = kind == datumtest::Kind::Datum
                               ? "Bracket/Annotation Set.1/Front View.1/Datum.1"
                               : "Bracket/Annotation Set.1/Front View.1/Datum "
                                 "Target.1";
  kovhost::Annotation* made = AnnotationAt(path);
  ASSERT_NE(made, nullptr);
  if (kind == datumtest::Kind::Datum)
    EXPECT_EQ(TextOf(made, "label"), row.typed);
  else
    EXPECT_EQ(TextOf(made, "text"), "A" + row.typed);
  EXPECT_FALSE(Dump().empty());
  EXPECT_TRUE(Logged("error").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedTest,
    ::testing::Combine(::testing::Values(datumtest::Kind::Datum, datumtest::Kind::Target),
                       ::testing::Values(TypedRow{"Empty", ""}, TypedRow{"Blank", " \t "},
                                         TypedRow{"Punctuation", "\"A\" <b&c> 100% {x} \\ / ;"},
                                         TypedRow{"Control", std::string("a\0b\n\x01", 5)},
                                         TypedRow{"NonAscii", "\xC3\x98 \xCE\xBC \xE2\x80\x94"},
                                         TypedRow{"TenThousand", std::string(10000, 'Z')})),
    [](const auto& info) {
      // Test names must be unique within the suite and each text occurs once per kind, so the kind
      // goes first, as in DatumEmpty and TargetEmpty.
      return std::string(datumtest::KindName(std::get<0>(info.param))) +
             std::get<1>(info.param).name;
    });

// The commands' ends hide and destroy the window and the panel agent: nothing stays alive (the
// fixture's accounting checks the rest).
class EndTest : public DatumCommandsTest, public ::testing::WithParamInterface<datumtest::Kind> {};

TEST_P(EndTest, TheWindowAndThePanelAgentGoWithTheCommand) {
  ASSERT_TRUE(Load("default"));
  KovTPSCmdCreationBase* command = Start(GetParam());
  // A weak reference, which turns null once its object is destroyed. After the close below only
  // such references are read, as the raw pointers may no longer point to anything.
  KovBaseUnknown_WR alive(command);
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  kovhost::BoundTextWindow* window = Window();
  ASSERT_NE(window, nullptr);
  KovBaseUnknown_WR windowAlive(window);
  KovDialogAgent* agent = nullptr;
  if (auto* datum = dynamic_cast<datumtest::DatumProbe*>(command)) agent = datum->_panelAgent;
  if (auto* target = dynamic_cast<datumtest::TargetProbe*>(command)) agent = target->_panelAgent;
  // Without this check a command that never made an agent would pass, because the weak reference
  // would be null from the beginning.
  ASSERT_NE(agent, nullptr);
  KovBaseUnknown_WR agentAlive(agent);
  const std::size_t mark = Journal().Mark();
  // OK ends the command, and with it the window and the agent must be gone by the time this
  // returns.
  EXPECT_EQ(Close("ok"), "");
  EXPECT_TRUE(alive.IsNull());
  EXPECT_TRUE(windowAlive.IsNull());
  EXPECT_TRUE(agentAlive.IsNull());
  EXPECT_TRUE(Journal().HasSubsequence({"*KovDialog::SetVisibility(4)"}, {"SetVisibility"}));
  // The search above is not given the mark; this one is, and so ties a visibility change to the
  // closing rather than to the opening of the window.
  EXPECT_TRUE(Journal().LinesSince(mark, {"SetVisibility"}).size() >= 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EndTest,
                         ::testing::Values(datumtest::Kind::Datum, datumtest::Kind::Target),
                         [](const auto& info) { return datumtest::KindName(info.param); });

}  // namespace
