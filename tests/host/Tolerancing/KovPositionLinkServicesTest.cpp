// The services the creation on a picked annotation reads back, on the annotated bracket: the
// fixture itself, groups made and ordered by position links, the anchor in a checked plane, the
// elements a dimension visualisation measures, the set's standard, links kept with their slaves
// and the automatic grouping rule.
#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovAnnotationGroups.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwMarkupable.h"
#include "KovIPyxAutoGrouping.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxSet.h"
#include "KovITPS.h"
#include "KovITPSAnnotationGroup.h"
#include "KovITPSAnnotationPlaneOperator.h"
#include "KovITPSContextServices.h"
#include "KovITPSDimensionVisuInfo.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSPlacementServices.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITTRS.h"
#include "KovITTRSVersioningServices.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovTPSLists.h"
#include "KovTTRS.h"
#include "KovUndo.h"
#include "KovView.h"

namespace {

// Drives the tolerancing services through their interfaces on the annotated bracket and reads the
// outcome back from the host model, so that what a call answers is checked against what the model
// keeps. Links made through Link show up in the group order that Members returns, in the
// properties of the linked annotation and in the slaves of the one it follows. Where undo is
// tested, the change is wrapped in a transaction of its own first, so that one undo takes back
// just that change. Annotation names are appended to this path, hence its closing slash.
constexpr const char* kView = "Bracket/Annotation Set.1/Front View.1/";

class PositionLinkServicesTest : public kovtest::HostTest {
 protected:
  // A fatal failure here keeps the test body from running, so the tests use links without testing
  // it again.
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("annotated"));
    KovTPSInstantiateComponent(KovTPSComponent_PositionLinkServices,
                               KovITPSPositionLinkServices::ClassId(),
                               reinterpret_cast<void**>(links.Out()));
    // The status of the instantiation is not looked at; an empty handle is what tells that no
    // service came back.
    ASSERT_FALSE(!links);
  }
  void TearDown() override {
    // Dropped before the base class tears down. Left to the destructor of the member, the release
    // would come only after it.
    links = nullptr;
    HostTest::TearDown();
  }
  // The pointer is borrowed from the model and is not released by the callers. It is null when the
  // object found is not an annotation, which the dynamic_cast decides.
  kovhost::Annotation* Annotation(const std::string& name) {
    return dynamic_cast<kovhost::Annotation*>(
        kovhost::Model::Current().Lookup(kView + name).Leaf());
  }
  // An implicit upcast to the KovITPS base, from which the interface handles and the lists are
  // then built. It takes no reference.
  static KovITPS* Tps(kovhost::Annotation* a) { return a; }
  // Asks for the group through one of its members, so any annotation of a group gives the same
  // list, in group order. The status is checked with EXPECT because a fatal assertion cannot stand
  // in a function that returns a value.
  std::vector<std::string> Members(kovhost::Annotation* a) {
    std::vector<std::string> names;
    KovITPSAnnotationGroup_var group(Tps(a));
    KovVar<KovITPSList> list;
    EXPECT_EQ(group->GetMembers(list.Out(), 0), S_OK);
    int n = 0;
    list->GetCount(&n);
    for (int i = 0; i < n; ++i) {
      KovVar<KovITPS> item;
      list->GetItem(i, item.Out());
      // The list hands out interfaces, so each item is taken back to its host object to read the
      // name.
      names.push_back(dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(item.Get()))->Name());
    }
    return names;
  }
  // The annotation given as from is the one that follows, and to is the one followed. Kind 1 makes
  // a position link and kind 0 an orientation link. A failed ASSERT leaves only this helper, and
  // the calling test goes on.
  void Link(kovhost::Annotation* from, kovhost::Annotation* to, int kind) {
    KovIDrwMarkupable_var markupable(Tps(to));
    int linkKind = kind, second = 0;
    ASSERT_EQ(
        links->CreateAssociativePosition(from, 1, 1, 0, markupable, nullptr, linkKind, second, 1),
        S_OK);
  }
  KovVar<KovITPSPositionLinkServices> links;
};

