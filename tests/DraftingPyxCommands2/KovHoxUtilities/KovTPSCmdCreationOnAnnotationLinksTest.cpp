// The pieces of the creation on a picked annotation, case by case on the annotated bracket: the
// projecting mode and anchor a picked dimension gives, the placement through the host's position
// manager and its fallback, the leader along a dimension line, the links at the end of the
// command, the dimension visualisation, the group order, and the clash visualisation.
#include <gmock/gmock.h>

#include <cmath>

#include "KovDbcAssocInfosDim.h"
#include "KovDibTolerances.h"
#include "KovDuiAssocInfosHotPoint.h"
#include "KovHoxReferences.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwOrientable.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxSet.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovTolerance.h"
#include "OnAnnotationTestSupport.h"

namespace creationtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// ---- the projecting mode of a picked dimension ------------------------------------------------

struct ModeRow {
  const char* name;
  KovMathPoint pick;
  std::function<void(kovhost::DraftingAnnotation&)> change;
  HRESULT result;
  int mode;  // 9: untouched
  bool inside;
};

class ProjectingModeTest : public OnAnnotationTest,
                           public ::testing::WithParamInterface<ModeRow> {};

TEST_P(ProjectingModeTest, ThePickOnADimensionGivesItsProjectingMode) {
  const ModeRow& row = GetParam();
  kovhost::Annotation* dimension = Annotation("Dimension.1");
  if (row.change) row.change(*dimension->Drafting());
  KindCreation* command = StartKind("text");
  command->_selectedTPS = dimension;
  dimension->AddRef();
  command->_pickPoint = row.pick;
  int mode = 9;
  EXPECT_EQ(command->AnalyseDrwDimensionForProjMode(mode), row.result);
  EXPECT_EQ(mode, row.mode);
  EXPECT_EQ(command->_pickInsideAnnot, row.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, ProjectingModeTest,
    ::testing::Values(
        ModeRow{"OnTheLineAt3_5", {30, 66.5, 0}, {}, S_OK, 4, false},
        ModeRow{"NearAnExtensionLineAt3_6", {30, 66.4, 0}, {}, S_OK, 3, false},
        ModeRow{"AnExtensionLineStartingOnTheLine",
                {30, 10, 0},
                [](kovhost::DraftingAnnotation& d) { d.SetProperty("extension-1-y", 69.95); },
                S_OK,
                4,
                false},
        ModeRow{"ADegenerateDimension",
                {30, 66, 0},
                [](kovhost::DraftingAnnotation& d) { d.SetProperty("line-2-x", 0.0); },
                S_OK,
                5,
                true},
        ModeRow{"ANonLinearDimension",
                {30, 66, 0},
                [](kovhost::DraftingAnnotation& d) { d.SetProperty("not-linear", true); },
                S_OK,
                9,
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnAnnotationTest, NoDimensionNoProjectingMode) {
  KindCreation* command = StartKind("text");
  command->_selectedTPS = Annotation("Datum.1");
  command->_selectedTPS->AddRef();
  int mode = 9;
  EXPECT_EQ(command->AnalyseDrwDimensionForProjMode(mode), E_FAIL);
  EXPECT_EQ(mode, 9);
}

// A pick inside a dimension's box counts for a tolerance only.
TEST_F(OnAnnotationTest, APickInsideTheBoxCountsForAToleranceOnly) {
  const KovMathPoint inside(50, 65, 0);
  for (const char* kind : {"gdt", "datum"}) {
    KindCreation* command = StartKind(kind);
    ASSERT_TRUE(PickAnnotation("Dimension.1", &inside));
    EXPECT_EQ(command->_pickInsideAnnot, std::string(kind) == "gdt") << kind;
    ASSERT_NE(command->_anchor2D, nullptr);
    EXPECT_EQ(*command->_anchor2D, KovMathPoint2D(50, 65)) << "the anchor is where the pick hit";
    designer.cancel();
  }
}

// A roughness on a dimension has its anchor brought onto the line it belongs to: the dimension
// line for the host's types 5 to 8 (or a pick on the line), the nearer extension line otherwise.
TEST_F(OnAnnotationTest, ARoughnessAnchorIsProjectedOntoItsLine) {
  struct Case {
    KovMathPoint pick;
    long long type;
    KovMathPoint2D anchor;
  };
  for (const Case& c : {Case{{30, 60, 0}, 5, {30, 70}}, Case{{30, 71, 0}, 0, {30, 70}},
                        Case{{5, 60, 0}, 0, {0, 60}}, Case{{97, 60, 0}, 0, {100, 60}}}) {
    Annotation("Dimension.1")->Drafting()->SetProperty(kovhost::keys::DimensionType, c.type);
    KindCreation* command = StartKind("roughness");
    ASSERT_TRUE(PickAnnotation("Dimension.1", &c.pick));
    ASSERT_NE(command->_anchor2D, nullptr);
    EXPECT_EQ(*command->_anchor2D, c.anchor) << c.pick.GetX() << " " << c.pick.GetY();
    designer.cancel();
  }
}

// The offset from a dimension goes through the leader builder, for any kind but a tolerance, and
// then no offset is pending.
TEST_F(OnAnnotationTest, AnOffsetFromTheDimensionIsNoLongerPending) {
  KindCreation* command = StartKind("text");
  ASSERT_TRUE(PickAnnotation("Dimension.1"));
  KovIDrwDimDimension_var dimension(static_cast<kovhost::ModelObject*>(Annotation("Dimension.1")));
  KovMathPoint2D point(1, 2);
  double a = 0, b = 0;
  EXPECT_EQ(command->OffsetTPSSelectedDim(dimension, point, &a, &b), S_OK);
  EXPECT_FALSE(command->_dimOffsetPending);
  EXPECT_EQ(Journal().Count("*KovITPSLeaderBuilder::OffsetFromDimension(Dimension.1*"), 1);
}

// ---- placement through the host's position manager ------------------------------------------

// A pick with a dimension's information places the new annotation through the host's manager
// and links it with that mode, then in orientation unless the dimension's value text keeps an
// orientation of its own that the dimension line does not follow; a hot point's information gives
// mode 2, and mode 1 for the orientation.
struct ManagerRow {
  const char* name;
  int infoMode;  // -1: a hot point
  long long textOrientation;
  double offeredDegrees;  // the dimension's offered orientation (its line runs at 0 degrees)
  double toleranceTimes;  // or this many times the angular tolerance, when not 0
  std::vector<std::string> links;
};

class ManagerPlacementTest : public OnAnnotationTest,
                             public ::testing::WithParamInterface<ManagerRow> {};

TEST_P(ManagerPlacementTest, TheManagerPlacesAndTheModeLinks) {
  const ManagerRow& row = GetParam();
  kovhost::DraftingAnnotation* dimension = Annotation("Dimension.1")->Drafting();
  dimension->SetProperty(kovhost::keys::TextOrientation, row.textOrientation);
  const double degrees =
      row.toleranceTimes != 0.0
          ? row.toleranceTimes * KovDibTolerances::GetTolerance(4) * 180.0 / 3.14159265358979323846
          : row.offeredDegrees;
  dimension->SetProperty(kovhost::keys::OrientationAngle, degrees);
  KindCreation* command = StartKind("text");
  KovBaseUnknown_var info;
  if (row.infoMode < 0)
    info.Attach(new KovDuiAssocInfosHotPoint());
  else
    info.Attach(new KovDbcAssocInfosDim(row.infoMode));
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(PickAnnotation("Dimension.1", nullptr, info.Get()));
  EXPECT_THAT(Journal().LinesSince(mark, {"CreateAssociativePosition"}),
              ElementsAreArray(row.links));
  EXPECT_EQ(NameOf(command->_referenceTPS), "Dimension.1") << "placed: it follows the mouse";
  EXPECT_TRUE(Logged("error").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Manager, ManagerPlacementTest,
    ::testing::Values(
        ManagerRow{"DimensionModeSevenFollowingItsText",
                   7,
                   0,
                   30.0,
                   0.0,
                   {"KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 7, 1, 0, "
                    "Dimension.1, null, 1, 1, 1)",
                    "KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 7, 1, 0, "
                    "Dimension.1, null, 0, 0, 1)"}},
        ManagerRow{"OrientedTextWithinTheTolerance",
                   7,
                   1,
                   0.0,
                   0.5,
                   {"KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 7, 1, 0, "
                    "Dimension.1, null, 1, 1, 1)",
                    "KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 7, 1, 0, "
                    "Dimension.1, null, 0, 0, 1)"}},
        ManagerRow{"OrientedTextBeyondTheTolerance",
                   7,
                   1,
                   0.0,
                   2.0,
                   {"KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 7, 1, 0, "
                    "Dimension.1, null, 1, 1, 1)"}},
        ManagerRow{"AntiParallel",
                   4,
                   1,
                   180.0,
                   0.0,
                   {"KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 4, 1, 0, "
                    "Dimension.1, null, 1, 1, 1)"}},
        ManagerRow{"HotPoint",
                   -1,
                   0,
                   0.0,
                   0.0,
                   {"KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 2, 1, 0, "
                    "Dimension.1, null, 1, 1, 1)",
                    "KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 1, 1, 0, "
                    "Dimension.1, null, 0, 0, 1)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A manager that fails leaves the annotation to the geometric rule; a failure after the
// manager's position link moves it by the rule without a second position link.
TEST_F(OnAnnotationTest, AfterTheManagersLinkTheRuleMovesWithoutASecondLink) {
  struct Case {
    bool managerFails;
    bool orientationMissing;
    const char* firstLink;
  };
  for (const Case& c :
       {Case{true, false,
             "KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 1, 1, 0, "
             "Dimension.1, null, 1, 0, 1)"},
        Case{false, true,
             "KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 7, 1, 0, "
             "Dimension.1, null, 1, 1, 1)"}}) {
    ASSERT_TRUE(kovhost::LoadFixture("annotated"));
    Annotation("Dimension.1")->Drafting()->SetProperty(kovhost::keys::TextOrientation, 1LL);
    if (c.managerFails) Script().Answer("KovDbcAnnotPositionMng::Run").Returns(1).Times(1);
    if (c.orientationMissing)
      Script().RemoveInterface(static_cast<kovhost::ModelObject*>(Annotation("Dimension.1")),
                               IID_KovIDrwOrientable);
    KindCreation* command = StartKind("text");
    KovBaseUnknown_var info;
    info.Attach(new KovDbcAssocInfosDim(7));
    const std::size_t mark = Journal().Mark();
    ASSERT_TRUE(PickAnnotation("Dimension.1", nullptr, info.Get()));
    EXPECT_EQ(Where(Made(command)), KovMathPoint2D(0, 57)) << "under the dimension by the rule";
    const std::vector<std::string> links =
        Journal().LinesSince(mark, {"CreateAssociativePosition"});
    EXPECT_THAT(links, ElementsAre(c.firstLink)) << "one position link";
    EXPECT_EQ(Logged("error").empty(), !c.orientationMissing);
    designer.cancel();
  }
}

TEST_F(OnAnnotationTest, NothingToPlaceOrNothingToPlaceAgainstReturnsAtOnce) {
  KindCreation* command = StartKind("text");
  ASSERT_TRUE(PickAnnotation("Datum.1"));
  unsigned char notPositioned = 0;
  const std::size_t mark = Journal().Mark();
  command->PositionAnnotToAnnot(nullptr, command->_selectedTPS, nullptr, 0.0, notPositioned);
  EXPECT_EQ(notPositioned, 1);
  notPositioned = 0;
  command->PositionAnnotToAnnot(command->_tps, nullptr, nullptr, 0.0, notPositioned);
  EXPECT_EQ(notPositioned, 1);
  EXPECT_EQ(Logged("error").size(), 2u);
  EXPECT_TRUE(Journal().LinesSince(mark, {"KovIDrwAnnotationComponent"}).empty());
}

// ---- the leader along a picked dimension ------------------------------------------------------

// A tolerance's leader before any offset from the dimension is an orientation leader (mode 8);
// with the environment variable a TTRS version level from 63400 also links its position in mode 4.
struct VersionRow {
  const char* name;
  bool variable;
  int level;
  bool positionCall;
};

class VersionTest : public OnAnnotationTest, public ::testing::WithParamInterface<VersionRow> {};

TEST_P(VersionTest, TheVersionLevelAndTheVariableAddThePositionOnTheDimension) {
  const VersionRow& row = GetParam();
  if (row.variable) Script().SetEnv("Kov_654135_LA");
  Script().Answer("KovITTRSVersioningServices::GetVersionLevel").Outputs(row.level);
  KindCreation* command = StartKind("gdt", true);
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(PickAnnotation("Dimension.1"));
  std::vector<std::string> expected;
  if (row.positionCall)
    expected.push_back(
        "KovITPSPositionLinkServices::CreateAssociativePosition(Geometrical "
        "Tolerance.1, 4, 1, 0, Dimension.1, null, 1, 0, 1)");
  expected.push_back(
      "KovITPSPositionLinkServices::CreateLinkToReference(Geometrical "
      "Tolerance.1, (0.0000, 0.0000), 8, Dimension.1, null, Leader.1, 1, 1)");
  if (!row.positionCall)
    expected.push_back(
        "KovITPSPositionLinkServices::CreateAssociativePosition(Geometrical "
        "Tolerance.1, 1, 1, 0, Dimension.1, null, 1, 0, 1)");
  EXPECT_THAT(Journal().LinesSince(mark, {"CreateAssociativePosition", "CreateLinkToReference"}),
              ElementsAreArray(expected));
  EXPECT_TRUE(command->_assocLeaderDone && command->_assocPositionDone);
}

INSTANTIATE_TEST_SUITE_P(Leaders, VersionTest,
                         ::testing::Values(VersionRow{"Level63400", true, 63400, true},
                                           VersionRow{"Level63399", true, 63399, false},
                                           VersionRow{"NoVariable", false, 63400, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Set straight and moved along the dimension line, from its end farther from the annotation: 25.0
// on a parallel line towards positive x, 50.0 towards negative x, 10.0 on a line at an angle.
TEST_F(OnAnnotationTest, TheLeaderedAnnotationMovesAlongTheDimensionLine) {
  struct Case {
    double boxWidth;
    KovMathPoint2D secondEnd;
    KovMathPoint2D position;
    long long textMode;
  };
  const double s = 1.0 / std::sqrt(1.01);  // the unit of (1, 0.1)
  for (const Case& c : {Case{100.0, {100, 70}, {-50, 70}, 5}, Case{40.0, {100, 70}, {125, 70}, 5},
                        Case{100.0, {100, 80}, {100 + 10 * s, 80 + s}, 5}}) {
    ASSERT_TRUE(kovhost::LoadFixture("annotated"));
    kovhost::DraftingAnnotation* dimension = Annotation("Dimension.1")->Drafting();
    dimension->SetProperty(kovhost::keys::Width, c.boxWidth);
    dimension->SetProperty(kovhost::keys::Line2X, c.secondEnd.GetX());
    dimension->SetProperty(kovhost::keys::Line2Y, c.secondEnd.GetY());
    KindCreation* command = StartKind("datum", true);
    ASSERT_TRUE(PickAnnotation("Dimension.1"));
    const KovMathPoint2D at = Where(Made(command));
    EXPECT_NEAR(at.GetX(), c.position.GetX(), 1e-9) << c.boxWidth << " " << c.secondEnd.GetY();
    EXPECT_NEAR(at.GetY(), c.position.GetY(), 1e-9) << c.boxWidth << " " << c.secondEnd.GetY();
    EXPECT_EQ(Made(command)->Drafting()->Integer(kovhost::keys::TextMode), c.textMode);
    designer.cancel();
  }
}

// A zero-length dimension line gives no direction to move along: no move, a logged check.
TEST_F(OnAnnotationTest, AZeroLengthDimensionLineMovesNothing) {
  kovhost::DraftingAnnotation* dimension = Annotation("Dimension.1")->Drafting();
  dimension->SetProperty(kovhost::keys::Line2X, 0.0);
  KindCreation* command = StartKind("datum", true);
  ASSERT_TRUE(PickAnnotation("Dimension.1"));
  EXPECT_EQ(Where(Made(command)), KovMathPoint2D(0, 70));
  EXPECT_THAT(Logged("error"), ElementsAre(::testing::HasSubstr("direction along the dimension")));
}

// ---- links at the end --------------------------------------------------------------------------

// The last leader: kept for later without one; tied to nothing without a reference (the anchor is
// given up all the same); on a picked dimension with its offset pending an orientation link,
// marked modified and subscribed.
TEST_F(OnAnnotationTest, TheLastLeaderIsLinkedOnceAndTheAnchorGivenUp) {
  KindCreation* plain = StartKind("text");
  ASSERT_TRUE(PickAnnotation("Datum.1"));
  KovIPyxDrawable_var drawable(plain->_tps);
  ASSERT_NE(plain->_anchor2D, nullptr);
  plain->CreateAssociativeLeader(drawable, nullptr, nullptr);
  EXPECT_NE(plain->_anchor2D, nullptr) << "no leader: the anchor stays";
  designer.cancel();

  KindCreation* leadered = StartKind("datum", true);
  ASSERT_TRUE(PickAnnotation("Dimension.1"));
  KovIPyxDrawable_var withLeader(leadered->_tps);
  KovIDrwMarkupable_var markupable(leadered->_selectedTPS);
  const std::size_t mark = Journal().Mark();
  leadered->CreateAssociativeLeader(withLeader, markupable, nullptr);
  EXPECT_THAT(
      Journal().LinesSince(mark,
                           {"KovIAnnAssociativityManager", "MarkModified", "KovITPSSubscriber"}),
      ElementsAre(::testing::StartsWith(
                      "Leader.1: KovIAnnAssociativityManager::CreateAssociativeOrientation("),
                  "Leader.1: KovISpecObject::MarkModified()",
                  ::testing::HasSubstr("KovITPSSubscriber::Subscribe()")));
  EXPECT_EQ(leadered->_leader, nullptr);
  EXPECT_EQ(leadered->_anchor2D, nullptr);
  designer.cancel();

  KindCreation* alone = StartKind("datum", true);
  ASSERT_TRUE(PickAnnotation("Dimension.1"));
  KovIPyxDrawable_var aloneDrawable(alone->_tps);
  kovlib::ReleaseAndClear(alone->_selectedTPS);
  kovlib::ReleaseAndClear(alone->_ttrs);
  Made(alone)->SetTTRSItems({});
  const std::size_t before = Journal().Mark();
  alone->CreateAssociativeLeader(aloneDrawable, nullptr, nullptr);
  EXPECT_TRUE(Journal().LinesSince(before, {"KovIAnnAssociativityManager"}).empty());
  EXPECT_EQ(alone->_anchor2D, nullptr) << "a leader but nothing to link it to";
  designer.cancel();
}

// A datum, target or tolerance on a roughness is linked to the surface instead; a link that
// fails keeps its flag down and the end of the command makes it again.
TEST_F(OnAnnotationTest, ARoughnessSupportLinksToTheSurfaceAndAFailedLinkIsRetried) {
  struct Case {
    const char* kind;
    const char* picked;
    HRESULT answer;
  };
  for (const Case& c : {Case{"text", "Datum.1", S_OK}, Case{"text", "Roughness.1", S_OK},
                        Case{"datum", "Roughness.1", E_FAIL}}) {
    KindCreation* command = StartKind(c.kind);
    ASSERT_TRUE(PickAnnotation(c.picked));
    EXPECT_EQ(command->ModifyAssoIfRoughnessSelected(), c.answer) << c.kind << " " << c.picked;
    designer.cancel();
  }
  Script().Answer("KovITPSPositionLinkServices::CreateAssociativePosition").Status(E_FAIL).Times(1);
  KindCreation* command = StartKind("datum");
  ASSERT_TRUE(PickAnnotation("Roughness.1"));
  EXPECT_TRUE(command->_assocLeaderDone);
  EXPECT_FALSE(command->_assocPositionDone) << "the failed link is not taken as made";
  EXPECT_EQ(command->CreateAssoIfRoughnessSelected(), S_OK) << "made now";
  command->_assocPositionDone = false;
  const std::size_t mark = Journal().Mark();
  designer.clickEmpty(KovMathPoint(50, 50, 100), KovMathVector(0, 0, -1));
  EXPECT_THAT(Journal().LinesSince(mark, {"CreateAssociativePosition"}),
              ElementsAre("KovITPSPositionLinkServices::CreateAssociativePosition(Datum.2, 1, 0, "
                          "0, Roughness.1, null, 1, 0, 1)"))
      << "the end of the command makes the missing link, to the support";
}

// The end of the command links the position against a support dimension with the mode the pick
// gives: 5 inside its box, 4 for a tolerance, else what the dimension's lines say.
TEST_F(OnAnnotationTest, TheEndOfTheCommandLinksWithTheDimensionsProjectingMode) {
  struct Case {
    const char* kind;
    KovMathPoint pick;
    int mode;
  };
  for (const Case& c : {Case{"gdt", {50, 65, 0}, 5}, Case{"gdt", {50, 10, 0}, 4},
                        Case{"text", {30, 10, 0}, 3}, Case{"text", {30, 68, 0}, 4}}) {
    KindCreation* command = StartKind(c.kind);
    ASSERT_TRUE(PickAnnotation("Dimension.1", &c.pick));
    command->_assocPositionDone = false;
    const std::size_t mark = Journal().Mark();
    designer.clickEmpty(KovMathPoint(50, 50, 100), KovMathVector(0, 0, -1));
    const std::vector<std::string> links =
        Journal().LinesSince(mark, {"CreateAssociativePosition"});
    ASSERT_EQ(links.size(), 1u) << c.kind;
    EXPECT_THAT(links[0], ::testing::HasSubstr(", " + std::to_string(c.mode) +
                                               ", 1, 0, Dimension.1, null, 1, 0, 1)"))
        << c.kind << " at " << c.pick.GetX() << " " << c.pick.GetY();
  }
}

// ---- dimension visualisation -------------------------------------------------------------------

// An annotation that asks to be shown as a dimension: on the first element only of a surface
// that is not multiple; none when its associative father is an annotation; a datum picked as
// support gets its leader and position linked back to the new annotation either way, a datum
// made on a datum kind none.
TEST_F(OnAnnotationTest, TheDimensionVisualisationAndTheDatumsLinkBack) {
  KindCreation* command = StartKind("text");
  ASSERT_TRUE(PickAnnotation("Datum.1"));
  Made(command)->SetProperty(kovhost::keys::DimensionVisu, true);
  // Without a father first: the links the pick made are taken away.
  Made(command)->SetLink(kovhost::Annotation::LinkKind::Position, nullptr);
  Made(command)->SetLink(kovhost::Annotation::LinkKind::Orientation, nullptr);
  KovVar<kovhost::UnknownList> elements;
  elements.Attach(new kovhost::UnknownList());
  for (const char* face : {"Bracket/Face.Top", "Bracket/Face.Left", "Bracket/Face.Right"})
    elements->Append(Lookup(face));
  Script()
      .Answer("KovITPSContextServices::GetDimensionElements")
      .Outputs(static_cast<KovBaseUnknown*>(elements.Get()),
               static_cast<KovBaseUnknown*>(Lookup("Bracket")))
      .Times(1);
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(command->CreateDimVisu(), S_OK);
  EXPECT_EQ(elements->Items().size(), 1u) << "the last two taken away";
  EXPECT_EQ(kovhost::AsObject(elements->Items()[0].Get()), Lookup("Bracket/Face.Top"));
  EXPECT_NE(command->_dimVisu, nullptr);
  const std::vector<std::string> back = {
      "KovITPSPositionLinkServices::CreateLinkToReference(Datum.1, null, 0, Text.2, null, null, "
      "1, 1)",
      "KovITPSPositionLinkServices::CreateAssociativePosition(Datum.1, 1, 1, 0, Text.2, null, 1, "
      "0, 1)"};
  EXPECT_THAT(
      Journal().LinesSince(
          mark, {"CreateDimensionVisu", "CreateLinkToReference", "CreateAssociativePosition"}),
      ElementsAre(
          ::testing::StartsWith("KovITPSLeaderBuilder::CreateDimensionVisu(Text.2, Bracket, "),
          back[0], back[1]));

  Script()
      .Answer("KovITPSAssociativeVisu::GetFather")
      .Outputs(
          static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(Annotation("Text.1"))));
  mark = Journal().Mark();
  EXPECT_EQ(command->CreateDimVisu(), E_FAIL) << "its father is an annotation";
  EXPECT_THAT(Journal().LinesSince(mark, {"CreateDimensionVisu", "CreateLinkToReference",
                                          "CreateAssociativePosition"}),
              ElementsAreArray(back));
  designer.cancel();

  KindCreation* datum = StartKind("datum");
  ASSERT_TRUE(PickAnnotation("Datum Target.1"));
  mark = Journal().Mark();
  EXPECT_EQ(datum->CreateDimVisu(), E_FAIL);
  EXPECT_TRUE(Journal().LinesSince(mark, {"CreateLinkToReference"}).empty()) << "no link back";
  designer.cancel();
}

TEST_F(OnAnnotationTest, TheDimensionItselfIsMadeOnlyWhenAsked) {
  KindCreation* command = StartKind("text");
  ASSERT_TRUE(PickAnnotation("Datum.1"));
  KovIPyxSet_var set(static_cast<kovhost::ModelObject*>(Set()));
  KovITPS* made = nullptr;
  EXPECT_EQ(command->CreateDimVisuWithoutAnnotation(set, set, &made), E_FAIL);
  EXPECT_EQ(command->dimensionUICalls, 0);
  Made(command)->SetProperty(kovhost::keys::DimensionVisu, true);
  EXPECT_EQ(command->CreateDimVisuWithoutAnnotation(set, set, &made), E_FAIL);
  EXPECT_EQ(command->dimensionUICalls, 1);
}

// ---- group order
// ---------------------------------------------------------------------------------

// A new annotation second in a group led by a dimension goes before the member that followed and
// is the root master; a group of one member (with no positioned member) is left alone.
TEST_F(OnAnnotationTest, TheGroupOrderAfterALeadingDimension) {
  KindCreation* command = StartKind("text");
  ASSERT_TRUE(PickAnnotation("Datum.1"));
  kovhost::ModelObject* group = kovhost::GroupOf(Made(command));
  ASSERT_NE(group, nullptr);
  group->SetProperty(kovhost::keys::Members, std::string("Dimension.1,Text.2,Datum.1"));
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(command->ManageOrderGroup(), S_OK);
  EXPECT_THAT(LinkCalls(mark),
              ElementsAre("KovITPSPositionLinkServices::InsertInGroup(Dimension.1, Text.2, 0, "
                          "Datum.1, 0)",
                          "KovITPSPositionLinkServices::InsertInGroup(Dimension.1, Text.2, 1, "
                          "null, 0)"));
  EXPECT_EQ(NameOf(command->_rootMasterTPS), "Text.2");
  EXPECT_EQ(NameOf(command->_referenceTPS), "Dimension.1");

  group->SetProperty(kovhost::keys::Members, std::string("Text.2"));
  mark = Journal().Mark();
  EXPECT_EQ(command->ManageOrderGroup(), E_FAIL);
  EXPECT_TRUE(
      Journal().LinesSince(mark, {"InsertInGroup", "SetGroupMaster", "UpdateGroupList"}).empty());
}

// After an undone creation the next pick, in another group, gets that group's master, not the
// first one's; redo brings the first creation back with its support.
TEST_F(OnAnnotationTest, AfterUndoTheNextCreationTakesTheMasterOfItsOwnGroup) {
  KindCreation* command = StartKind("text");
  ASSERT_TRUE(PickAnnotation("Dimension.1"));
  ASSERT_EQ(NameOf(command->_rootMasterTPS), "Text.1");
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(command->_tps, nullptr);
  EXPECT_EQ(command->_rootMasterTPS, nullptr);
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(PickAnnotation("Datum.1"));
  EXPECT_EQ(NameOf(command->_selectedTPS), "Datum.1");
  EXPECT_EQ(NameOf(command->_rootMasterTPS), "Datum.1");
  EXPECT_THAT(Journal().LinesSince(mark, {"SetMaster"}),
              ElementsAre("KovITPSPositionLinkServices::SetMaster(Datum.1)"));
  ASSERT_TRUE(designer.undo());
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(NameOf(command->_tps), "Text.2");
  EXPECT_EQ(NameOf(command->_selectedTPS), "Datum.1");
  EXPECT_EQ(command->panels, 1);
}

// ---- clash visualisation -----------------------------------------------------------------------

// The clash visualisation of the annotation gets its attachment points, linked to no surface;
// it is brought up to date at the next call and when the command goes.
TEST_F(OnAnnotationTest, TheClashVisualisationIsUpdatedAtTheNextCallAndAtTheEnd) {
  KindCreation* command = StartKind("text");
  ASSERT_TRUE(PickAnnotation("Datum.1"));
  std::size_t mark = Journal().Mark();
  command->SetTPSAssocVisuForClash();
  EXPECT_THAT(
      Journal().LinesSince(mark, {"KovITPSAssociativeVisu", "KovITPSAttachmentPointsBuilder"}),
      ElementsAre("Text.2: KovITPSAssociativeVisu::SetLinkTTRS(null)",
                  "KovITPSAttachmentPointsBuilder::SetTPS(Text.2)",
                  "KovITPSAttachmentPointsBuilder::Compute()",
                  ::testing::StartsWith("KovITPSAttachmentPointsBuilder::GetPoints("),
                  ::testing::StartsWith("Text.2: KovITPSAssociativeVisu::SetAttachmentPoints(")));
  mark = Journal().Mark();
  command->SetTPSAssocVisuForClash();
  EXPECT_EQ(Journal().LinesSince(mark, {"KovITPSAssociativeVisu"}).front(),
            "Text.2: KovITPSAssociativeVisu::Update()");
  mark = Journal().Mark();
  designer.cancel();
  designer.run();
  EXPECT_EQ(Journal().LinesSince(mark, {"KovITPSAssociativeVisu::Update"}).size(), 1u)
      << "once more when the command goes";
}

}  // namespace
}  // namespace creationtest
