// Where a new leader may end and what ending there does: another annotation of the same view and
// surface (the annotation itself, its descendants, a cycle of fathers and a foreign father refuse
// it), the depth of the annotation's slaves brought to the reference's, a characteristic
// sub-element left out for the geometry carrying it, geometry loaded for visualisation only, and
// the model's answer about annotations that take no leader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovDbcLoadToolbox.h"
#include "KovHoxAddLeaderCmd.h"
#include "KovIDrwAnnotationEditor.h"
#include "KovModelKeys.h"
#include "KovView.h"
#include "LeaderTestSupport.h"

namespace addleaderend {

using kovhost::Annotation;
using LinkKind = kovhost::Annotation::LinkKind;

class AddLeaderEndTest : public leadertest::LeaderTest {
 protected:
  void SetUp() override {
    LeaderTest::SetUp();
    ASSERT_TRUE(Load("annotated"));
    view = dynamic_cast<kovhost::View*>(
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Leaf());
    ASSERT_NE(view, nullptr);
    // Two annotations of the front view on no toleranced surface: the one given a leader and the
    // one it may end on.
    mine = kovhost::NewAnnotation(view, "text", "Text.5", "KovTPSText", 10.0, 10.0);
    theirs = kovhost::NewAnnotation(view, "text", "Text.6", "KovTPSText", 60.0, 50.0);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
  }
  static std::string Drafting(Annotation* annotation) {
    return std::string(leadertest::kView) + annotation->Name() + "/" +
           annotation->Drafting()->Name();
  }
  // Starts the command on `mine` and ends its leader on `end`: whether the end was taken.
  bool EndOn(Annotation* end) {
    if (!designer.start("KovHoxAddLeaderCmd") || !designer.pick(Drafting(mine))) return false;
    designer.move(30.0, 30.0);
    return designer.pick(Drafting(end));
  }
  Annotation* Another(const std::string& name) {
    return kovhost::NewAnnotation(view, "text", name, "KovTPSText", 90.0, 90.0);
  }
  int Notices(const char* key) {
    return Journal().Count(std::string("information: KovDlgNotify::DisplayBlocked(*") + key + "*");
  }
  kovhost::View* view = nullptr;
  Annotation* mine = nullptr;
  Annotation* theirs = nullptr;
};

// How the annotations stand before the leader's end is dropped on `theirs`.
enum class Standing {
  Alone,
  EndOnItself,
  TheirsIsMyDescendant,
  TheirsInACycle,
  MyFatherIsAnother,
  MyFatherIsTheirs
};

struct EndRow {
  const char* name;
  Standing standing;
  bool accepted;
};

class AnnotationEndTest : public AddLeaderEndTest, public ::testing::WithParamInterface<EndRow> {};

TEST_P(AnnotationEndTest, AnotherAnnotationEndsTheLeaderOnlyWhenItIsNoDescendantNorForeign) {
  const EndRow& row = GetParam();
  Annotation* end = theirs;
  switch (row.standing) {
    case Standing::Alone:
      break;
    case Standing::EndOnItself:
      end = mine;
      break;
    case Standing::TheirsIsMyDescendant: {
      Annotation* middle = Another("Text.7");
      middle->SetLink(LinkKind::Position, mine);
      theirs->SetLink(LinkKind::Position, middle);
      break;
    }
    case Standing::TheirsInACycle: {
      // Their fathers go round without ever reaching mine: the walk stops and refuses.
      Annotation* other = Another("Text.7");
      theirs->SetLink(LinkKind::Position, other);
      other->SetLink(LinkKind::Position, theirs);
      break;
    }
    case Standing::MyFatherIsAnother:
      mine->SetLink(LinkKind::Position, Another("Text.7"));
      break;
    case Standing::MyFatherIsTheirs:
      mine->SetLink(LinkKind::Position, theirs);
      break;
  }
  EXPECT_EQ(EndOn(end), row.accepted);
  const int links = Journal().Count(
      "KovITPSPositionLinkServices::CreateLinkToReference(Text.5, *, Leader.1, 0, 1)");
  EXPECT_EQ(links, row.accepted ? 1 : 0);
  EXPECT_EQ(Host().FailedCheckCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AnnotationEndTest,
    ::testing::Values(EndRow{"Alone", Standing::Alone, true},
                      EndRow{"Itself", Standing::EndOnItself, false},
                      EndRow{"Descendant", Standing::TheirsIsMyDescendant, false},
                      EndRow{"Cycle", Standing::TheirsInACycle, false},
                      EndRow{"ForeignFather", Standing::MyFatherIsAnother, false},
                      EndRow{"OwnFather", Standing::MyFatherIsTheirs, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct DepthRow {
  const char* name;
  double depth;  // of `theirs`, `mine` and its slaves standing at 0
  int slaves;
  const char* notice;  // the message key told, or null
};

class SlaveDepthTest : public AddLeaderEndTest, public ::testing::WithParamInterface<DepthRow> {};

TEST_P(SlaveDepthTest, SlavesBeyondTheToleranceGoToTheReferencesDepthAndAreTold) {
  const DepthRow& row = GetParam();
  std::vector<Annotation*> slaves;
  for (int i = 0; i < row.slaves; ++i) {
    slaves.push_back(Another("Slave." + std::to_string(i + 1)));
    slaves.back()->SetLink(LinkKind::Position, mine);
    slaves.back()->Host_SetZ(0.0);
  }
  mine->Host_SetZ(0.0);
  theirs->Host_SetZ(row.depth);
  ASSERT_TRUE(EndOn(theirs));
  const bool moved = row.notice != nullptr;
  for (Annotation* slave : slaves)
    EXPECT_DOUBLE_EQ(slave->Double(kovhost::keys::Z), moved ? row.depth : 0.0) << slave->Name();
  EXPECT_DOUBLE_EQ(mine->Double(kovhost::keys::Z), 0.0) << "only the slaves move";
  EXPECT_EQ(Notices("MessageZSlaveModified"), row.notice && row.slaves == 1 ? 1 : 0);
  EXPECT_EQ(Notices("MessageZSlavesModified"), row.notice && row.slaves > 1 ? 1 : 0);
  EXPECT_EQ(Host().FailedCheckCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SlaveDepthTest,
    ::testing::Values(DepthRow{"WithinTolerance", 1e-9, 1, nullptr},
                      DepthRow{"OneSlaveBeyond", 5.0, 1, "MessageZSlaveModified"},
                      DepthRow{"ThreeSlavesBeyond", 5.0, 3, "MessageZSlavesModified"},
                      DepthRow{"NoSlaveNothingTold", 5.0, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The path last accepted (by the hover before the pick) is accepted again at once: the leader
// builder is not asked twice.
TEST_F(AddLeaderEndTest, ThePathLastAcceptedIsTakenWithoutANewCheck) {
  ASSERT_NE(designer.start("KovHoxAddLeaderCmd"), nullptr);
  ASSERT_TRUE(designer.pick(Drafting(mine)));
  designer.hover("Bracket/Face.Top");
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  EXPECT_EQ(Journal().Count("KovITPSLeaderBuilder::CanCreateDimensionVisu(*"), 1);
  EXPECT_EQ(Journal().Count("KovITPSPositionLinkServices::CreateLinkToReference(Text.5, *, "
                            "TTRS:Face.Top, Leader.1, 0, 1)"),
            1);
}

// A hole's axis is picked with its hole: the leader's end is tied to the hole.
TEST_F(AddLeaderEndTest, AnAxisPickedWithItsHoleTiesTheEndToTheHole) {
  ASSERT_NE(designer.start("KovHoxAddLeaderCmd"), nullptr);
  ASSERT_TRUE(designer.pick(Drafting(mine)));
  ASSERT_TRUE(designer.pick("Bracket/Hole.1/Axis.1", KovMathPoint(20.0, 20.0, 10.0)));
  EXPECT_EQ(Journal().Count("KovITPSLeaderBuilder::CanCreateDimensionVisu(Bracket/Hole.1/@*"), 1);
  EXPECT_EQ(Journal().Count("KovITPSLeaderBuilder::CanCreateDimensionVisu(Bracket/Hole.1/Axis.1*"),
            0);
  EXPECT_EQ(Journal().Count("KovITPSPositionLinkServices::CreateLinkToReference(Text.5, *, "
                            "TTRS:Hole.1, Leader.1, 0, 1)"),
            1);
}

// Without a point picked, the end goes to the first attachment point of the geometry picked, in
// the annotation's plane: the top face's origin seen on the front view.
TEST_F(AddLeaderEndTest, WithoutAPointTheEndGoesToThePickedGeometrysAttachmentPoint) {
  ASSERT_NE(designer.start("KovHoxAddLeaderCmd"), nullptr);
  ASSERT_TRUE(designer.pick(Drafting(mine)));
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  EXPECT_EQ(Journal().Count("KovITPSTTRSServices::GetRGEsOfTTRSPath(Face.Top, 0, *, 0, 0)"), 1);
  EXPECT_EQ(Journal().Count("KovITPSAttachmentPointsBuilder::SetRGE(RGE.*)"), 1);
  // The top face's origin is (50, 30, 20).
  EXPECT_EQ(Journal().Count("KovITPSPositionLinkServices::CreateLinkToReference(Text.5, (50.0000, "
                            "30.0000), 0, null, TTRS:Face.Top, Leader.1, 0, 1)"),
            1);
}

struct LoadRow {
  const char* name;
  const char* path;
  int mode;
  int available;
};

class LoadModeTest : public leadertest::LeaderTest,
                     public ::testing::WithParamInterface<LoadRow> {};

TEST_P(LoadModeTest, GeometryLoadedBelowTheModeAskedIsNotAvailable) {
  ASSERT_TRUE(Load("assembly"));
  const LoadRow& row = GetParam();
  KovPathElement_var path;
  if (*row.path) path = designer.Path(row.path);
  EXPECT_EQ(KovDbcLoadToolbox::IsLoadModeAvailable(path.Get(), row.mode), row.available);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LoadModeTest,
    ::testing::Values(LoadRow{"DesignInstance", "Bracket Assembly/Bracket.1/Face.Top", 2, 1},
                      LoadRow{"VisualisationInstance", "Bracket Assembly/Bracket.2", 2, 0},
                      LoadRow{"VisualisationAskedOnly", "Bracket Assembly/Bracket.2", 1, 1},
                      LoadRow{"NoPath", "", 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A dimension takes no leader; a leader of another annotation cannot start one.
TEST_F(AddLeaderEndTest, TheModelRefusesALeaderOnADimensionOrFromAnotherAnnotationsLeader) {
  KovIDrwAnnotationEditor_var dimension(
      static_cast<kovhost::ModelObject*>(InView("Dimension.1")->Drafting()));
  KovIDrwAnnotationEditor_var text(static_cast<kovhost::ModelObject*>(mine->Drafting()));
  ASSERT_TRUE(dimension);
  ASSERT_TRUE(text);
  kovhost::DraftingLeader* own = mine->Drafting()->AddLeader(1.0, 1.0);
  kovhost::DraftingLeader* foreign = theirs->Drafting()->AddLeader(2.0, 2.0);
  EXPECT_EQ(dimension->CanAddLeader(nullptr, 0), 0);
  EXPECT_EQ(text->CanAddLeader(nullptr, 0), 1);
  EXPECT_EQ(text->CanAddLeader(static_cast<KovIDrwLeader*>(own), 0), 1);
  EXPECT_EQ(text->CanAddLeader(static_cast<KovIDrwLeader*>(foreign), 0), 0);
}

}  // namespace addleaderend
