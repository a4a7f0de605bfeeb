// Selection propagation on the default part: the toggles shown for the picked element's kind and
// the elements each toggle adds to the pick.
#include "CreationFlowTestSupport.h"
#include "KovFrmEditor.h"
#include "KovSktCheckAgent.h"
#include "KovTPSCmdCreationBaseForPropagationSel.h"

namespace creationtest {
namespace {

// Drives an annotation creation command whose pick can be widened by toggles, and reads back what
// the command then shows and holds. Each test starts the command, picks an element by its path
// and, where propagation itself is tested, checks a toggle and runs the designer again so that the
// command can react. Two places are read afterwards: the current editor's SDO for the toggles on
// offer, and the geometry agent's value list for the elements held. The pick has to come first,
// since its kind decides the toggles and it stays at the head of the values.
class PropagatingText : public KovTPSCmdCreationBaseForPropagationSel {
 public:
  PropagatingText()
      : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGeometry,
                                               KovCommandModeExclusive, 0) {}
  // The pointer starts as null, so without a factory the command receives null and not an
  // indeterminate value.
  KovITPS* CreateTPS(KovITPSFactory* factory) override {
    KovITPS* text = nullptr;
    if (factory) factory->CreateText(&text);
    return text;
  }
  // The toggle of a name, as the SDO shows it.
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    KovSO* sdo = KovFrmEditor::GetCurrentEditor()->GetSDO();
    // Entries that are not toggles are skipped and the SDO's order is kept, so the comparisons in
    // the tests also fix the order of the toggles.
    for (int i = 0; i < sdo->GetSize(); ++i)
      if (auto* toggle = dynamic_cast<KovSktCheckAgent*>((*sdo)[i]))
        names.emplace_back(toggle->GetName().CastToCharPtr());
    return names;
  }
  // The picked elements the geometry agent holds, by name.
  std::vector<std::string> Values() {
    std::vector<std::string> names;
    KovSO* values = _ttrsAgent->GetListOfValues();
    for (int i = 0; i < values->GetSize(); ++i) {
      auto* path = dynamic_cast<KovPathElement*>((*values)[i]);
      // The name is read from the leaf's father. A value that is no path, or has no model object
      // there, becomes "?", so the list keeps one entry per value and a bad one shows up in the
      // comparison.
      auto* leaf = path ? dynamic_cast<kovhost::ModelObject*>(path->GetFatherOfLeaf()) : nullptr;
      names.push_back(leaf ? leaf->Name() : "?");
    }
    return names;
  }
  using KovTPSCmdCreationBaseForPropagationSel::_canonicityAgent;
  using KovTPSCmdCreationBaseForPropagationSel::_cylinderPatternAgent;
  using KovTPSCmdCreationBaseForPropagationSel::_propagationSO;
  using KovTPSCmdCreationBaseForPropagationSel::_threadPatternAgent;
  using KovTPSCmdCreationBaseForPropagationSel::_ttrsAgent;
};

class PropagationTest : public CreationFlowTest {
 protected:
  PropagatingText* StartPropagating() {
    auto* command = new PropagatingText();
    designer.run();
    return command;
  }
};

struct ToggleCase {
  const char* name;
  const char* pick;
  std::vector<std::string> shown;
};

class ToggleTest : public PropagationTest, public ::testing::WithParamInterface<ToggleCase> {};

// No toggle is checked here; only the offer is tested. The match is exact: Thread.1 lies under
// Hole.1 in the path but gets the thread toggle alone, and the axis must give an empty list.
TEST_P(ToggleTest, ThePickedElementsKindDecidesTheTogglesShown) {
  StartPropagating();
  ASSERT_TRUE(designer.pick(GetParam().pick));
  EXPECT_EQ(PropagatingText::Shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ToggleTest,
    ::testing::Values(
        ToggleCase{
            "Cylinder",
            "Bracket/Hole.1",
            {"CanonicityPropagationAgentResource", "PatternCylinderPropagationAgentResource"}},
        ToggleCase{
            "Thread", "Bracket/Hole.1/Thread.1", {"PatternCGThreadPropagationAgentResource"}},
        ToggleCase{"Plane", "Bracket/Face.Top", {"CanonicityPropagationAgentResource"}},
        ToggleCase{"NoCanonicalKind", "Bracket/Hole.1/Axis.1", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropagationTest, CanonicityAddsTheOtherHolesOnceAndNotThePickedOne) {
  PropagatingText* command = StartPropagating();
  ASSERT_TRUE(designer.pick("Bracket/Hole.1"));
  // The second round starts with all four holes already held, so the same counts prove that
  // repeating the propagation adds no duplicates.
  for (int twice = 0; twice < 2; ++twice) {
    command->_canonicityAgent->Check();
    designer.run();
    // Three are propagated, Hole.2 to Hole.4; with the picked Hole.1 that makes the four values
    // below.
    EXPECT_EQ(command->_propagationSO.GetSize(), 3);
    EXPECT_EQ(command->Values(),
              (std::vector<std::string>{"Hole.1", "Hole.2", "Hole.3", "Hole.4"}));
    // The toggle is back at 0 after its work, so the next round's Check is a new activation.
    EXPECT_EQ(command->_canonicityAgent->GetState(), 0);
  }
  // The propagated pick re-valuated the one annotation, and the toggles are still offered.
  EXPECT_EQ(Journal().Count("*KovITPSFactory::CreateText*"), 1);
  EXPECT_EQ(PropagatingText::Shown(),
            (std::vector<std::string>{"CanonicityPropagationAgentResource",
                                      "PatternCylinderPropagationAgentResource"}));
}

TEST_F(PropagationTest, ThePatternOfTheHolesListsTheFourAndTheThreadAlone) {
  PropagatingText* command = StartPropagating();
  ASSERT_TRUE(designer.pick("Bracket/Hole.2"));
  command->_cylinderPatternAgent->Check();
  designer.run();
  // The picked hole stays first and the others follow in their own order: 2, then 1, 3, 4.
  EXPECT_EQ(command->Values(), (std::vector<std::string>{"Hole.2", "Hole.1", "Hole.3", "Hole.4"}));
  EXPECT_EQ(command->_cylinderPatternAgent->GetState(), 0);

  // The first command is exclusive and has to be gone before another one is started for the
  // thread.
  designer.cancel();
  PropagatingText* threads = StartPropagating();
  ASSERT_TRUE(designer.pick("Bracket/Hole.1/Thread.1"));
  threads->_threadPatternAgent->Check();
  designer.run();
  // Nothing is propagated from the thread, so the agent still holds just the pick.
  EXPECT_EQ(threads->_propagationSO.GetSize(), 0);
  EXPECT_EQ(threads->Values(), std::vector<std::string>{"Thread.1"});
}

TEST_F(PropagationTest, ResourcesNameThePropagatingBase) {
  PropagatingText* command = StartPropagating();
  EXPECT_EQ(std::string(command->GetResourceClass(0).CastToCharPtr()),
            "KovTPSCmdCreationBaseForPropagationSel");
  // Index 1 is checked only by exclusion: any name but that of the plain creation base passes.
  EXPECT_NE(std::string(command->GetResourceClass(1).CastToCharPtr()), "KovTPSCmdCreationBase");
}

}  // namespace
}  // namespace creationtest