// Pins the starting state that later tests build on: Dimension.1 and Text.1 already share a group,
// while Datum.1 has none and lies on the bottom face.
TEST_F(PositionLinkServicesTest, TheAnnotatedBracketHoldsItsAnnotationsAndGroup) {
  using namespace kovhost::annotated;
  kovhost::Annotation* dimension = Annotation("Dimension.1");
  ASSERT_NE(dimension, nullptr);
  KovIDrwDimDimension_var dim(Tps(dimension));
  ASSERT_FALSE(!dim);
  KovVar<KovIDrwDimDimLine> line;
  ASSERT_EQ(dim->GetDimLine(line.Out()), S_OK);
  KovMathPoint2D l1, l2, l3;
  line->GetLinePoints(l1, l2, l3);
  EXPECT_EQ(l1, KovMathPoint2D(DimensionLine[0].x, DimensionLine[0].y));
  EXPECT_EQ(l2, KovMathPoint2D(DimensionLine[1].x, DimensionLine[1].y));
  for (const char* name : {"Roughness.1", "Datum.1", "Datum Target.1", "Text.1"})
    EXPECT_NE(Annotation(name), nullptr) << name;
  EXPECT_EQ(Members(dimension), (std::vector<std::string>{"Dimension.1", "Text.1"}));
  // An annotation in no group is no error: GetMembers still answers S_OK, which Members expects,
  // and gives an empty list.
  EXPECT_EQ(Members(Annotation("Datum.1")), std::vector<std::string>{}) << "in no group";
  ASSERT_EQ(Annotation("Datum.1")->TTRSItems().size(), 1u);
  EXPECT_EQ(Annotation("Datum.1")->TTRSItems()[0]->Name(), "TTRS:Face.Bottom");
}

// A position link to another annotation records it and puts the linked one at the end of the
// other's group (or makes a group of both); an orientation link only records it.
TEST_F(PositionLinkServicesTest, APositionLinkGroupsAndAnOrientationLinkRecords) {
  kovhost::Annotation* datum = Annotation("Datum.1");
  kovhost::Annotation* target = Annotation("Datum Target.1");
  kovhost::Annotation* roughness = Annotation("Roughness.1");
  // Dimension.1 already has a group, so Roughness.1 joins it at the end, behind Text.1.
  Link(roughness, Annotation("Dimension.1"), 1);
  EXPECT_EQ(Members(roughness), (std::vector<std::string>{"Dimension.1", "Text.1", "Roughness.1"}));
  // Neither annotation has a group yet, so one is made of both, with the followed Datum.1 first
  // although it is the second argument.
  Link(target, datum, 1);
  EXPECT_EQ(Members(datum), (std::vector<std::string>{"Datum.1", "Datum Target.1"}));
  EXPECT_EQ(target->Text(kovhost::keys::PositionedOn), "Datum.1");
  // The link now runs the other way with kind 0. It writes the orientation property on Datum.1 and
  // leaves the order of the group alone.
  Link(datum, target, 0);
  EXPECT_EQ(datum->Text(kovhost::keys::OrientedOn), "Datum Target.1");
  EXPECT_EQ(Members(datum), (std::vector<std::string>{"Datum.1", "Datum Target.1"}));

  KovVar<KovITPSList> members, linked;
  KovITPSAnnotationGroup_var(Tps(roughness))->GetMembers(members.Out(), 0);
  // Three members give two entries, because Dimension.1, which the others follow, adds none of its
  // own.
  ASSERT_EQ(links->GetGroupLinks(members, linked.Out()), S_OK);
  int count = 0;
  linked->GetCount(&count);
  EXPECT_EQ(count, 2) << "Text.1 and Roughness.1 are positioned on the dimension";

  int flag = 1;
  // Roughness.1 is already in the group, so it is moved and not added twice: it goes from third
  // place to second, right behind Dimension.1, and Text.1 becomes third.
  EXPECT_EQ(links->InsertInGroup(Annotation("Dimension.1"), roughness, flag, nullptr, 0), S_OK);
  EXPECT_EQ(Members(roughness), (std::vector<std::string>{"Dimension.1", "Roughness.1", "Text.1"}));
  // Naming Text.1 as well asks for the order that already holds, so the call succeeds and nothing
  // moves.
  EXPECT_EQ(
      links->InsertInGroup(Annotation("Dimension.1"), roughness, flag, Annotation("Text.1"), 0),
      S_OK);
  EXPECT_EQ(Members(roughness), (std::vector<std::string>{"Dimension.1", "Roughness.1", "Text.1"}));
  EXPECT_EQ(links->SetGroupMaster(roughness, Annotation("Dimension.1")), S_OK);
  EXPECT_EQ(kovhost::GroupOf(roughness)->Text(kovhost::keys::Master), "Dimension.1");
  // Datum.1 got a group with Datum Target.1 from the link above, and an insertion does not reach
  // across two groups.
  EXPECT_EQ(links->InsertInGroup(datum, roughness, flag, nullptr, 0), E_FAIL) << "another group";
}

