// The geometrical tolerance command on the annotated bracket: the 2D frame by support and pick,
// the panel by mode and without a drafting-base tolerance, the datum labels and frames offered,
// the copy of a picked tolerance, its end when cancelled, and the edit's save and restore.
#include <gtest/gtest.h>

#include <string>

#include "../KovHoxUtilities/CreationFlowTestSupport.h"
#include "KovDbcGeometricalTolerancePanelBox.h"
#include "KovDlgEditor.h"
#include "KovHostLoop.h"
#include "KovIAnnIndicatorSet.h"
#include "KovIDftGDT.h"
#include "KovIDrwGDT.h"
#include "KovIDrwProperties.h"
#include "KovModelKeys.h"
#include "KovStateCommand.h"
#include "KovTPSCmdNonSemanticGDTCreation.h"

namespace {

const std::string kView = "Bracket/Annotation Set.1/Front View.1/";

class GDTTest : public creationtest::CreationFlowTest {
 protected:
  void SetUp() override {
    fixture = "annotated";
    CreationFlowTest::SetUp();
  }
  KovDbcGeometricalTolerancePanelBox* Panel() {
    for (KovDlgDialog* window : kovhost::ClassicWindows())
      if (auto* panel = dynamic_cast<KovDbcGeometricalTolerancePanelBox*>(window);
          panel && panel->IsShown())
        return panel;
    return nullptr;
  }
  kovhost::Annotation* Tolerance(int n) {
    return Find<kovhost::Annotation>(kView + "Geometrical Tolerance." + std::to_string(n));
  }
  static KovBaseUnknown* Object(kovhost::ModelObject* object) {
    return static_cast<KovBaseUnknown*>(object);
  }
  // The 2D frame of a tolerance, as the drafting base sees it (the model holds it).
  KovIDftGDT* Frame(kovhost::Annotation* annotation) {
    KovIDftGDT_var gdt(Object(annotation));
    return gdt.Get();
  }
  // A tolerance on the top face with row 1 typed in, kept.
  kovhost::Annotation* Finished(const std::string& value = "0.05") {
    designer.start("KovTPSCmdNonSemanticGDTCreation");
    if (!designer.pick("Bracket/Face.Top")) return nullptr;
    kovhost::PerformUi("GeometricalTolerancePanel/Type.1", "type", {"3"});
    kovhost::PerformUi("GeometricalTolerancePanel/Value.1", "type", {value});
    kovhost::PerformUi("GeometricalTolerancePanel/Reference.1.1", "type", {"A"});
    kovhost::PerformUi("GeometricalTolerancePanel/Reference.1.2", "type", {"B"});
    kovhost::PerformPanel("ok");
    return Tolerance(1);
  }
  // Another datum of the front view, labelled as given.
  void AddDatum(const std::string& name, const std::string& label) {
    auto* datum = new kovhost::Annotation("datum", name, "KovTPSNonSemanticDatum",
                                          &IID_KovITPSNonSemanticDatum);
    FrontView()->AddChild(datum);
    datum->Release();
    auto* drafting = new kovhost::DraftingAnnotation(name + " 2D", 0, 0);
    datum->Host_SetDftAnnotation(drafting);
    drafting->Release();
    if (!label.empty()) drafting->SetProperty(kovhost::keys::Label, label);
  }
  std::string Dump(const std::string& path) {
    kovhost::ModelObject* object = Lookup(path);
    return object ? kovhost::DumpModelObject(*object) : "<none>";
  }
  std::vector<std::string> Since(std::size_t mark, const std::vector<std::string>& filter) {
    return Journal().LinesSince(mark, filter);
  }
};

// The frame is made from the anchor with a leader unless it stands on another annotation than a
// dimension, or was picked inside its support's box; on a dimension its leader follows it.
TEST_F(GDTTest, TheFrameIsMadeBySupportAndPick) {
  struct Case {
    const char* path;
    bool at;
    const char* creation;
    bool alongDimension;
  };
  const Case cases[] = {
      {"Bracket/Face.Top", false, "*CreateGDT(-1, (50.0000, 30.0000), (70.0000, 30.0000), *",
       false},
      {"Dimension.1", false, "*CreateGDT(-1, *", true},
      {"Dimension.1", true, "*CreateGDT(-2, (0.0000, 70.0000), (0.0000, 70.0000), &, *", false},
      {"Text.1", false, "*CreateGDT(-2, (45.0000, 78.0000), (45.0000, 78.0000), &, *", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string path = c.path[0] == 'B' ? c.path : kView + c.path;
    std::size_t mark = Journal().Mark();
    designer.start("KovTPSCmdNonSemanticGDTCreation");
    ASSERT_TRUE(c.at ? designer.pick(path, KovMathPoint(30, 71, 0)) : designer.pick(path));
    std::vector<std::string> made = Since(mark, {"CreateGDT"});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(kovhost::GlobMatch(c.creation, made[0])) << made[0];
    EXPECT_EQ(Since(mark, {"SetDimensionMode"}).size(), c.alongDimension ? 1u : 0u);
    EXPECT_EQ(kovhost::PerformPanel("cancel"), "");
    EXPECT_EQ(Tolerance(1), nullptr) << "a cancelled creation is undone";
  }
}

// A creation opens the panel for a new frame, an edit for an existing one; a tolerance without a
// drafting-base frame gets no panel.
TEST_F(GDTTest, ThePanelOpensByModeAndNotWithoutADraftingFrame) {
  std::size_t mark = Journal().Mark();
  kovhost::Annotation* made = Finished();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Since(mark, {"Open", "Display"}),
            (std::vector<std::string>{
                "GeometricalTolerancePanel: KovDbcGeometricalTolerancePanelBox::Open(1)",
                "GeometricalTolerancePanel: KovDbcGeometricalTolerancePanelBox::Display(0, 1)"}));
  mark = Journal().Mark();
  new KovTPSCmdNonSemanticGDTCreation(Object(made));
  designer.run();
  EXPECT_EQ(Since(mark, {"Open", "Display"}),
            (std::vector<std::string>{
                "GeometricalTolerancePanel: KovDbcGeometricalTolerancePanelBox::Open(0)",
                "GeometricalTolerancePanel: KovDbcGeometricalTolerancePanelBox::Display(1, 0)"}));
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");

  Script().RemoveInterface(made, IID_KovIDftGDT);
  mark = Journal().Mark();
  new KovTPSCmdNonSemanticGDTCreation(Object(made));
  designer.run();
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_TRUE(Since(mark, {"KovDbcGeometricalTolerancePanelBox"}).empty());
  designer.cancel();
  Script().RestoreInterface(made, IID_KovIDftGDT);
}

// The set's datums give their labels and its tolerances their rows' references: a datum without
// label is a failed check and skipped, duplicates stay.
TEST_F(GDTTest, TheSetsLabelsAndFramesAreOffered) {
  ASSERT_NE(Finished(), nullptr);  // row 1 refers to A then B
  AddDatum("Datum.2", "B");
  AddDatum("Datum.3", "");
  AddDatum("Datum.4", "A");
  designer.start("KovTPSCmdNonSemanticGDTCreation");
  ASSERT_TRUE(designer.pick("Bracket/Face.Bottom"));
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(KovDescribeValue(Panel()->GetLabels()),
            "[(\"A\", \"\", \"\"), (\"B\", \"\", \"\"), (\"A\", \"\", \"\")]");
  EXPECT_EQ(KovDescribeValue(Panel()->GetFrames()), "[(\"A\", \"B\", \"\")]");
  ASSERT_EQ(Logged("error").size(), 1u);
  EXPECT_NE(Logged("error")[0].find("datum without label"), std::string::npos);
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
}

// Picking another tolerance copies its rows, cells, indicators of kinds 1, 2, 4 and 8 (others are
// failed checks, skipped), its inline indication and row-0 texts; the tolerance itself is
// refused, and another annotation only refreshes.
TEST_F(GDTTest, APickedToleranceIsCopied) {
  kovhost::Annotation* source = Finished();
  ASSERT_NE(source, nullptr);
  KovIAnnIndicatorSet_var indicators(Object(source));
  ASSERT_NE(indicators.Get(), nullptr);
  for (int kind : {1, 3, 2, 5, 4, 16, 8}) {
    KovVar<KovIAnnAdjacentIndicator> indicator;
    indicator.Attach(kovhost::NewAdjacentIndicator(kind));
    indicator->SetFirstText(KovUnicodeString(("k" + std::to_string(kind)).c_str()));
    ASSERT_EQ(indicators->AddAdjacentIndicator(1, 1, indicator.Get()), S_OK);
  }
  KovIAnnInlineIndication* inlined = nullptr;
  KovAnnIndicatorFactory::CreateInlineIndication(KovUnicodeString("CZ"), &inlined);
  indicators->SetInlineIndication(1, inlined);
  inlined->Release();
  Frame(source)->SetText(0, 1, KovUnicodeString("frame note"));

  designer.start("KovTPSCmdNonSemanticGDTCreation");
  ASSERT_TRUE(designer.pick("Bracket/Face.Bottom"));
  std::size_t mark = Journal().Mark();
  ASSERT_TRUE(designer.pick(kView + "Geometrical Tolerance.1"));
  EXPECT_FALSE(Since(mark, {"UpdatePanel"}).empty());
  std::string copied = Dump(kView + "Geometrical Tolerance.2");
  for (const char* expected : {"row-1-cell-0=\"0.05\"", "row-1-cell-2=\"B\"", "row-1-type=3",
                               "row-0-cell-1=\"frame note\"", "first-text=\"k1\"",
                               "first-text=\"k8\"", "inline-indication", "text=\"CZ\""})
    EXPECT_NE(copied.find(expected), std::string::npos) << expected << "\n" << copied;
  for (const char* skipped : {"\"k3\"", "\"k5\"", "\"k16\""})
    EXPECT_EQ(copied.find(skipped), std::string::npos) << skipped;
  EXPECT_EQ(Logged("error").size(), 3u) << "one check per unknown kind";

  // The tolerance being made is refused; another annotation changes nothing but is refreshed.
  std::string now = kovhost::DumpModel();
  mark = Journal().Mark();
  designer.pick(kView + "Geometrical Tolerance.2");
  designer.pick(kView + "Text.1");
  EXPECT_TRUE(Since(mark, {"KovIDftGDT::SetRowType", "KovIDftGDT::SetText"}).empty());
  EXPECT_EQ(kovhost::DumpModel(), now);
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
}

// A copy that stops early answers a failure; the panel and the display are refreshed and the
// agent re-armed all the same, in creation as in an edit.
TEST_F(GDTTest, ACopyStoppedEarlyAnswersAFailureAndStillRefreshes) {
  kovhost::Annotation* source = Finished();
  ASSERT_NE(source, nullptr);
  for (bool edit : {false, true}) {
    SCOPED_TRACE(edit);
    KovTPSCmdNonSemanticGDTCreation* command = nullptr;
    if (edit) {
      command = new KovTPSCmdNonSemanticGDTCreation(Object(Tolerance(2)));
      designer.run();
    } else {
      designer.start("KovTPSCmdNonSemanticGDTCreation");
      ASSERT_TRUE(designer.pick("Bracket/Face.Bottom"));
      command = dynamic_cast<KovTPSCmdNonSemanticGDTCreation*>(designer.activeCommand());
    }
    ASSERT_NE(command, nullptr);
    Script().Answer("KovIDftGDT::SetText").Status(E_FAIL).On(Object(Tolerance(2)));
    EXPECT_EQ(command->CopyContent(Frame(source)), E_FAIL);
    std::size_t mark = Journal().Mark();
    ASSERT_TRUE(designer.pick(kView + "Geometrical Tolerance.1"));
    EXPECT_EQ(Since(mark, {"UpdatePanel"}).size(), 1u);
    const std::vector<std::string> rearmed = {"GDTAgent: KovDialogAgent::InitializeAcquisition()"};
    EXPECT_EQ(Since(mark, {"InitializeAcquisition"}), rearmed);
    Script().ClearAnswers("KovIDftGDT::SetText");
    EXPECT_EQ(kovhost::PerformPanel("ok"), "");
  }
}

// A Cancel in creation undoes it and still tells the leader builder; in edit, the edit's undo
// gives the tolerance back as it was, and a second Cancel restores nothing and marks it for
// update.
TEST_F(GDTTest, CancelUndoesAndASecondCancelMarksForUpdate) {
  kovhost::Annotation* made = Finished();
  ASSERT_NE(made, nullptr);
  std::string before = kovhost::DumpModel();
  auto* command = new KovTPSCmdNonSemanticGDTCreation(Object(made));
  designer.run();
  EXPECT_EQ(kovhost::PerformUi("GeometricalTolerancePanel/Value.1", "type", {"9"}), "");
  KovDbcGeometricalTolerancePanelBox* panel = Panel();
  ASSERT_NE(panel, nullptr);
  std::size_t mark = Journal().Mark();
  // Two Cancels reach the panel callback before the command ends.
  command->OnPanelNotification(command, panel->GetDiaCANCELNotification(), nullptr);
  command->OnPanelNotification(command, panel->GetDiaCANCELNotification(), nullptr);
  designer.run();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Since(mark, {"SetUpToDate"}),
            (std::vector<std::string>{"Geometrical Tolerance.1: KovISpecObject::SetUpToDate(0)"}));
  EXPECT_TRUE(Since(mark, {"RemoveReference", "AddReference"}).empty()) << "nothing was saved";
  EXPECT_EQ(kovhost::DumpModel(), before);

