// Creation on a picked annotation, kind by kind on the annotated bracket: where the new annotation
// lands, the links it gets in the order the position-link services are asked, and whether it
// then follows the mouse against the picked annotation or takes its place in the picked one's
// group; then the mode-2, mode-3, no-2D and default-distance cases and the failures.
#include <gmock/gmock.h>

#include "KovDbcAssocInfosDim.h"
#include "KovDuiAssocInfosHotPoint.h"
#include "KovFrmEditor.h"
#include "KovModelDump.h"
#include "KovModelKeys.h"
#include "KovSettingRepository.h"
#include "KovTTRS.h"
#include "OnAnnotationTestSupport.h"

namespace creationtest {
namespace {

using ::testing::ElementsAreArray;

// A row of the placement table: what is created on what (and where the pick hit), where it
// lands, its links in order, and what it then follows: mouse tracking against the picked
// annotation (the reference) or the picked annotation's group order; the root master tracking
// moves.
struct PlacementRow {
  const char* name;
  const char* kind;
  const char* picked;
  bool leader;
  std::optional<KovMathPoint> at;
  const char* standard;
  KovMathPoint2D position;
  std::vector<std::string> links;
  const char* reference;   // the annotation tracked against ("none": none kept)
  const char* rootMaster;  // "none": none kept
  std::vector<std::string> group;
};

class PlacementTest : public OnAnnotationTest,
                      public ::testing::WithParamInterface<PlacementRow> {};

TEST_P(PlacementTest, TheNewAnnotationLandsAndIsLinkedByItsKind) {
  const PlacementRow& row = GetParam();
  if (row.standard) Set()->SetProperty(kovhost::keys::Standard, std::string(row.standard));
  KindCreation* command = StartKind(row.kind, row.leader);
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(PickAnnotation(row.picked, row.at ? &*row.at : nullptr));
  kovhost::Annotation* made = Made(command);
  ASSERT_NE(made, nullptr);
  const KovMathPoint2D at = Where(made);
  EXPECT_NEAR(at.GetX(), row.position.GetX(), 1e-9);
  EXPECT_NEAR(at.GetY(), row.position.GetY(), 1e-9);
  EXPECT_THAT(LinkCalls(mark), ElementsAreArray(row.links));
  EXPECT_EQ(NameOf(command->_referenceTPS), row.reference);
  EXPECT_EQ(NameOf(command->_rootMasterTPS), row.rootMaster);
  EXPECT_EQ(MembersOf(made->Name()), row.group);
  EXPECT_EQ(command->panels, 1);
  EXPECT_TRUE(Logged("error").empty()) << Logged("error").front();
}

const KovMathPoint kInsideDimension(50, 65, 0);
const KovMathPoint kNearDimensionLine(30, 71, 0);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SummaryTable, PlacementTest,
    ::testing::Values(
        // A datum, target or tolerance on the roughness symbol: the default place from its
        // surface (20.0 along the view's first direction), linked to the surface, not to it.
        PlacementRow{"DatumOnRoughness", "datum", "Roughness.1", false, {}, nullptr, {20, 0},
                     {"KovITPSPositionLinkServices::CreateLinkToReference(Datum.2, (20.0000, 0.0000), 0, null, TTRS:Face.Top, null, 0, 1)",
                      "KovITPSPositionLinkServices::CreateAssociativePosition(Datum.2, 1, 0, 0, null, TTRS:Face.Top, 1, 0, 1)",
                      "KovITPSPositionLinkServices::SetMaster(Roughness.1)"},
                     "none", "Roughness.1", {}},
        PlacementRow{"ToleranceOnRoughness", "gdt", "Roughness.1", false, {}, nullptr, {20, 0},
                     {"KovITPSPositionLinkServices::CreateLinkToReference(Geometrical Tolerance.1, (20.0000, 0.0000), 0, null, TTRS:Face.Top, null, 0, 1)",
                      "KovITPSPositionLinkServices::CreateAssociativePosition(Geometrical Tolerance.1, 1, 0, 0, null, TTRS:Face.Top, 1, 0, 1)",
                      "KovITPSPositionLinkServices::SetMaster(Roughness.1)"},
                     "none", "Roughness.1", {}},
        // A datum on another annotation: under the middle of its bottom side, 10.0 lower, linked
        // in position (mode 1) and by leader, then second in its group.
        PlacementRow{"DatumOnDatumTarget", "datum", "Datum Target.1", false, {}, nullptr, {85, 10},
                     {"KovITPSPositionLinkServices::CreateAssociativePosition(Datum.2, 1, 1, 0, Datum Target.1, null, 1, 0, 1)",
                      "KovITPSPositionLinkServices::CreateLinkToReference(Datum.2, (85.0000, 20.0000), 0, Datum Target.1, null, null, 1, 1)",
                      "KovITPSPositionLinkServices::AttachToAnnotation(Datum Target.1, Datum.2)",
                      "KovITPSPositionLinkServices::SetGroupMaster(Datum.2, Datum Target.1)",
                      "KovITPSPositionLinkServices::InsertInGroup(Datum Target.1, Datum.2, 1, null, 0)",
                      "KovITPSPositionLinkServices::SetMaster(Datum Target.1)"},
                     "Datum Target.1", "Datum Target.1", {"Datum Target.1", "Datum.2"}},
        // A datum on the dimension: at the end of the dimension line farther from the
        // dimension's bottom middle (L1 on this tie), position mode 4, following the mouse
        // against it; the group's root master is the member after the dimension.
        PlacementRow{"DatumOnDimension", "datum", "Dimension.1", false, {}, nullptr, {0, 70},
                     {"KovITPSPositionLinkServices::CreateAssociativePosition(Datum.2, 4, 1, 0, Dimension.1, null, 1, 0, 1)",
                      "KovITPSPositionLinkServices::AttachToAnnotation(Dimension.1, Datum.2)",
                      "KovITPSPositionLinkServices::SetMaster(Dimension.1)",
                      "KovITPSPositionLinkServices::SetMaster(Text.1)"},
                     "Dimension.1", "Text.1", {"Dimension.1", "Text.1", "Datum.2"}},
        // With its leader: the orientation leader (mode 0, leader only), set straight and moved
        // along the parallel line, 50.0 towards negative x.
        PlacementRow{"DatumWithLeaderOnDimension", "datum", "Dimension.1", true, {}, nullptr, {-50, 70},
                     {"KovITPSPositionLinkServices::CreateLinkToReference(Datum.2, (0.0000, 0.0000), 0, Dimension.1, null, Leader.1, 1, 1)",
                      "KovITPSPositionLinkServices::CreateAssociativePosition(Datum.2, 4, 1, 0, Dimension.1, null, 1, 0, 1)",
                      "KovITPSPositionLinkServices::AttachToAnnotation(Dimension.1, Datum.2)",
                      "KovITPSPositionLinkServices::SetMaster(Dimension.1)",
                      "KovITPSPositionLinkServices::SetMaster(Text.1)"},
                     "Dimension.1", "Text.1", {"Dimension.1", "Text.1", "Datum.2"}},
        PlacementRow{"TargetOnDimension", "datum-target", "Dimension.1", false, {}, nullptr, {0, 70},
                     {"KovITPSPositionLinkServices::CreateAssociativePosition(Datum Target.2, 4, 1, 0, Dimension.1, null, 1, 0, 1)",
                      "KovITPSPositionLinkServices::AttachToAnnotation(Dimension.1, Datum Target.2)",
                      "KovITPSPositionLinkServices::SetMaster(Dimension.1)",
                      "KovITPSPositionLinkServices::SetMaster(Text.1)"},
                     "Dimension.1", "Text.1", {"Dimension.1", "Text.1", "Datum Target.2"}},
        // A tolerance picked outside the dimension's box: at the farther end, position mode 1.
        PlacementRow{"ToleranceOutsideDimension", "gdt", "Dimension.1", false, {}, nullptr, {0, 70},
                     {"KovITPSPositionLinkServices::CreateAssociativePosition(Geometrical Tolerance.1, 1, 1, 0, Dimension.1, null, 1, 0, 1)",
                      "KovITPSPositionLinkServices::AttachToAnnotation(Dimension.1, Geometrical Tolerance.1)",
                      "KovITPSPositionLinkServices::SetMaster(Dimension.1)",
                      "KovITPSPositionLinkServices::SetMaster(Text.1)"},
                     "Dimension.1", "Text.1", {"Dimension.1", "Text.1", "Geometrical Tolerance.1"}},
        // Picked inside the box: under the dimension's bottom-left corner, 2.0 lower under "ISO",
        // a quarter of the box's left side (13.0) under another standard; position mode 5.
        PlacementRow{"ToleranceInsideDimensionISO", "gdt", "Dimension.1", false, kInsideDimension, nullptr, {0, 55},
                     {"KovITPSPositionLinkServices::CreateAssociativePosition(Geometrical Tolerance.1, 5, 1, 0, Dimension.1, null, 1, 0, 1)",
                      "KovITPSPositionLinkServices::AttachToAnnotation(Dimension.1, Geometrical Tolerance.1)",
                      "KovITPSPositionLinkServices::SetMaster(Dimension.1)",
                      "KovITPSPositionLinkServices::SetMaster(Text.1)"},
                     "Dimension.1", "Text.1", {"Dimension.1", "Text.1", "Geometrical Tolerance.1"}},
        PlacementRow{"ToleranceInsideDimensionOther", "gdt", "Dimension.1", false, kInsideDimension, "ANSI", {0, 53.75},
                     {"KovITPSPositionLinkServices::CreateAssociativePosition(Geometrical Tolerance.1, 5, 1, 0, Dimension.1, null, 1, 0, 1)",
                      "KovITPSPositionLinkServices::AttachToAnnotation(Dimension.1, Geometrical Tolerance.1)",
                      "KovITPSPositionLinkServices::SetMaster(Dimension.1)",
                      "KovITPSPositionLinkServices::SetMaster(Text.1)"},
                     "Dimension.1", "Text.1", {"Dimension.1", "Text.1", "Geometrical Tolerance.1"}},
        // A roughness on the dimension: at the line's second point, two position calls with the
        // projecting mode the pick gives (3 off the line, 6 on it); it keeps no root master.
        PlacementRow{"RoughnessOnDimension", "roughness", "Dimension.1", false, {}, nullptr, {100, 70},
                     {"KovITPSPositionLinkServices::CreateAssociativePosition(Roughness.2, 3, 1, 0, Dimension.1, null, 1, 1, 1)",
                      "KovITPSPositionLinkServices::CreateAssociativePosition(Roughness.2, 3, 1, 0, Dimension.1, null, 0, 1, 1)",
                      "KovITPSPositionLinkServices::AttachToAnnotation(Dimension.1, Roughness.2)",
                      "KovITPSPositionLinkServices::SetMaster(Dimension.1)",
                      "KovITPSPositionLinkServices::SetMaster(Text.1)"},
                     "none", "none", {"Dimension.1", "Text.1", "Roughness.2"}},
        PlacementRow{"RoughnessOnDimensionLine", "roughness", "Dimension.1", false, kNearDimensionLine, nullptr, {100, 70},
                     {"KovITPSPositionLinkServices::CreateAssociativePosition(Roughness.2, 6, 1, 0, Dimension.1, null, 1, 1, 1)",
                      "KovITPSPositionLinkServices::CreateAssociativePosition(Roughness.2, 6, 1, 0, Dimension.1, null, 0, 1, 1)",
                      "KovITPSPositionLinkServices::AttachToAnnotation(Dimension.1, Roughness.2)",
                      "KovITPSPositionLinkServices::SetMaster(Dimension.1)",
                      "KovITPSPositionLinkServices::SetMaster(Text.1)"},
                     "none", "none", {"Dimension.1", "Text.1", "Roughness.2"}},
        // Any other kind: its top-left corner on the picked bottom-left corner, one position link
        // (mode 1), then its place in the group.
        PlacementRow{"TextOnDatum", "text", "Datum.1", false, {}, nullptr, {60, 35},
                     {"KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 1, 1, 0, Datum.1, null, 1, 0, 1)",
                      "KovITPSPositionLinkServices::AttachToAnnotation(Datum.1, Text.2)",
                      "KovITPSPositionLinkServices::SetGroupMaster(Text.2, Datum.1)",
                      "KovITPSPositionLinkServices::InsertInGroup(Datum.1, Text.2, 1, null, 0)",
                      "KovITPSPositionLinkServices::SetMaster(Datum.1)"},
                     "Datum.1", "Datum.1", {"Datum.1", "Text.2"}},
        PlacementRow{"TextOnDimension", "text", "Dimension.1", false, {}, nullptr, {0, 57},
                     {"KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 1, 1, 0, Dimension.1, null, 1, 0, 1)",
                      "KovITPSPositionLinkServices::AttachToAnnotation(Dimension.1, Text.2)",
                      "KovITPSPositionLinkServices::SetMaster(Dimension.1)",
                      "KovITPSPositionLinkServices::SetMaster(Text.1)"},
                     "Dimension.1", "Text.1", {"Dimension.1", "Text.1", "Text.2"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The kind identifiers decide, whatever the command makes: a text of no kind is centred (at the
// dimension's bottom middle), of the semantic kind A at the farther end of the dimension line,
// of a semantic sub-kind placed under the dimension as any other kind is.
struct IdentifierRow {
  const char* name;
  const IID* kind;
  const IID* subKind;
  KovMathPoint2D position;
  const char* link;
};

class IdentifierTest : public OnAnnotationTest,
                       public ::testing::WithParamInterface<IdentifierRow> {};

TEST_P(IdentifierTest, TheKindIdentifiersChooseThePlacementOnADimension) {
  const IdentifierRow& row = GetParam();
  KindCreation* command = StartKind("text");
  command->identifiers = std::make_pair(row.kind, row.subKind);
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(PickAnnotation("Dimension.1"));
  const KovMathPoint2D at = Where(Made(command));
  EXPECT_NEAR(at.GetX(), row.position.GetX(), 1e-9);
  EXPECT_NEAR(at.GetY(), row.position.GetY(), 1e-9);
  EXPECT_EQ(LinkCalls(mark).front(), row.link);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, IdentifierTest,
    ::testing::Values(
        IdentifierRow{"NoKind",
                      nullptr,
                      nullptr,
                      {50, 62},
                      "KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 4, 1, 0, "
                      "Dimension.1, null, 1, 0, 1)"},
        IdentifierRow{"SemanticKindA",
                      &kovlib::kSemanticKindA,
                      nullptr,
                      {0, 70},
                      "KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 4, 1, 0, "
                      "Dimension.1, null, 1, 0, 1)"},
        IdentifierRow{"SemanticSubKind",
                      &IID_KovITPSText,
                      &kovlib::kSemanticSubKinds[2],
                      {0, 57},
                      "KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 1, 1, 0, "
                      "Dimension.1, null, 1, 0, 1)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A mode-2 command handed the very surface of the annotation it is handed: the default place
// from the surface, and the default links, to nothing in particular.
TEST_F(OnAnnotationTest, AModeTwoCommandOnTheSameSurfaceTakesTheDefaultPlaceAndLinks) {
  kovhost::Annotation* datum = Annotation("Datum.1");
  auto* command = new KindCreation("text", KovTPSCmdModeCreateFromGiven);
  command->_selectedTPS = datum;
  datum->AddRef();
  command->_ttrs = datum->TTRSItems()[0].Get();
  command->_ttrs->AddRef();
  command->_givenTTRS = datum->TTRSItems()[0].Get();
  command->_givenTTRS->AddRef();
  const std::size_t mark = Journal().Mark();
  designer.run();
  ASSERT_NE(Made(command), nullptr);
  EXPECT_TRUE(command->_onGivenTTRS);
  EXPECT_EQ(Where(Made(command)), KovMathPoint2D(20, 0));
  EXPECT_THAT(
      LinkCalls(mark),
      ::testing::IsSupersetOf(
          {"KovITPSPositionLinkServices::CreateAssociativePosition(Text.2, 1, 0, 0, null, "
           "null, 1, 0, 1)",
           "KovITPSPositionLinkServices::CreateLinkToReference(Text.2, null, 0, null, null, "
           "null, 0, 1)"}));
  EXPECT_EQ(Made(command)->TTRSItems()[0]->Name(), "TTRS:Face.Bottom");
}

// In mode 3 the new annotation is not given the picked annotation's surface.
TEST_F(OnAnnotationTest, ModeThreeSkipsTheSurface) {
  KindCreation* command = StartKind("text");
  command->_modeUtilisation = KovTPSCmdModeCreateInEmptySpace;
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(PickAnnotation("Datum.1"));
  ASSERT_NE(Made(command), nullptr);
  EXPECT_TRUE(Made(command)->TTRSItems().empty());
  EXPECT_TRUE(Journal().LinesSince(mark, {"SetTTRS"}).empty());
}

// A picked annotation without a 2D annotation: placed at (0, 0) with Z 0, the default links.
TEST_F(OnAnnotationTest, APickedAnnotationWithout2DGivesTheOriginAndTheDefaultLinks) {
  auto* bare = new kovhost::Annotation("text", "Bare.1", "KovTPSText");
  FrontView()->AddChild(bare);
  bare->Release();
  bare->SetTTRSItems(Annotation("Datum.1")->TTRSItems());
  bare->Host_SetZ(7.0);
  KindCreation* command = StartKind("datum");
  const std::size_t mark = Journal().Mark();
  ASSERT_TRUE(PickAnnotation("Bare.1"));
  ASSERT_NE(Made(command), nullptr);
  EXPECT_EQ(Where(Made(command)), KovMathPoint2D(0, 0));
  EXPECT_EQ(Made(command)->Double(kovhost::keys::Z), 0.0);
  EXPECT_THAT(LinkCalls(mark),
              ::testing::IsSupersetOf(
                  {"KovITPSPositionLinkServices::CreateAssociativePosition(Datum.2, 1, 0, 0, null, "
                   "null, 1, 0, 1)",
                   "KovITPSPositionLinkServices::CreateLinkToReference(Datum.2, null, 0, null, "
                   "null, null, 0, 1)"}));
  EXPECT_TRUE(command->_assocLeaderDone && command->_assocPositionDone);
}

// The default place is the default distance (the editor's setting when the environment asks for
// it) times the scale of the picked annotation's view.
TEST_F(OnAnnotationTest, TheDefaultPlaceTakesTheSettingAndThePickedViewsScale) {
  Script().SetEnv("Kov_DGD_LA");
  kovhost::SetSetting("KovTPSEditor", "TPS_ANNOT_DEFAULTANNOTDIST_SETTING", 30.0);
  FrontView()->SetScale(2.0);
  KindCreation* command = StartKind("datum-target");
  ASSERT_TRUE(PickAnnotation("Roughness.1"));
  EXPECT_EQ(Where(Made(command)), KovMathPoint2D(60, 0));
  EXPECT_EQ(command->_annotDistance, 30.0);
}

// After a failure once the annotation exists, cancelling gives the model back; ending without
// its 2D annotation undoes it as well.
TEST_F(OnAnnotationTest, AFailureAfterTheAnnotationExistsLeavesNothingWhenTheCommandEnds) {
  const std::string before = kovhost::DumpModel();
  for (bool cancel : {true, false}) {
    KindCreation* command = StartKind("text");
    command->refuse2D = true;
    ASSERT_TRUE(PickAnnotation("Datum.1"));
    ASSERT_NE(command->_tps, nullptr) << "the annotation exists";
    EXPECT_NE(kovhost::DumpModel(), before);
    if (cancel)
      designer.cancel();
    else
      designer.clickEmpty(KovMathPoint(50, 50, 100), KovMathVector(0, 0, -1));
    EXPECT_EQ(designer.activeCommand(), nullptr) << (cancel ? "cancelled" : "ended");
    EXPECT_EQ(kovhost::DumpModel(), before) << (cancel ? "cancelled" : "ended");
  }
}

}  // namespace
}  // namespace creationtest
