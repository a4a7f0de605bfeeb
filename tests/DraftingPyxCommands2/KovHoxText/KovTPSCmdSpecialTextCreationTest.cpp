// The pattern-text command as the schema instantiation runs it: the count of the surface's
// elements written as the text with its leader, the attachment points given at the end in their
// order, the selection emptied, and what a missing piece leaves out.
#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovFrontView.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotation.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovSO.h"
#include "KovTPSCmdSpecialTextCreation.h"
#include "KovTTRS.h"

namespace {

class PatternTextTest : public kovtest::FrontViewTest {
 protected:
  void TearDown() override {
    designer.run();
    FrontViewTest::TearDown();
  }
  // A TTRS over that many of the bracket's holes (not kept by the model).
  KovVar<kovhost::TTRS> Holes(int count) {
    std::vector<kovhost::ModelObject*> holes;
    for (int i = 1; i <= count; ++i)
      holes.push_back(kovhost::Model::Current().Lookup("Bracket/Hole." + std::to_string(i)).Leaf());
    KovVar<kovhost::TTRS> ttrs;
    ttrs.Attach(kovhost::MakeTTRS("TTRS:Holes", holes, 6));
    return ttrs;
  }
  // Runs the command on a new pattern text, as the schema instantiation does.
  kovhost::Annotation* Run(kovhost::TTRS* ttrs, bool withText = true) {
    kovhost::Annotation* text =
        withText ? kovhost::NewAnnotation(view, "pattern-text", "Pattern Text.1", "KovTPSText")
                 : nullptr;
    designer.construct([&] {
      auto* command = new KovTPSCmdSpecialTextCreation(ttrs, text, KovCommandModeExclusive);
      command->SetPointAndVector(KovMathPoint(15, 15, 20), 1, KovMathVector(1, 0, 0));
      return command;
    });
    return text;
  }
  kovhost::Designer designer;
};

// The text is the count of the surface's elements and the letter x, placed with its leader.
struct CountCase {
  const char* name;
  int holes;  // -1: no TTRS handed in
  const char* text;
};

class PatternTextCountTest : public PatternTextTest,
                             public ::testing::WithParamInterface<CountCase> {};

TEST_P(PatternTextCountTest, TheTextCountsTheElements) {
  const CountCase& c = GetParam();
  KovVar<kovhost::TTRS> holes = c.holes >= 0 ? Holes(c.holes) : KovVar<kovhost::TTRS>();
  std::size_t mark = Journal().Mark();
  kovhost::Annotation* text = Run(holes.Get());
  EXPECT_EQ(designer.activeCommand(), nullptr) << "it ends by itself";
  ASSERT_NE(text->Drafting(), nullptr);
  EXPECT_EQ(text->Drafting()->Text("text"), c.text);
  std::vector<std::string> created = Journal().LinesSince(mark, {"CreateText"});
  ASSERT_EQ(created.size(), 1u);
  EXPECT_NE(created[0].find(std::string(", \"") + c.text + "\")"), std::string::npos) << created[0];
  EXPECT_EQ(Journal().LinesSince(mark, {"AddLeader"}).size(), 1u);
  EXPECT_EQ(text->Drafting()->Leaders().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Counts, PatternTextCountTest,
                         ::testing::Values(CountCase{"FourHoles", 4, "4x"},
                                           CountCase{"OneHole", 1, "1x"},
                                           CountCase{"NoElements", 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// At the end: the attachment points in their order, then the base's end, then the selection
// emptied; one undo step keeps it all.
TEST_F(PatternTextTest, TheEndAttachesThePointsThenRunsTheBaseAndEmptiesTheSelection) {
  KovVar<kovhost::TTRS> holes = Holes(4);
  designer.select({"Bracket/Face.Top"});
  Run(holes.Get());
  std::string why;
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovITPSAttachmentPointsBuilder::SetTPS(Pattern Text.1)",
       "KovITPSAttachmentPointsBuilder::SetRGE(TTRS:Holes)",
       "KovITPSAttachmentPointsBuilder::Compute()",
       "KovITPSAttachmentPointsBuilder::GetPoints(&ptr)",
       "Pattern Text.1: KovITPSAssociativeVisu::SetLinkTTRS(null)",
       "Pattern Text.1: KovITPSAssociativeVisu::SetAttachmentPoints(ptr)",
       "Pattern Text.1: KovITPSAssociativeVisu::SetUpdateFlag(1)",
       "Pattern Text.1: KovITPSAssociativeVisu::SetAttachmentIndex(1, 0)",
       "Pattern Text.1: KovITPSAssociativeVisu::Update()",
       "KovTPSPropTBToolbox::CancelCmdUpdateTB(KovFrmEditor#1)",
       "KovITPSContextServices::AnnotationCreated(Pattern Text.1)", "KovCSO::Empty(0)"},
      {}, &why))
      << why;
  EXPECT_EQ(KovFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  EXPECT_TRUE(Logged("error").empty());
}

// Without its pattern text, its builder or its visualisation the end skips the attachment points
// after the check, and the base's end and the emptied selection still come.
struct MissingAtEndCase {
  const char* name;
  bool withText;
  bool withoutBuilder;
  bool withoutVisu;
};

class PatternTextMissingAtEndTest : public PatternTextTest,
                                    public ::testing::WithParamInterface<MissingAtEndCase> {};

TEST_P(PatternTextMissingAtEndTest, TheBaseEndStillRuns) {
  const MissingAtEndCase& c = GetParam();
  KovVar<kovhost::TTRS> holes = Holes(2);
  if (c.withoutBuilder)
    Script().MakeComponentMissing(kovhost::ComponentFamily::TPS,
                                  KovTPSComponent_AttachmentPointsBuilder);
  kovhost::Annotation* text =
      c.withText ? kovhost::NewAnnotation(view, "pattern-text", "Pattern Text.1", "KovTPSText")
                 : nullptr;
  if (c.withoutVisu) Script().RemoveInterface(text, IID_KovITPSAssociativeVisu);
  designer.select({"Bracket/Face.Top"});
  std::size_t mark = Journal().Mark();
  designer.construct(
      [&] { return new KovTPSCmdSpecialTextCreation(holes.Get(), text, KovCommandModeExclusive); });
  // Without a text to place the creation is abandoned and the command waits: the designer ends
  // it, and the base undoes what it did.
  const bool waited = designer.activeCommand() != nullptr;
  EXPECT_EQ(waited, !c.withText);
  if (waited) designer.cancel();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  // The end's own check (the creation may have checked the missing builder as well).
  EXPECT_GE(Logged("error").size(), 1u);
  EXPECT_TRUE(Journal().LinesSince(mark, {"SetAttachmentIndex", "SetUpdateFlag"}).empty());
  EXPECT_FALSE(Journal()
                   .LinesSince(mark, waited ? std::vector<std::string>{"ExecuteUndoAtEnd"}
                                            : std::vector<std::string>{"CancelCmdUpdateTB"})
                   .empty())
      << "the base's end";
  EXPECT_FALSE(Journal().LinesSince(mark, {"KovCSO::Empty"}).empty());
  EXPECT_EQ(KovFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(Missing, PatternTextMissingAtEndTest,
                         ::testing::Values(MissingAtEndCase{"NoPatternText", false, false, false},
                                           MissingAtEndCase{"NoBuilder", true, true, false},
                                           MissingAtEndCase{"NoVisualisation", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the factory's base factory, the leader builder or the TTRS services there is no text.
struct NoTextCase {
  const char* name;
  KovTPSComponent missing;
};

class PatternTextNoTextTest : public PatternTextTest,
                              public ::testing::WithParamInterface<NoTextCase> {};

TEST_P(PatternTextNoTextTest, NoTextIsCreated) {
  Script().MakeComponentMissing(kovhost::ComponentFamily::TPS, GetParam().missing);
  KovVar<kovhost::TTRS> holes = Holes(4);
  std::size_t mark = Journal().Mark();
  Run(holes.Get());
  EXPECT_TRUE(Journal().LinesSince(mark, {"CreateText", "AddLeader"}).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Missing, PatternTextNoTextTest,
    ::testing::Values(NoTextCase{"NoLeaderBuilder", KovTPSComponent_LeaderBuilder},
                      NoTextCase{"NoTTRSServices", KovTPSComponent_TTRSServices}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatternTextTest, NoBaseFactoryNoText) {
  KovVar<kovhost::TTRS> holes = Holes(4);
  kovhost::Annotation* text =
      kovhost::NewAnnotation(view, "pattern-text", "Pattern Text.1", "KovTPSText");
  auto* probe = new KovTPSCmdSpecialTextCreation(holes.Get(), text, KovCommandModeUndefined);
  KovMathPoint2D anchor(0, 0), position(10, 10);
  EXPECT_EQ(probe->CreateDftAnnot(nullptr, anchor, position), nullptr);
  // Without a TTRS the text is empty.
  auto* noTTRS = new KovTPSCmdSpecialTextCreation(nullptr, text, KovCommandModeUndefined);
  KovIAnnFactory_var factory(static_cast<kovhost::ModelObject*>(view));
  ASSERT_TRUE(factory);
  std::size_t mark = Journal().Mark();
  KovIDftAnnotation* made = noTTRS->CreateDftAnnot(factory.Get(), anchor, position);
  EXPECT_NE(made, nullptr);
  if (made) made->Release();
  std::vector<std::string> created = Journal().LinesSince(mark, {"CreateText"});
  ASSERT_EQ(created.size(), 1u);
  EXPECT_NE(created[0].find(", \"\")"), std::string::npos) << created[0];
  noTTRS->RequestDelayedDestruction();
  // The command's own answer to its creation: the pattern text, with a reference.
  KovITPS* answered = probe->CreateTPS(nullptr);
  EXPECT_EQ(answered, static_cast<KovITPS*>(text));
  if (answered) answered->Release();
  EXPECT_EQ(probe->GetResourceClass(0), KovString("KovTPSCmdSpecialTextCreation"));
  EXPECT_EQ(probe->GetResourceFilename(1), KovString("KovTPSCmdCreationBaseForPropagationSel"));
  probe->RequestDelayedDestruction();
}

}  // namespace