  mark = Journal().Mark();
  designer.start("KovTPSCmdNonSemanticGDTCreation");
  ASSERT_TRUE(designer.pick("Bracket/Face.Bottom"));
  EXPECT_EQ(kovhost::PerformPanel("close"), "");
  EXPECT_EQ(Tolerance(2), nullptr);
  EXPECT_EQ(
      Since(mark, {"EndCreation"}),
      (std::vector<std::string>{"KovITPSLeaderBuilder::EndCreation(Geometrical Tolerance.2)"}));
}

// A frame that is no drafting-base tolerance is saved through its rows at the edit's start and
// written back on Cancel: rows 1 and 2 with their references, the edit's changes gone.
TEST_F(GDTTest, AnEditSavesAndRestoresWhatItSaved) {
  kovhost::Annotation* made = Finished();
  ASSERT_NE(made, nullptr);
  std::string before = Dump(kView + "Geometrical Tolerance.1");
  Script().RemoveInterface(made, IID_KovIDftGDT);
  auto* command = new KovTPSCmdNonSemanticGDTCreation(Object(made));
  designer.run();
  KovIDrwGDT_var rows(Object(made));
  ASSERT_NE(rows.Get(), nullptr);
  rows->RemoveReference(1, 1);
  rows->SetToleranceValue(1, 0, KovUnicodeString("changed"), 0);
  std::size_t mark = Journal().Mark();
  command->OnPanelNotification(command, nullptr, nullptr);
  EXPECT_EQ(Since(mark, {"AddReference"}).size(), 2u);
  EXPECT_EQ(Dump(kView + "Geometrical Tolerance.1"), before);
  designer.run();
  Script().RestoreInterface(made, IID_KovIDftGDT);
}

