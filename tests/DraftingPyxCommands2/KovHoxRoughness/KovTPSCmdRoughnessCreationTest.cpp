// The roughness command: where its symbol is made by constructor and argument, its dialog opened
// after each creation step (not in modes 4 and 5), what its Cancel does in order, its edit form,
// its end without a drafting standard, and the values typed into its dialog.
#include <gtest/gtest.h>

#include <string>

#include "../KovHoxUtilities/CreationFlowTestSupport.h"
#include "KovDftRoughDialog.h"
#include "KovDlgEditor.h"
#include "KovHostLoop.h"
#include "KovIDftElementWithStandard.h"
#include "KovIDrwProperties.h"
#include "KovITPSComponent.h"
#include "KovModelKeys.h"
#include "KovStateCommand.h"
#include "KovTPSCmdRoughnessCreation.h"
#include "KovTTRS.h"

namespace {

// The command with its protected state at hand.
class Roughness : public KovTPSCmdRoughnessCreation {
 public:
  using KovTPSCmdRoughnessCreation::_modeUtilisation;
  using KovTPSCmdRoughnessCreation::_panel;
  using KovTPSCmdRoughnessCreation::_tps;
  using KovTPSCmdRoughnessCreation::KovTPSCmdRoughnessCreation;
};

class RoughnessTest : public creationtest::CreationFlowTest {
 protected:
  KovDftRoughDialog* Dialog() {
    for (KovDlgDialog* window : kovhost::ClassicWindows())
      if (auto* dialog = dynamic_cast<KovDftRoughDialog*>(window)) return dialog;
    return nullptr;
  }
  bool DialogShown() { return Dialog() && Dialog()->IsShown(); }
  kovhost::Annotation* Made(const char* name = "Roughness.1") {
    return Find<kovhost::Annotation>(std::string("Bracket/Annotation Set.1/Front View.1/") + name);
  }
  std::string Position(kovhost::Annotation* annotation) {
    double x = -1, y = -1;
    if (annotation && annotation->Drafting()) annotation->Drafting()->Host_GetPosition(x, y);
    return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
  }
  // A finished roughness on the top face, as the edit form takes it.
  KovITPSRoughness* Finished() {
    designer.start("KovTPSCmdRoughnessCreation");
    if (!designer.pick("Bracket/Face.Top")) return nullptr;
    kovhost::PerformPanel("ok");
    KovITPSRoughness_var roughness(
        static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(Made())));
    return roughness.Get();  // the model holds it
  }
  std::vector<std::string> Since(std::size_t mark, const std::vector<std::string>& filter) {
    return Journal().LinesSince(mark, filter);
  }
};

// The dictionary's argument, any text, puts the symbol where the annotation goes, the default
// distance from its anchor; without one it is made at the anchor itself (the top face's centre).
TEST_F(RoughnessTest, TheArgumentPlacesTheSymbolAtThePosition) {
  struct Case {
    const char* argument;
    const char* expected;
  };
  for (const Case& c : {Case{nullptr, "50,30"}, Case{"on", "70,30"}, Case{"", "70,30"}}) {
    SCOPED_TRACE(c.argument ? c.argument : "null");
    std::string before = kovhost::DumpModel();
    if (c.argument)
      designer.start("KovTPSCmdRoughnessCreation", KovString(c.argument));
    else
      designer.start("KovTPSCmdRoughnessCreation");
    ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
    EXPECT_EQ(Position(Made()), c.expected);
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(kovhost::PerformPanel("cancel"), "");
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(kovhost::DumpModel(), before) << "a cancelled dialog undoes the creation";
  }
}

// The form for other libraries creates at once on what it is handed: a surface, or a support
// annotation, which a symbol made on a dimension is attached to.
TEST_F(RoughnessTest, TheHandedInFormCreatesAtOnceOnItsSurfaceOrSupport) {
  fixture = "annotated";
  TearDown();
  SetUp();
  auto* dimension = Find<kovhost::Annotation>("Bracket/Annotation Set.1/Front View.1/Dimension.1");
  ASSERT_NE(dimension, nullptr);
  KovITPS_var support(static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(dimension)));
  auto* command = new Roughness(nullptr, support.Get(), nullptr, KovCommandModeExclusive);
  designer.run();
  EXPECT_EQ(command->_modeUtilisation, KovTPSCmdModeCreateFromGiven);
  kovhost::Annotation* made = Made("Roughness.2");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Drafting()->Text(kovhost::keys::AttachedTo), "Dimension.1");
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
  EXPECT_NE(Made("Roughness.2"), nullptr) << "OK keeps it";
}

