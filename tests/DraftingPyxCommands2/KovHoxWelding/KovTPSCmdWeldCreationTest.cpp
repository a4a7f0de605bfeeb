// The weld command: its symbol's element and first leader, its two panels (the older dialog under
// "Kov_OWS_LA"), a panel window without weld panel, its edit's own undo step, the leader
// position flags of the three symbol commands and their edit forms on a locked annotation.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../KovHoxUtilities/CreationFlowTestSupport.h"
#include "KovDbcWeldSymbolPanel.h"
#include "KovHostLoop.h"
#include "KovIAnnFactory.h"
#include "KovIDftWelding.h"
#include "KovITPSComponent.h"
#include "KovModelKeys.h"
#include "KovTPSCmdNonSemanticGDTCreation.h"
#include "KovTPSCmdRoughnessCreation.h"
#include "KovTPSCmdWeldCreation.h"
#include "KovVidFraDialog.h"
#include "KovWeldingDlgWindow.h"

namespace {

const std::string kView = "Bracket/Annotation Set.1/Front View.1/";

// The command with the base's placement data at hand.
class Weld : public KovTPSCmdWeldCreation {
 public:
  using KovTPSCmdWeldCreation::_anchor2D;
  using KovTPSCmdWeldCreation::_leaderBuilder;
  using KovTPSCmdWeldCreation::_selectedTPS;
  using KovTPSCmdWeldCreation::KovTPSCmdWeldCreation;
};

class WeldTest : public creationtest::CreationFlowTest {
 protected:
  kovhost::Annotation* Made(int n = 1) {
    for (kovhost::ModelObject* view : Set()->Children())
      if (auto* weld =
              dynamic_cast<kovhost::Annotation*>(view->FindChild("Weld." + std::to_string(n))))
        return weld;
    return nullptr;
  }
  KovDlgDialog* Shown() {
    for (KovDlgDialog* window : kovhost::ClassicWindows())
      if (window->IsShown()) return window;
    return nullptr;
  }
  // A kept weld on the top face, as the edit form takes it.
  KovBaseUnknown* Finished() {
    designer.start("KovTPSCmdWeldCreation");
    if (!designer.pick("Bracket/Face.Top")) return nullptr;
    kovhost::PerformPanel("ok");
    return Made() ? static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(Made()))
                  : nullptr;
  }
  std::vector<std::string> Since(std::size_t mark, const std::vector<std::string>& filter) {
    return Journal().LinesSince(mark, filter);
  }
};

// Leader 1 of a new symbol starts at the anchor the base knows; without one, a symbol made on a
// support annotation has no leader 1; otherwise it keeps the leader it was made with.
TEST_F(WeldTest, TheFirstLeaderFollowsTheAnchorOrGoesOnASupport) {
  fixture = "annotated";
  TearDown();
  SetUp();
  KovITPS_var support(static_cast<KovBaseUnknown*>(
      static_cast<kovhost::ModelObject*>(Find<kovhost::Annotation>(kView + "Text.1"))));
  KovIAnnFactory_var factory(
      static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(FrontView())));
  ASSERT_NE(factory.Get(), nullptr);
  struct Case {
    bool anchor;
    bool onSupport;
    int leaders;
    const char* anchorX;
  };
  for (const Case& c :
       {Case{true, false, 1, "anchor-x=7.0000"}, Case{true, true, 1, "anchor-x=7.0000"},
        Case{false, true, 0, nullptr}, Case{false, false, 1, "anchor-x=30.0000"}}) {
    SCOPED_TRACE(std::to_string(c.anchor) + std::to_string(c.onSupport));
    auto* command = new Weld();
    designer.run();
    if (c.anchor) command->_anchor2D = new KovMathPoint2D(7, 8);
    if (c.onSupport) {
      command->_selectedTPS = support.Get();
      command->_selectedTPS->AddRef();
    }
    KovMathPoint2D anchor(1, 2), position(30, 40);
    KovIDftAnnotation* made = command->CreateDftAnnot(factory.Get(), anchor, position);
    ASSERT_NE(made, nullptr);
    auto* drafting = dynamic_cast<kovhost::DraftingAnnotation*>(kovhost::AsObject(made));
    ASSERT_NE(drafting, nullptr);
    EXPECT_EQ(static_cast<int>(drafting->Leaders().size()), c.leaders);
    if (c.anchorX) {
      EXPECT_NE(kovhost::DumpModelObject(*drafting).find(c.anchorX), std::string::npos)
          << kovhost::DumpModelObject(*drafting);
    }
    made->Release();
    designer.cancel();
  }
}