// The anchor in a checked plane; the elements of a TTRS; whether it is multiple; the standard;
// the version level and the dimension visualisation an annotation asks for.
TEST_F(PositionLinkServicesTest, PlacementDimensionVisuAndStandardAnswersReadBack) {
  KovVar<KovITPSAnnotationPlaneOperator> plane;
  KovVar<KovITPSPlaneChecker> checker;
  KovTPSInstantiateComponent(KovTPSComponent_AnnotationPlaneOperator,
                             KovITPSAnnotationPlaneOperator::ClassId(),
                             reinterpret_cast<void**>(plane.Out()));
  KovTPSInstantiateComponent(KovTPSComponent_PlaneChecker, KovITPSPlaneChecker::ClassId(),
                             reinterpret_cast<void**>(checker.Out()));
  ASSERT_TRUE(plane && checker);
  checker->SetPlane(KovMathPlane(), 12);
  KovMathPoint anchor(3, 4, 5);
  KovMathVector vector(0, 1, 0);
  int type = 0;
  double z = 0;
  KovMathPoint2D point;
  KovMathVector2D direction;
  ASSERT_EQ(plane->ComputeAnchorWithPlaneChecker(checker, Annotation("Datum.1"), anchor, type,
                                                 vector, 0, z, point, direction),
            S_OK);
  // The default plane acts as the xy plane through the origin. The anchor (3, 4, 5) therefore
  // splits into the point (3, 4) and the height 5, and the vector (0, 1, 0), which lies in the
  // plane, keeps its y of 1.
  EXPECT_EQ(z, 5.0);
  EXPECT_EQ(point, KovMathPoint2D(3, 4));
  EXPECT_EQ(direction.GetY(), 1.0);
  // This vector has no part in the plane, so projecting it would leave a direction of no length; a
  // fixed direction is answered instead.
  vector = KovMathVector(0, 0, 1);
  plane->ComputeAnchorWithPlaneChecker(checker, Annotation("Datum.1"), anchor, type, vector, 0, z,
                                       point, direction);
  EXPECT_EQ(direction.GetX(), 1.0) << "a vector normal to the plane gives (1, 0)";

  KovVar<KovITPSContextServices> context;
  KovTPSInstantiateComponent(KovTPSComponent_ContextServices, KovITPSContextServices::ClassId(),
                             reinterpret_cast<void**>(context.Out()));
  // Borrowed from the annotation, which holds the reference, so it is not released here.
  kovhost::TTRS* ttrs = Annotation("Datum.1")->TTRSItems()[0].Get();
  KovVar<KovIUnknownList> elements;
  KovVar<KovBaseUnknown> feature;
  ASSERT_EQ(context->GetDimensionElements(ttrs, elements.Out(), nullptr, feature.Out()), S_OK);
  int count = 0;
  elements->GetCount(&count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(ttrs->Host_IsMultiple(), 0);
  // Whether a TTRS is multiple is read from this property and not from the count of its elements:
  // with the same single element the answer goes from 0 to 1.
  ttrs->SetProperty(kovhost::keys::Multiple, true);
  EXPECT_EQ(ttrs->Host_IsMultiple(), 1);

  KovIPyxSet_var set(static_cast<kovhost::ModelObject*>(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1").Leaf()));
  wchar_t* standard = nullptr;
  ASSERT_EQ(set->GetStandardName(&standard), S_OK);
  EXPECT_EQ(std::wstring(standard), L"ISO");
  // The string was allocated for the caller, who frees it with the array form once it has been
  // compared.
  delete[] standard;

  KovVar<KovITTRSVersioningServices> versions;
  ASSERT_EQ(CreateKovITTRSVersionningServices(versions.Out()), S_OK);
  int level = 0;
  versions->GetVersionLevel(Annotation("Datum.1"), level);
  EXPECT_EQ(level, 63500);

  KovITPSDimensionVisuInfo_var info(Tps(Annotation("Text.1")));
  ASSERT_FALSE(!info);
  // Starts at neither 0 nor 1, so the 0 expected below can only have been written by the call.
  // Without the property, an annotation asks for no visualisation.
  unsigned char wanted = 9;
  int visuType = -1, subtype = -1;
  info->GetDimensionVisuInfo(wanted, visuType, subtype);
  EXPECT_EQ(wanted, 0);
  Annotation("Text.1")->SetProperty(kovhost::keys::DimensionVisu, true);
  Annotation("Text.1")->SetProperty(kovhost::keys::DimensionVisuType, 3LL);
  info->GetDimensionVisuInfo(wanted, visuType, subtype);
  EXPECT_EQ(wanted, 1);
  EXPECT_EQ(visuType, 3);
}

}  // namespace

namespace {

// Links are kept: a father and the slaves are answered from them, undo takes a link back with its
// slave, and a slave deleted leaves its master's slaves.
TEST_F(PositionLinkServicesTest, LinksAreKeptAndUndoneWithTheirSlaves) {
  kovhost::Annotation* datum = Annotation("Datum.1");
  kovhost::Annotation* target = Annotation("Datum Target.1");
  // Only the first link is made inside a transaction, so the single undo step below takes back the
  // link, the slave entry and the property together.
  const unsigned int linking = KovAfrNewTransaction("link");
  Link(target, datum, 1);
  KovAfrCommitTransaction(linking);
  KovVar<KovBaseUnknown> father;
  ASSERT_EQ(target->Host_GetFather(father.Out()), S_OK);
  // Both sides are brought to ModelObject pointers before comparing, as pointers to different
  // bases of one object may differ.
  EXPECT_EQ(kovhost::AsObject(father.Get()), static_cast<kovhost::ModelObject*>(datum));
  ASSERT_EQ(datum->Slaves().size(), 1u);
  EXPECT_EQ(datum->Slaves()[0], target);
  KovAfrExecuteUndo(1);
  EXPECT_TRUE(datum->Slaves().empty());
  EXPECT_EQ(target->LinkTarget(kovhost::Annotation::LinkKind::Position), nullptr);
  EXPECT_FALSE(target->Has(kovhost::keys::PositionedOn));
  // A slave that leaves the model is no slave any more.
  Link(target, datum, 1);
  // This reference keeps the annotation alive after its removal. The slave list must thus empty
  // because the annotation left the model, not because it was destroyed.
  KovVar<kovhost::Annotation> held(target);
  target->Owner()->RemoveChild(target);
  EXPECT_TRUE(datum->Slaves().empty());
}

// Detached from its master, an annotation follows no other annotation: its position and
// orientation links to annotations are cut (its master loses a slave), a link to a toleranced
// surface stays, and undo takes the cut back.
TEST_F(PositionLinkServicesTest, DetachingCutsTheLinksToAnnotationsAndKeepsThoseToSurfaces) {
  using Kind = kovhost::Annotation::LinkKind;
  KovVar<KovITPSLeaderBuilder> builder;
  KovTPSInstantiateComponent(KovTPSComponent_LeaderBuilder, KovITPSLeaderBuilder::ClassId(),
                             reinterpret_cast<void**>(builder.Out()));
  ASSERT_FALSE(!builder);
  kovhost::Annotation* text = Annotation("Text.1");  // positioned on Dimension.1
  kovhost::Annotation* target = Annotation("Datum Target.1");
  kovhost::ModelObject* surface = kovhost::Model::Current().Lookup("Bracket/Face.Left").Leaf();
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(text->LinkTarget(Kind::Position), Annotation("Dimension.1"));
  // Sets up both outcomes before the transaction opens, so undo leaves these links in place.
  // Text.1 follows annotations only and will lose both links; Datum Target.1 is positioned on a
  // face, which it keeps, and oriented on Text.1, which it loses.
  text->SetLink(Kind::Orientation, Annotation("Datum.1"));
  target->SetLink(Kind::Position, surface);
  target->SetLink(Kind::Orientation, text);
  // Both detachments share one transaction, so one undo step restores the links of both
  // annotations.
  const unsigned int detaching = KovAfrNewTransaction("detach");
  for (kovhost::Annotation* a : {text, target})
    EXPECT_EQ(builder->DetachAnnotation(static_cast<KovIPyxDrawable*>(a)), S_OK);
  KovAfrCommitTransaction(detaching);
  EXPECT_EQ(text->LinkTarget(Kind::Position), nullptr);
  EXPECT_EQ(text->LinkTarget(Kind::Orientation), nullptr);
  EXPECT_TRUE(Annotation("Dimension.1")->Slaves().empty());
  KovVar<KovBaseUnknown> father;
  // Without a position link the call still succeeds and gives a null father, so a caller has to
  // test the pointer and not just the status.
  EXPECT_EQ(text->Host_GetFather(father.Out()), S_OK);
  EXPECT_EQ(father.Get(), nullptr);
  EXPECT_EQ(target->LinkTarget(Kind::Position), surface);
  EXPECT_EQ(target->LinkTarget(Kind::Orientation), nullptr);
  // The refused call comes after the commit and adds no undo step, so the undo below still reaches
  // the detachment.
  EXPECT_EQ(builder->DetachAnnotation(nullptr), E_INVALIDARG);
  KovAfrExecuteUndo(1);
  EXPECT_EQ(text->LinkTarget(Kind::Position), Annotation("Dimension.1"));
  EXPECT_EQ(text->LinkTarget(Kind::Orientation), Annotation("Datum.1"));
  EXPECT_EQ(target->LinkTarget(Kind::Orientation), text);
}

// The automatic grouping rule: the group keeps the listed annotations of the first one's view, in
// order; creating it stacks each below the previous and links it to the first, in one group.
TEST_F(PositionLinkServicesTest, TheAutomaticGroupingRule) {
  KovVar<KovIPyxAutoGrouping> grouping;
  ASSERT_EQ(
      KovPyxInstantiateComponent(KovPyxComponent_AutomaticGrouping, KovIPyxAutoGrouping::ClassId(),
                                 reinterpret_cast<void**>(grouping.Out())),
      S_OK);
  auto* other = new kovhost::View("Other View", KovMathPlane(), kovhost::View::Front);
  kovhost::Model::Current().Lookup("Bracket/Annotation Set.1").Leaf()->AddChild(other);
  // Drops the reference that came with new. The annotation set now keeps the view alive, and the
  // raw pointer is used on the strength of that.
  other->Release();
  kovhost::Annotation* away = kovhost::NewAnnotation(other, "text", "Away.1", "KovTPSText");
  // Starts null and is passed by address, so AddTPS makes the list and later calls fill the same
  // one. Away.1 is put second to show that an annotation in the middle can be left out without
  // disturbing the order of the rest.
  KovITPSList* list = nullptr;
  for (kovhost::Annotation* a :
       {Annotation("Roughness.1"), away, Annotation("Datum.1"), Annotation("Datum Target.1")})
    ASSERT_EQ(grouping->AddTPS(Tps(a), &list, 0), S_OK);
  KovVar<KovITPSList> held;
  // Takes over the reference AddTPS gave out, without adding one. The raw pointer stays usable as
  // long as held lives.
  held.Attach(list);
  KovVar<KovITPSList> group;
  ASSERT_EQ(grouping->ComputeGroup(list, group.Out()), S_OK);
  int count = 0;
  group->GetCount(&count);
  EXPECT_EQ(count, 3) << "the annotation of another view is left out";
  const std::string before = kovhost::DumpModel();
  // Applying the group succeeds without changing the model, as the equal dumps show; the writing
  // is done by CreateGroup.
  ASSERT_EQ(grouping->ApplyGroup(group.Get()), S_OK);
  EXPECT_EQ(kovhost::DumpModel(), before);
  ASSERT_EQ(grouping->CreateGroup(group.Get()), S_OK);
  double x = 0.0, y = 0.0;
  // The last of the three shows that the offsets add up: from 40, Datum.1 goes to 35 and Datum
  // Target.1 to 30. Its link still names the first annotation, not the one just above it.
  Annotation("Datum Target.1")->Drafting()->Host_GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 20.0);
  EXPECT_DOUBLE_EQ(y, 30.0) << "two boxes of 5 below Roughness.1 at 40";
  EXPECT_EQ(Annotation("Datum Target.1")->Text(kovhost::keys::PositionedOn), "Roughness.1");
  EXPECT_EQ(Members(Annotation("Datum.1")),
            (std::vector<std::string>{"Roughness.1", "Datum.1", "Datum Target.1"}));
  KovVar<KovITPSList> single;
  KovCreateKovITPSList(nullptr, single.Out());
  single->Add(0, Tps(Annotation("Roughness.1")));
  // One annotation makes no group: there is nothing to stack or link, and the call fails.
  EXPECT_EQ(grouping->CreateGroup(single.Get()), E_FAIL);
}

}  // namespace
