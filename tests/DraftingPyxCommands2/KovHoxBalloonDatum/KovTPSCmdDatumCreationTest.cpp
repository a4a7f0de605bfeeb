// The datum feature command: its 2D datum feature and the label it gets, the journaling of an OK
// while a script is recorded (and what a missing journaling component leaves), the ends of its
// window, its edit form, its projecting mode from a pick and its style.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DatumCommandsTestSupport.h"
#include "KovAnnotationSet.h"
#include "KovDbcAssocInfosDim.h"
#include "KovIAnnLockAccess.h"
#include "KovITPSSetServices.h"
#include "KovPathElement.h"
#include "KovScriptManager.h"

namespace {

using datumtest::DatumCommandsTest;
using datumtest::DatumProbe;

// In the "default" part Datum.1 is the one the command makes. In "annotated" it is already there,
// carrying the label "A", so a new one becomes Datum.2.
constexpr const char* kDatum1 = "Bracket/Annotation Set.1/Front View.1/Datum.1";
constexpr const char* kDatum2 = "Bracket/Annotation Set.1/Front View.1/Datum.2";

// The 2D datum feature in journal order, with the label the set proposes, or "A" when the set
// offers no services.
struct DatumLabelRow {
  // Also the suffix of the test's name, so it has to be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  const char* fixture;
  bool services;
  // The name alone, without its path: it is matched against the journal's prefix and appended to
  // the view's path to read the label back.
  const char* made;  // the new datum
  const char* label;
};

class LabelTest : public DatumCommandsTest, public ::testing::WithParamInterface<DatumLabelRow> {};

// One pick runs the whole creation. The test compares the journal lines of that pick one by one
// with the expected ones, then reads the label from the model, so that both the calls and their
// result are checked.
TEST_P(LabelTest, TheDatumFeatureIsMadeWithTheProposedLabel) {
  const DatumLabelRow& row = GetParam();
  ASSERT_TRUE(Load(row.fixture));
  // Taken away before the command starts, so that the set has no services to offer at any moment
  // of the command's life.
  if (!row.services)
    Script().RemoveInterface(Object("Bracket/Annotation Set.1"), IID_KovITPSSetServices);
  Start(datumtest::Kind::Datum);
  // Marked after the start, so that only what the pick causes is compared.
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  const std::string made = row.made;
  std::vector<std::string> expected;
  // With services the pick gives six lines, the first being the set's answer. Without them there
  // are five, and the label is "A" even though Datum.1 of the "annotated" part carries that letter
  // already.
  if (row.services)
    expected.push_back("Annotation Set.1: KovITPSSetServices::GetDefaultDatumLabel(\"" +
                       std::string(row.label) + "\")");
  // The order is part of the check. The 2D feature is matched by "*", as its name is of no
  // interest here, while the last line has to name the new datum: the text mode is set on both
  // objects, the text option on the 2D feature only.
  expected.insert(
      expected.end(),
      {"Front View.1: KovIAnnFactory::CreateDatumFeature(*",
       "*: KovIDftDatumFeature::SetLabel(\"" + std::string(row.label) + "\")",
       "*: KovIDrwTextProperties::SetTextMode(5)", "*: KovIDrwTextProperties::SetTextOption(0)",
       made + ": KovIDrwTextProperties::SetTextMode(5)"});
  std::vector<std::string> lines = Journal().LinesSince(
      mark,
      {"KovITPSSetServices", "KovIAnnFactory", "KovIDftDatumFeature", "KovIDrwTextProperties"});
  // An assertion and not an expectation, because the loop below indexes both vectors with the same
  // counter and would read past the end of a shorter one.
  ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(kovhost::GlobMatch(expected[i], lines[i])) << expected[i] << " / " << lines[i];
  EXPECT_EQ(TextOf(AnnotationAt("Bracket/Annotation Set.1/Front View.1/" + made), "label"),
            row.label);
  EXPECT_EQ(Close("ok"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LabelTest,
    ::testing::Values(DatumLabelRow{"FirstOfTheDefaultPart", "default", true, "Datum.1", "A"},
                      DatumLabelRow{"AfterTheAnnotatedDatum", "annotated", true, "Datum.2", "B"},
                      DatumLabelRow{"WithoutSetServices", "annotated", false, "Datum.2", "A"}),
    [](const auto& info) { return std::string(info.param.name); });

// The set proposes the first capital no datum feature of it carries.
TEST_F(DatumCommandsTest, TheSetProposesTheFirstFreeCapital) {
  // No command runs here: the service is asked directly while the label of the part's datum is
  // changed under it.
  ASSERT_TRUE(Load("annotated"));
  KovITPSSetServices_var services(Object("Bracket/Annotation Set.1"));
  ASSERT_TRUE(services);
  kovhost::Annotation* datum = AnnotationAt(kDatum1);
  ASSERT_NE(datum, nullptr);
  struct Step {
    const char* carried;
    const char* proposed;
  };
  // "A" leaves "B" as the first free capital. "C" and "B" both leave "A", which shows that the
  // search starts from the beginning of the alphabet each time and not after the highest letter in
  // use.
  for (Step step : {Step{"A", "B"}, Step{"C", "A"}, Step{"", "A"}, Step{"B", "A"}}) {
    // Each step overwrites the label of the same datum, so a step never sees the letter of the one
    // before.
    datum->Drafting()->SetProperty("label", std::string(step.carried));
    KovUnicodeString label;
    EXPECT_EQ(services->GetDefaultDatumLabel(label), S_OK);
    EXPECT_STREQ(label.ConvertToChar(), step.proposed) << step.carried;
  }
}

// OK while a script is recorded journals the creation (or, when the set was not made for it, the
// edition), the surface's record and the datum, then ends the command; not recording, nothing.
struct DatumJournalRow {
  const char* name;
  bool recording;
  // Copied into the command's _annotationSetFlag: 1 leads to JournalCreation, 0 to JournalEdition.
  // The surface's two lines are the same either way.
  int setFlag;
  // The journaling lines alone. The test adds the dialog agent's Accept after them, as it is
  // expected for every row.
  std::vector<std::string> lines;
};

class JournalTest : public DatumCommandsTest,
                    public ::testing::WithParamInterface<DatumJournalRow> {};

TEST_P(JournalTest, OkJournalsWhileRecording) {
  const DatumJournalRow& row = GetParam();
  ASSERT_TRUE(Load("default"));
  // Set before the command starts, so the state is the same from the start to the OK.
  GetScriptManager()->SetRecording(row.recording ? 1 : 0);
  auto* command = static_cast<DatumProbe*>(Start(datumtest::Kind::Datum));
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  // Written after the pick and before the OK, so that the OK finds the row's value whatever the
  // start and the pick left in it.
  command->_annotationSetFlag = row.setFlag;
  const std::size_t mark = Journal().Mark();
  // In the creation the typed text takes the place of the proposed label: the result below is "K"
  // and not "AK". The edit form differs, there typing goes after the old text.
  EXPECT_EQ(Type("K"), "");
  EXPECT_EQ(Close("ok"), "");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  std::vector<std::string> expected = row.lines;
  // Accept comes last, after the journaling is done. For the row that does not record it is the
  // only line left by the filter.
  expected.push_back("AgentPanel: KovDialogAgent::Accept()");
  // Compared as a whole, so order and number both count. The record has to be fetched before
  // JournalTTRSOfDatum, which takes the fetched text as its first argument.
  EXPECT_EQ(Journal().LinesSince(mark, {"KovITPSJournalingTools", "KovDialogAgent::Accept"}),
            expected);
  EXPECT_EQ(TextOf(AnnotationAt(kDatum1), "label"), "K");
}

INSTANTIATE_TEST_SUITE_P(
    Table, JournalTest,
    ::testing::Values(
        DatumJournalRow{"Creation",
                        true,
                        1,
                        {"KovITPSJournalingTools::JournalCreation(Datum.1)",
                         "KovITPSJournalingTools::GetTTRSRecord(TTRS:Face.Top, \"TTRS:Face.Top\")",
                         "KovITPSJournalingTools::JournalTTRSOfDatum(\"TTRS:Face.Top\", Datum.1)"}},
        DatumJournalRow{"Edition",
                        true,
                        0,
                        {"KovITPSJournalingTools::JournalEdition(Datum.1)",
                         "KovITPSJournalingTools::GetTTRSRecord(TTRS:Face.Top, \"TTRS:Face.Top\")",
                         "KovITPSJournalingTools::JournalTTRSOfDatum(\"TTRS:Face.Top\", Datum.1)"}},
        DatumJournalRow{"NotRecording", false, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A surface without a record journals the datum's creation, not its surface.
TEST_F(DatumCommandsTest, AFailedRecordJournalsNoSurface) {
  ASSERT_TRUE(Load("default"));
  GetScriptManager()->SetRecording(1);
  // Only the record of the surface fails. The component itself is there, so the OK is still taken,
  // unlike in the tests where the whole component is missing.
  Script().Answer("KovITPSJournalingTools::GetTTRSRecord").Status(E_FAIL);
  Start(datumtest::Kind::Datum);
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  EXPECT_EQ(Close("ok"), "");
  // Exactly one creation, so the failed record neither prevents it nor makes it run again.
  EXPECT_EQ(Journal().Lines({"JournalCreation"}).size(), 1u);
  EXPECT_TRUE(Journal().Lines({"JournalTTRSOfDatum"}).empty());
}

// While recording, an OK without the journaling component is not taken: the command stays open
// with its datum, and a cancel, a click in empty space or a later OK ends it.
struct DatumUnjournaledRow {
  const char* name;
  const char* then;  // "cancel", "click" or "ok"
  // Whether the datum and its typed label "J" outlive the end of the command. When false, the
  // model has to be back to what it was before the start.
  bool kept;
};

class UnjournaledTest : public DatumCommandsTest,
                        public ::testing::WithParamInterface<DatumUnjournaledRow> {};

// The test has two halves. First an OK is refused and everything has to remain as it was: the
// command, the window, the datum. Then the row's own way out is taken, and it has to work as if
// the refused OK had not happened.
TEST_P(UnjournaledTest, TheCommandStaysOpenAndNothingIsLost) {
  const DatumUnjournaledRow& row = GetParam();
  ASSERT_TRUE(Load("default"));
  GetScriptManager()->SetRecording(1);
  Script().MakeNamedComponentMissing("KovTPSJournalingTools");
  // Dumped before the command starts, so that the cancelled row also proves the undoing of the
  // pick and the typing.
  const std::string before = Dump();
  auto* command = static_cast<DatumProbe*>(Start(datumtest::Kind::Datum));
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  EXPECT_EQ(Type("J"), "");
  // A mark of its own for the refused OK, so that the search for Accept looks at nothing earlier.
  const std::size_t ok = Journal().Mark();
  EXPECT_EQ(Close("ok"), "");
  // Compared with the pointer from the start: the same command has to be active, not a new one
  // started in its place.
  EXPECT_EQ(designer.activeCommand(), command);
  EXPECT_TRUE(Journal().LinesSince(ok, {"KovDialogAgent::Accept"}).empty());
  // A refused OK must not count as a cancel. A window marked cancelled goes with an undone datum,
  // and the rows that end by a click or a later OK need the datum kept.
  EXPECT_FALSE(command->_panelCancelled);
  EXPECT_FALSE(Logged("error").empty());
  ASSERT_NE(Window(), nullptr);
  const std::string then = row.then;
  if (then == "cancel") {
    EXPECT_TRUE(designer.cancel());
  } else if (then == "click") {
    // A click that hits nothing ends the command and keeps the datum, although no OK was ever
    // taken.
    EXPECT_TRUE(designer.clickEmpty(KovMathPoint(10, 10, 100), KovMathVector(0, 0, -1)));
  } else {
    // The component is given back before the second OK, which can then journal and end the
    // command.
    Script().MakeNamedComponentMissing("KovTPSJournalingTools", false);
    EXPECT_EQ(Close("ok"), "");
    // Counted over the whole journal and not from a mark: a single creation shows that the refused
    // OK had journaled none.
    EXPECT_EQ(Journal().Lines({"JournalCreation"}).size(), 1u);
  }
  EXPECT_EQ(designer.activeCommand(), nullptr);
  if (row.kept)
    EXPECT_EQ(TextOf(AnnotationAt(kDatum1), "label"), "J");
  else
    EXPECT_EQ(Dump(), before);
}

INSTANTIATE_TEST_SUITE_P(Ends, UnjournaledTest,
                         ::testing::Values(DatumUnjournaledRow{"Cancelled", "cancel", false},
                                           DatumUnjournaledRow{"ClickInEmptySpace", "click", true},
                                           DatumUnjournaledRow{"LaterOk", "ok", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel, the close box and a missing notification mark the window cancelled and the datum is
// undone; OK keeps it.
struct DatumEndRow {
  const char* name;
  const char* notification;  // "ok", "cancel", "close", or "none"
  // The value expected in _panelCancelled, and with it the fate of the datum: true means undone,
  // false means kept.
  bool cancelled;
};

class WindowEndTest : public DatumCommandsTest,
                      public ::testing::WithParamInterface<DatumEndRow> {};

// The window's callback is called directly with each notification, which also allows the case of
// none at all, something no button could produce.
TEST_P(WindowEndTest, AnythingButOkUndoesTheDatum) {
  const DatumEndRow& row = GetParam();
  ASSERT_TRUE(Load("default"));
  const std::string before = Dump();
  auto* command = static_cast<DatumProbe*>(Start(datumtest::Kind::Datum));
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  ASSERT_NE(command->_panel, nullptr);
  const std::string which = row.notification;
  // Stays null for the "none" row. The callback must treat that as a cancel and not as an OK.
  KovNotification* notification = nullptr;
  if (which == "ok") notification = command->_panel->GetDiaOKNotification();
  if (which == "cancel") notification = command->_panel->GetDiaCANCELNotification();
  if (which == "close") notification = command->_panel->GetWindCloseNotification();
  {
    // Held in a block of its own so that it covers the callback alone and is gone before the
    // designer runs.
    kovhost::IntoLibrary asTheHostCallsBack;
    command->OnPanelOKCloseCancel(command->_panel, notification, nullptr);
  }
  // Read before designer.run(), since the command ends there and its pointer must not be used
  // afterwards.
  EXPECT_EQ(command->_panelCancelled, row.cancelled);
  designer.run();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  if (row.cancelled)
    EXPECT_EQ(Dump(), before);
  else
    EXPECT_NE(AnnotationAt(kDatum1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Notifications, WindowEndTest,
                         ::testing::Values(DatumEndRow{"Ok", "ok", false},
                                           DatumEndRow{"Cancel", "cancel", true},
                                           DatumEndRow{"Close", "close", true},
                                           DatumEndRow{"Missing", "none", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The edit form opens "ModifyText" at once on the datum, its surface highlighted; what is typed
// reaches the label, OK keeps it, Cancel gives the old label back. A locked datum gets no window.
TEST_F(DatumCommandsTest, TheEditFormOpensAtOnceOnTheDatum) {
  ASSERT_TRUE(Load("annotated"));
  const std::size_t mark = Journal().Mark();
  // A weak reference, so it does not keep the command alive. It turns null when the command is
  // destroyed, which is how the test sees that the OK ended and freed it.
  KovBaseUnknown_WR alive(Edit(datumtest::Kind::Datum, kDatum1));
  ASSERT_NE(Window(), nullptr);
  EXPECT_STREQ(Window()->GetName().CastToCharPtr(), "ModifyText");
  EXPECT_EQ(Window()->GetBuildMode(), 1);
  // The order matters: the surface is highlighted before the window is built. Other lines may lie
  // between the two.
  EXPECT_TRUE(Journal().HasSubsequence({"KovITPSContextServices::HighlightTTRS(TTRS:Face.Bottom, *",
                                        "*KovTextDialogWindow::Build(1)"},
                                       {"HighlightTTRS", "KovTextDialogWindow"}));
  // The window opens with the old label in it and typing goes after that text, so "A" becomes
  // "AZ". The label changes at once, before the OK.
  EXPECT_EQ(Type("Z"), "");
  EXPECT_EQ(TextOf(AnnotationAt(kDatum1), "label"), "AZ");
  EXPECT_EQ(Close("ok"), "");
  EXPECT_TRUE(alive.IsNull());
  EXPECT_EQ(TextOf(AnnotationAt(kDatum1), "label"), "AZ");
  // Looked for since the start of the edition: editing a label asks for no update of anything.
  EXPECT_TRUE(Journal().LinesSince(mark, {"SetUpToDate"}).empty());

  // The second edition starts from "AZ", the label kept by the first. Cancel has to give back that
  // one and not the "A" of the fixture.
  Edit(datumtest::Kind::Datum, kDatum1);
  EXPECT_EQ(Type("Q"), "");
  EXPECT_EQ(Close("cancel"), "");
  EXPECT_EQ(TextOf(AnnotationAt(kDatum1), "label"), "AZ");
}

TEST_F(DatumCommandsTest, ALockedDatumGetsNoWindow) {
  ASSERT_TRUE(Load("annotated"));
  // Answered before the command is made, so the lock is already in place when the command looks at
  // the datum.
  Script().Answer("KovDrwAnnotationServices::IsAnnotationLocked").Returns(true);
  const std::string before = Dump();
  // Never deleted here: the command frees itself once it finds the datum locked, and the weak
  // reference below becomes null to show it.
  auto* command = new DatumProbe(Object(kDatum1));
  KovBaseUnknown_WR alive(command);
  designer.run();
  EXPECT_EQ(Window(), nullptr);
  // No message box either: the refusal is silent.
  EXPECT_TRUE(kovhost::ClassicWindows().empty());
  EXPECT_TRUE(alive.IsNull());
  EXPECT_EQ(Dump(), before);
}

// The projecting mode of a pick: none without a path, the host's on a dimension, 6 elsewhere.
TEST_F(DatumCommandsTest, TheProjectingModeComesFromADimensionOr6) {
  ASSERT_TRUE(Load("annotated"));
  auto* command = static_cast<DatumProbe*>(Start(datumtest::Kind::Datum));
  const kovhost::PathLookup dimension =
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1/Dimension.1");
  const kovhost::PathLookup face = kovhost::Model::Current().Lookup("Bracket/Face.Top");
  KovVar<KovPathElement> onDimension, onFace;
  onDimension.Attach(kovhost::Model::NewPath(dimension.chain));
  onFace.Attach(kovhost::Model::NewPath(face.chain));
  // A value none of the answers gives, so that a mode left alone can be told from one that was
  // written.
  KovAssProjectingMode mode = -1;
  const int flag = 0;
  kovhost::IntoLibrary asTheLibrary;
  // Without a path the call fails and leaves the caller's mode as it was, here still -1.
  EXPECT_EQ(command->GetProjectModFromSel(nullptr, mode, flag), E_FAIL);
  EXPECT_EQ(mode, -1);
  Script()
      .Answer("KovDrwAnnotationServices::GetProjectingModeOnDimensionFromPath")
      .Outputs(3)
      .Times(1);
  // The host's answer is passed on unchanged, 3 here. The face below then overwrites it with 6, so
  // nothing of the earlier pick is kept.
  EXPECT_EQ(command->GetProjectModFromSel(onDimension.Get(), mode, flag), S_OK);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(command->GetProjectModFromSel(onFace.Get(), mode, flag), S_OK);
  EXPECT_EQ(mode, 6);
}

// The stand-in answers the mode the pick on the dimension carries.
TEST_F(DatumCommandsTest, APickOnADimensionCarriesItsProjectingMode) {
  ASSERT_TRUE(Load("annotated"));
  Start(datumtest::Kind::Datum);
  KovVar<KovBaseUnknown> infos;
  // The 7 travels with the pick: it goes in with these infos, comes out of the question about the
  // path, and ends as the projecting mode of the new datum's position link.
  infos.Attach(new KovDbcAssocInfosDim(7));
  KovVar<KovPathElement> path;
  path.Attach(kovhost::Model::NewPath(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1/Dimension.1").chain));
  ASSERT_TRUE(designer.pick(path.Get(), nullptr, false, infos.Get()));
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovDrwAnnotationServices::GetProjectingModeOnDimensionFromPath(*, 7)",
       "KovITPSPositionLinkServices::SetProjectingMode(Datum.2, 7)"},
      {"GetProjectingModeOnDimensionFromPath", "SetProjectingMode"}));
  EXPECT_EQ(Close("ok"), "");
}

// Its style and the text mode it gives the datum's toolbar.
TEST_F(DatumCommandsTest, StyleAndToolbarTextMode) {
  ASSERT_TRUE(Load("annotated"));
  auto* command = static_cast<DatumProbe*>(Start(datumtest::Kind::Datum));
  KovListValKovUnicodeString styles;
  EXPECT_EQ(command->GetStyleType(styles), S_OK);
  // Asserted first, because the list counts from 1 and styles[1] needs one entry.
  ASSERT_EQ(styles.Size(), 1);
  EXPECT_STREQ(styles[1].ConvertToChar(), "DatumFeature");
  {
    kovhost::IntoLibrary asTheLibrary;
    // Before a pick there is no datum to give a text mode to, so the call fails.
    EXPECT_EQ(command->OverloadToolbar(), E_FAIL);
  }
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  // Marked after the pick, because the creation sets the text mode on the datum as well and its
  // lines would otherwise be counted with the toolbar's.
  const std::size_t mark = Journal().Mark();
  {
    kovhost::IntoLibrary asTheLibrary;
    EXPECT_EQ(command->OverloadToolbar(), S_OK);
  }
  EXPECT_EQ(Journal().LinesSince(mark, {"SetTextMode"}),
            std::vector<std::string>{"Datum.2: KovIDrwTextProperties::SetTextMode(5)"});
  EXPECT_NE(AnnotationAt(kDatum2), nullptr);
}

}  // namespace