// The symbol goes on the weld-annotable element of the pick: an edge or a face; a sketch line is
// none, which is a failed check, and the weld is made without element.
TEST_F(WeldTest, TheSymbolGoesOnTheWeldAnnotableElement) {
  struct Case {
    const char* path;
    const char* on;
  };
  for (const Case& c : {Case{"Bracket/Edge.1", "Edge.1"}, Case{"Bracket/Face.Top", "Face.Top"},
                        Case{"Bracket/Sketch.1/Line.1", nullptr}}) {
    SCOPED_TRACE(c.path);
    std::size_t logged = Logged("error").size();
    designer.start("KovTPSCmdWeldCreation");
    ASSERT_TRUE(designer.pick(c.path));
    ASSERT_NE(Made(), nullptr);
    EXPECT_EQ(Made()->Drafting()->Text(kovhost::keys::WeldedOn), c.on ? c.on : "");
    EXPECT_EQ(Logged("error").size() - logged, c.on ? 0u : 1u);
    EXPECT_EQ(kovhost::PerformPanel("cancel"), "");
    EXPECT_EQ(Made(), nullptr);
  }
}

// The declarative panel by default, titled from its catalog; the older dialog under "Kov_OWS_LA";
// each opened for a new weld (an edit shows them for an existing one).
TEST_F(WeldTest, ThePanelIsTheDeclarativeOneOrTheOlderDialog) {
  for (bool older : {false, true}) {
    SCOPED_TRACE(older);
    if (older) Script().SetEnv("Kov_OWS_LA");
    designer.start("KovTPSCmdWeldCreation");
    ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
    KovDlgDialog* shown = Shown();
    ASSERT_NE(shown, nullptr);
    if (older) {
      EXPECT_NE(dynamic_cast<KovWeldingDlgWindow*>(shown), nullptr);
      EXPECT_EQ(std::string(shown->GetName().CastToCharPtr()), "DraftingSession");
    } else {
      auto* window = dynamic_cast<KovVidFraWindow*>(shown);
      ASSERT_NE(window, nullptr);
      EXPECT_NE(window->HostState().find("KovDbcWeldingSymbolVID:Title"), std::string::npos);
      auto* panel = dynamic_cast<KovDbcWeldSymbolPanel*>(window->HostApplicativeWidget());
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->GetDisplayMode(), 0);
    }
    EXPECT_EQ(
        kovhost::PerformUi(std::string(shown->GetName().CastToCharPtr()) + "/Size", "type", {"5"}),
        "");
    EXPECT_EQ(kovhost::PerformPanel("ok"), "");
    ASSERT_NE(Made(older ? 2 : 1), nullptr);
    EXPECT_EQ(Made(older ? 2 : 1)->Drafting()->Text(kovhost::keys::WeldSize), "5");
  }
}

// A window whose applicative widget is no weld-symbol panel is a failed check: the panel answers
// 0x8000FFFF and nothing opens; the weld stays until the designer ends the command.
TEST_F(WeldTest, AWindowWithoutWeldPanelOpensNothing) {
  kovhost::SetWeldPanelWidget("other");
  designer.start("KovTPSCmdWeldCreation");
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  EXPECT_EQ(Shown(), nullptr);
  ASSERT_EQ(Logged("error").size(), 1u);
  EXPECT_NE(Logged("error")[0].find("no weld-symbol panel"), std::string::npos);
  auto* command = dynamic_cast<KovTPSCmdWeldCreation*>(designer.activeCommand());
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->CreatePanel(), static_cast<HRESULT>(0x8000FFFFL));
  designer.cancel();
  EXPECT_EQ(Made(), nullptr);
}