// The dialog is prepared in every mode but opened only up to mode 3.
TEST_F(RoughnessTest, ModesFourAndFivePrepareTheDialogWithoutOpeningIt) {
  designer.start("KovTPSCmdRoughnessCreation");
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  auto* running = dynamic_cast<KovTPSCmdRoughnessCreation*>(designer.activeCommand());
  ASSERT_NE(running, nullptr);
  KovDftRoughDialog* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  struct Access : KovTPSCmdRoughnessCreation {
    static void SetMode(KovTPSCmdRoughnessCreation* c, KovTPSCmdModeUtilisation m) {
      static_cast<Access*>(c)->_modeUtilisation = m;
    }
  };
  for (KovTPSCmdModeUtilisation mode : {KovTPSCmdModeAddLeader, KovTPSCmdModeNoPick}) {
    SCOPED_TRACE(mode);
    dialog->SetVisibility(KovDlgHide);
    Access::SetMode(running, mode);
    std::size_t mark = Journal().Mark();
    EXPECT_EQ(running->ActShowPanel(nullptr), 1);
    EXPECT_EQ(Since(mark, {"KovDftRoughDialog", "KovDrwMemDialog"}),
              (std::vector<std::string>{
                  "DraftingSession: KovDrwMemDialog::SetCurrentStyle(\"\", \"\")",
                  "DraftingSession: KovDftRoughDialog::SetRoughness(Roughness.1)"}));
    EXPECT_FALSE(dialog->IsShown());
  }
  Access::SetMode(running, KovTPSCmdModeCreateFromGeometry);
}