// Values typed into the panel go into row 1 as they stand; an emptied cell is empty.
TEST_F(GDTTest, TypedValuesGoIntoTheFrameAsTheyStand) {
  designer.start("KovTPSCmdNonSemanticGDTCreation");
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  const std::string longValue(10000, 'x');
  for (const std::string& typed : {std::string("   "), std::string("\"\\\n"), longValue}) {
    for (const char* editor : {"Value.1", "Reference.1.3"}) {
      std::string path = std::string("GeometricalTolerancePanel/") + editor;
      EXPECT_EQ(kovhost::PerformUi(path, "clear"), "");
      EXPECT_EQ(kovhost::PerformUi(path, "type", {typed}), "");
    }
    KovUnicodeString value, reference;
    Frame(Tolerance(1))->GetText(1, 0, value);
    Frame(Tolerance(1))->GetText(1, 3, reference);
    EXPECT_EQ(kovhost::Utf8Of(value), typed);
    EXPECT_EQ(kovhost::Utf8Of(reference), typed);
  }
  EXPECT_EQ(kovhost::PerformUi("GeometricalTolerancePanel/Type.1", "type", {"odd"}), "");
  int type = -1;
  Frame(Tolerance(1))->GetRowType(1, type);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(kovhost::PerformUi("GeometricalTolerancePanel/Value.1", "clear"), "");
  KovUnicodeString value;
  Frame(Tolerance(1))->GetText(1, 0, value);
  EXPECT_EQ(value.GetLengthInChar(), 0);
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
}

}  // namespace