// An edit kept is one undo step of its own; an edit that changed nothing, a cancelled one and a
// creation register none.
TEST_F(WeldTest, AnEditKeptIsOneUndoStepOfItsOwn) {
  KovBaseUnknown* weld = Finished();
  ASSERT_NE(weld, nullptr);
  EXPECT_EQ(Journal().Count("*KovUndoCommand::Create*"), 0) << "none in creation";
  struct Case {
    const char* typed;
    const char* button;
    int steps;
  };
  for (const Case& c : {Case{nullptr, "ok", 0}, Case{"8", "cancel", 0}, Case{"8", "close", 0},
                        Case{"8", "ok", 1}}) {
    SCOPED_TRACE(std::string(c.button) + (c.typed ? " typed" : ""));
    std::string before = kovhost::DumpModel();
    std::size_t mark = Journal().Mark();
    new KovTPSCmdWeldCreation(weld);
    designer.run();
    KovDlgDialog* shown = Shown();
    ASSERT_NE(shown, nullptr);
    auto* window = dynamic_cast<KovVidFraWindow*>(shown);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(dynamic_cast<KovDbcMemCtl*>(window->HostApplicativeWidget())->GetDisplayMode(), 1);
    if (c.typed) {
      EXPECT_EQ(kovhost::PerformUi("WeldSymbol/Size", "type", {c.typed}), "");
    }
    EXPECT_EQ(kovhost::PerformPanel(c.button), "");
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(static_cast<int>(Since(mark, {"KovUndoCommand::Create"}).size()), c.steps);
    if (c.steps == 0) {
      EXPECT_EQ(kovhost::DumpModel(), before);
      continue;
    }
    EXPECT_EQ(Made()->Drafting()->Text(kovhost::keys::WeldSize), "8");
    ASSERT_TRUE(designer.undo());
    EXPECT_EQ(kovhost::DumpModel(), before) << "one undo gives the weld back as it was";
  }
}

// The leader position flags the three symbol commands give their annotation's position infos:
// 13 for the tolerance, 5 for the weld, none for the roughness.
TEST_F(WeldTest, LeaderPositionFlagsByCommand) {
  struct Case {
    const char* command;
    const char* flags;
  };
  for (const Case& c :
       {Case{"KovTPSCmdNonSemanticGDTCreation", "{flags=13}"},
        Case{"KovTPSCmdWeldCreation", "{flags=5}"}, Case{"KovTPSCmdRoughnessCreation", nullptr}}) {
    SCOPED_TRACE(c.command);
    std::size_t mark = Journal().Mark();
    designer.start(c.command);
    ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
    std::vector<std::string> infos = Since(mark, {"AddBrotherElement"});
    if (!c.flags) {
      EXPECT_TRUE(infos.empty()) << "no leader positioning at all";
    } else {
      ASSERT_FALSE(infos.empty());
      EXPECT_NE(infos[0].find(c.flags), std::string::npos) << infos[0];
    }
    designer.cancel();
  }
}

// An edit form on a locked annotation does nothing: no panel opens, the model stays.
TEST_F(WeldTest, EditFormsOnALockedAnnotationOpenNoPanel) {
  fixture = "annotated";
  TearDown();
  SetUp();
  auto object = [&](const std::string& name) {
    return static_cast<KovBaseUnknown*>(
        static_cast<kovhost::ModelObject*>(Find<kovhost::Annotation>(kView + name)));
  };
  KovBaseUnknown* weld = Finished();
  ASSERT_NE(weld, nullptr);
  Script().Answer("KovDrwAnnotationServices::IsAnnotationLocked").Returns(true).Times(3);
  std::string before = kovhost::DumpModel();
  KovITPSRoughness_var roughness(object("Roughness.1"));
  const std::vector<std::function<void()>> edits = {
      [&] { new KovTPSCmdWeldCreation(weld); },
      [&] { new KovTPSCmdRoughnessCreation(roughness.Get(), nullptr, KovCommandModeExclusive); },
      [&] { new KovTPSCmdNonSemanticGDTCreation(object("Datum.1")); }};
  for (const auto& edit : edits) {
    edit();
    designer.run();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(designer.activeCommand(), nullptr);
  }
  EXPECT_EQ(kovhost::DumpModel(), before);
}

// Sizes typed into the panel go into the weld as they stand.
TEST_F(WeldTest, TypedSizesGoIntoTheWeldAsTheyStand) {
  designer.start("KovTPSCmdWeldCreation");
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  for (const std::string& typed :
       {std::string("   "), std::string("a\"b\\c\n"), std::string(10000, '9')}) {
    EXPECT_EQ(kovhost::PerformUi("WeldSymbol/Size", "clear"), "");
    EXPECT_EQ(kovhost::PerformUi("WeldSymbol/Size", "type", {typed}), "");
    EXPECT_EQ(Made()->Drafting()->Text(kovhost::keys::WeldSize), typed);
  }
  EXPECT_EQ(kovhost::PerformUi("WeldSymbol/SymbolType", "type", {"odd"}), "");
  EXPECT_EQ(Made()->Drafting()->Integer(kovhost::keys::WeldType, -1), 0);
  EXPECT_EQ(kovhost::PerformUi("WeldSymbol/Size", "clear"), "");
  EXPECT_FALSE(Made()->Drafting()->Has(kovhost::keys::WeldSize));
  EXPECT_EQ(kovhost::PerformPanel("ok"), "");
}

}  // namespace