// Cancel hides the dialog and keeps its values, stops listening to it, positions a symbol made
// without support on its surface, then ends as the base does, in that order.
TEST_F(RoughnessTest, CancelHidesUnsubscribesAndPositionsInOrder) {
  designer.start("KovTPSCmdRoughnessCreation");
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
  std::vector<std::string> lines = Since(
      mark, {"KovDftRoughDialog::Close", "KovDrwMemDialog::Apply", "RemoveSubscriberCallbacks",
             "CreateAssociativePosition", "KovTPSPropTBToolbox::CancelCmdUpdateTB"});
  std::vector<std::string> expected = {
      "DraftingSession: KovDftRoughDialog::Close()", "DraftingSession: KovDrwMemDialog::Apply()",
      "BaseCreation: KovEventSubscriber::RemoveSubscriberCallbacks(KovCallbackManager#1)",
      "KovITPSPositionLinkServices::CreateAssociativePosition(Roughness.1, 1, 0, 0, null, null, 0, "
      "0, 1)"};
  ASSERT_GE(lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
  EXPECT_EQ(lines.size(), expected.size() + 1) << "then the base's Cancel gives the toolbar back";
}

// On a support annotation the symbol is already positioned on it: Cancel adds no position.
TEST_F(RoughnessTest, CancelAddsNoPositionOnASupport) {
  fixture = "annotated";
  TearDown();
  SetUp();
  designer.start("KovTPSCmdRoughnessCreation");
  ASSERT_TRUE(
      designer.pick("Bracket/Annotation Set.1/Front View.1/Dimension.1", KovMathPoint(30, 71, 0)));
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
  EXPECT_TRUE(Since(mark, {"CreateAssociativePosition"}).empty());
}

// The edit form opens the dialog when its state is entered, on the symbol's own values; OK
// marks the roughness for update and keeps what was typed; Cancel takes the whole edit back.
TEST_F(RoughnessTest, TheEditFormOpensOnEntryAndOKMarksForUpdate) {
  KovITPSRoughness* roughness = Finished();
  ASSERT_NE(roughness, nullptr);
  for (const char* button : {"ok", "cancel"}) {
    SCOPED_TRACE(button);
    std::string before = kovhost::DumpModel();
    std::size_t mark = Journal().Mark();
    new Roughness(roughness, nullptr, KovCommandModeExclusive);
    designer.run();
    EXPECT_TRUE(Since(mark, {"KovDftRoughDialog::Open"}) ==
                std::vector<std::string>{"DraftingSession: KovDftRoughDialog::Open(1)"});
    EXPECT_EQ(kovhost::PerformUi("DraftingSession/Value.1", "type", {"Ra 3.2"}), "");
    EXPECT_EQ(kovhost::PerformPanel(button), "");
    EXPECT_EQ(designer.activeCommand(), nullptr);
    const bool ok = std::string(button) == "ok";
    const std::vector<std::string> marked = {"Roughness.1: KovISpecObject::SetUpToDate(0)"};
    // Both ends mark it; a cancelled one is then undone with all the edit did.
    EXPECT_EQ(Since(mark, {"SetUpToDate"}), marked);
    if (ok)
      EXPECT_EQ(Made()->Drafting()->Text("roughness-value-1"), "Ra 3.2");
    else
      EXPECT_EQ(kovhost::DumpModel(), before);
  }
}

// An edit form on a locked roughness does nothing: no graph, no dialog.
TEST_F(RoughnessTest, AnEditFormOnALockedRoughnessOpensNoDialog) {
  KovITPSRoughness* roughness = Finished();
  ASSERT_NE(roughness, nullptr);
  Script().Answer("KovDrwAnnotationServices::IsAnnotationLocked").Returns(true);
  std::string before = kovhost::DumpModel();
  new Roughness(roughness, nullptr, KovCommandModeExclusive);
  designer.run();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(kovhost::DumpModel(), before);
}

// Without a drafting standard there is no dialog to end by: the command ends at once with a
// logged check, taking back what it made (the handed-in form creates at its start).
TEST_F(RoughnessTest, WithoutAStandardTheCommandEndsAtOnceUndoingWhatItMade) {
  Script().RemoveInterface(Set(), IID_KovIDftElementWithStandard);
  auto* top = Find<kovhost::ModelObject>("Bracket/Face.Top");
  ASSERT_NE(top, nullptr);
  std::string before = kovhost::DumpModel();
  designer.start("KovTPSCmdRoughnessCreation");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(kovhost::DumpModel(), before);
  ASSERT_EQ(Logged("error").size(), 1u);
  EXPECT_NE(Logged("error")[0].find("no drafting standard"), std::string::npos);
}

// The form handed a surface creates at its start: without a standard that creation is taken back.
TEST_F(RoughnessTest, WithoutAStandardTheHandedInFormTakesItsCreationBack) {
  Script().RemoveInterface(Set(), IID_KovIDftElementWithStandard);
  auto* face = Find<kovhost::ModelObject>("Bracket/Face.Top");
  ASSERT_NE(face, nullptr);
  KovVar<kovhost::TTRS> ttrs;
  ttrs.Attach(kovhost::MakeTTRS("TTRS:Face.Top", {face}, 2));
  KovITTRS_var given(static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(ttrs.Get())));
  ASSERT_NE(given.Get(), nullptr);
  std::string before = kovhost::DumpModel();
  new Roughness(given.Get(), nullptr, nullptr, KovCommandModeExclusive);
  designer.run();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(kovhost::DumpModel(), before);
  EXPECT_EQ(Logged("error").size(), 1u);
}

// Values typed into the dialog go into the symbol as they stand, however odd or long; an
// emptied editor takes the value away.
TEST_F(RoughnessTest, TypedValuesGoIntoTheSymbolAsTheyStand) {
  designer.start("KovTPSCmdRoughnessCreation");
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  const std::string longValue(10000, '7');
  struct Case {
    std::string typed;
    std::string expected;
  };
  const Case cases[] = {
      {"Ra 0.8", "Ra 0.8"}, {"   ", "   "}, {"\"\\\n\t", "\"\\\n\t"}, {longValue, longValue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.substr(0, 12));
    EXPECT_EQ(kovhost::PerformUi("DraftingSession/Value.2", "clear"), "");
    EXPECT_EQ(kovhost::PerformUi("DraftingSession/Value.2", "type", {c.typed}), "");
    EXPECT_EQ(Made()->Drafting()->Text("roughness-value-2"), c.expected);
  }
  EXPECT_EQ(kovhost::PerformUi("DraftingSession/Value.2", "clear"), "");
  EXPECT_FALSE(Made()->Drafting()->Has("roughness-value-2"));
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
}

}  // namespace
