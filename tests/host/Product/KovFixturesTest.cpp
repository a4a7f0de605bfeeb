// The fixtures: the names, counts and geometry values that commands and scenarios rely on, and
// that building them is no model change.
#include <gtest/gtest.h>

#include <map>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovAxisSystem.h"
#include "KovFixtures.h"
#include "KovGeometry.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovSketch.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace {

using kovhost::Model;
using kovtest::HostTest;

// A path that isn't found fails the test but doesn't stop it. An object of another type gives a
// null pointer with no failure of its own, so callers assert on the result before using it.
template <class T>
T* Find(const std::string& path) {
  kovhost::PathLookup lookup = Model::Current().Lookup(path);
  EXPECT_TRUE(lookup.Found()) << lookup.error;
  return dynamic_cast<T*>(lookup.Leaf());
}

// The names come in the order in which the object holds its children, so comparing the lists
// checks the order as well as the content.
std::vector<std::string> ChildNames(const kovhost::ModelObject* object) {
  std::vector<std::string> names;
  for (auto* child : object->Children()) names.push_back(child->Name());
  return names;
}

TEST_F(HostTest, DefaultBracketHasItsElementsInCreationOrder) {
  ASSERT_TRUE(kovhost::LoadFixture("default"));
  auto* part = Find<kovhost::Part>("Bracket");
  ASSERT_NE(part, nullptr);
  std::vector<std::string> expected = {"Face.Top",  "Face.Bottom", "Face.Front", "Face.Back",
                                       "Face.Left", "Face.Right",  "Hole.1",     "Hole.2",
                                       "Hole.3",    "Hole.4"};
  // The block has twelve edges, so the part ends up with 10 + 12 + 3 = 25 children.
  for (int i = 1; i <= 12; ++i) expected.push_back("Edge." + std::to_string(i));
  expected.insert(expected.end(), {"Sketch.1", "AxisSystem.1", "Annotation Set.1"});
  EXPECT_EQ(ChildNames(part), expected);
  // Each of the two holes has its axis, but only the first also carries a thread.
  EXPECT_EQ(ChildNames(Find<kovhost::Face>("Bracket/Hole.1")),
            (std::vector<std::string>{"Axis.1", "Thread.1"}));
  EXPECT_EQ(ChildNames(Find<kovhost::Face>("Bracket/Hole.2")),
            (std::vector<std::string>{"Axis.2"}));
  EXPECT_EQ(ChildNames(Find<kovhost::Sketch>("Bracket/Sketch.1")),
            (std::vector<std::string>{"Line.1", "Line.2"}));
}

TEST_F(HostTest, DefaultBracketGeometryHasTheFixtureDimensions) {
  using namespace kovhost::bracket;
  ASSERT_TRUE(kovhost::LoadFixture("default"));
  struct PlanarFace {
    const char* name;
    KovMathPoint origin;
    KovMathVector normal;
  };
  // The origins are the centres of the faces of a block running from 0 to 100 in x, 0 to 60 in y
  // and 0 to 20 in z. The normals point out of the material.
  const PlanarFace faces[] = {
      {"Face.Top", {50, 30, 20}, {0, 0, 1}},   {"Face.Bottom", {50, 30, 0}, {0, 0, -1}},
      {"Face.Front", {50, 0, 10}, {0, -1, 0}}, {"Face.Back", {50, 60, 10}, {0, 1, 0}},
      {"Face.Left", {0, 30, 10}, {-1, 0, 0}},  {"Face.Right", {100, 30, 10}, {1, 0, 0}},
  };
  for (const auto& f : faces) {
    auto* face = Find<kovhost::Face>(std::string("Bracket/") + f.name);
    ASSERT_NE(face, nullptr) << f.name;
    ASSERT_TRUE(face->IsPlanar()) << f.name;
    // Points compare through their own ==, which allows a gap up to the length tolerance, so this
    // isn't a bit-for-bit check.
    EXPECT_EQ(face->GetSurface().plane.GetOrigin(), f.origin) << f.name;
    // The cast makes this a comparison of vectors, by length tolerance, where two directions would
    // be compared by angle.
    EXPECT_EQ(static_cast<const KovMathVector&>(face->GetSurface().plane.GetNormal()), f.normal)
        << f.name;
  }
  // Names count from 1 and HoleCentres from 0, so entry 0 belongs to Hole.1. The centres are given
  // in x and y and lie on the bottom plane, z = 0.
  for (int i = 0; i < 4; ++i) {
    std::string n = std::to_string(i + 1);
    auto* hole = Find<kovhost::Face>("Bracket/Hole." + n);
    ASSERT_NE(hole, nullptr);
    ASSERT_TRUE(hole->IsCylindrical());
    EXPECT_DOUBLE_EQ(hole->GetSurface().radius, HoleRadius);
    KovMathPoint centre(HoleCentres[i][0], HoleCentres[i][1], 0);
    EXPECT_EQ(hole->GetSurface().axis.GetOrigin(), centre);
    auto* axis = Find<kovhost::Axis>("Bracket/Hole." + n + "/Axis." + n);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->GetLine().GetOrigin(), centre);
    EXPECT_EQ(axis->GetLine().GetDirection(), KovMathVector(0, 0, 1));
  }
  auto* thread = Find<kovhost::Thread>("Bracket/Hole.1/Thread.1");
  ASSERT_NE(thread, nullptr);
  EXPECT_DOUBLE_EQ(thread->GetDiameter(), 2 * HoleRadius);
  EXPECT_DOUBLE_EQ(thread->GetPitch(), ThreadPitch);

  // Twelve block edges: four of each length.
  std::map<double, int> lengths;
  for (int i = 1; i <= 12; ++i)
    ++lengths[Find<kovhost::Edge>("Bracket/Edge." + std::to_string(i))->GetLength()];
  // The map is keyed by the exact double, so an edge whose length is off by rounding would add a
  // key and fail. The three constants must also differ, since equal keys would merge.
  EXPECT_EQ(lengths, (std::map<double, int>{{Height, 4}, {Width, 4}, {Length, 4}}));

  auto* axes = Find<kovhost::AxisSystem>("Bracket/AxisSystem.1");
  ASSERT_NE(axes, nullptr);
  EXPECT_EQ(axes->GetAxis().GetOrigin(), KovMathPoint(0, 0, 0));
  EXPECT_EQ(static_cast<const KovMathVector&>(axes->GetAxis().GetThirdDirection()),
            KovMathVector(0, 0, 1));
}

// The fixture's only view is also the active one, and its plane is the default KovMathPlane, which
// is the XY plane with its normal along z.
TEST_F(HostTest, DefaultBracketHasAnActiveFrontViewOnXY) {
  ASSERT_TRUE(kovhost::LoadFixture("default"));
  auto* set = Find<kovhost::AnnotationSet>("Bracket/Annotation Set.1");
  ASSERT_NE(set, nullptr);
  auto* view = Find<kovhost::View>("Bracket/Annotation Set.1/Front View.1");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(set->GetViews(), std::vector<kovhost::View*>{view});
  EXPECT_EQ(set->GetActiveView(), view);
  EXPECT_EQ(view->GetPlane(), KovMathPlane());
  EXPECT_EQ(view->GetPlane().GetOrigin(), KovMathPoint(0, 0, 0));
  EXPECT_EQ(static_cast<const KovMathVector&>(view->GetPlane().GetNormal()),
            KovMathVector(0, 0, 1));
  EXPECT_DOUBLE_EQ(view->GetScale(), 1.0);
  EXPECT_EQ(view->GetViewType(), kovhost::View::Front);
  EXPECT_STREQ(view->GetLateType(), "KovTPSView");
}

TEST_F(HostTest, BareBracketHasNoAnnotationSet) {
  ASSERT_TRUE(kovhost::LoadFixture("bare"));
  auto* part = Find<kovhost::Part>("Bracket");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->FindChild("Annotation Set.1"), nullptr);
  EXPECT_NE(part->FindChild("Hole.4"), nullptr);
  // That is the 25 children of the default bracket less the annotation set. Adding an element to
  // the bracket changes this count and the list of names together.
  EXPECT_EQ(part->Children().size(), 24u);
}

TEST_F(HostTest, AssemblyPlacesTheOneBracketTwiceInTwoLoadModes) {
  ASSERT_TRUE(kovhost::LoadFixture("assembly"));
  auto* product = Find<kovhost::Product>("Bracket Assembly");
  ASSERT_NE(product, nullptr);
  auto* first = Find<kovhost::ProductInstance>("Bracket Assembly/Bracket.1");
  auto* second = Find<kovhost::ProductInstance>("Bracket Assembly/Bracket.2");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->LoadMode(), kovhost::ProductInstance::Design);
  EXPECT_EQ(second->LoadMode(), kovhost::ProductInstance::Visualisation);
  // The pointers are equal, so both instances show one shared part, and a change to the bracket
  // appears in both places.
  EXPECT_EQ(first->GetReference(), second->GetReference());
  EXPECT_EQ(first->GetReference(), Model::Current().FindRoot("Bracket"));
  // The bracket is found by FindRoot as well, but Root answers with the assembly, so the two calls
  // aren't interchangeable once an assembly is loaded.
  EXPECT_EQ(Model::Current().Root(), product);
}

TEST_F(HostTest, TheAnnotatedAssemblyShowsTheBracketsTextThroughBothInstances) {
  ASSERT_TRUE(kovhost::LoadFixture("annotated-assembly"));
  auto* set = Find<kovhost::AnnotationSet>("Bracket/Annotation Set.1");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->Text(kovhost::keys::Standard), "ISO");
  auto* text = Find<kovhost::Annotation>("Bracket/Annotation Set.1/Front View.1/Text.1");
  ASSERT_NE(text, nullptr);
  // The text is tied to the model by a single link: one TTRS holding one RGE, whose geometry is
  // the very object that the path to Face.Top finds.
  ASSERT_EQ(text->TTRSItems().size(), 1u);
  ASSERT_EQ(text->TTRSItems()[0]->GetRGEs().size(), 1u);
  EXPECT_EQ(text->TTRSItems()[0]->GetRGEs()[0]->Geometry(),
            Find<kovhost::Face>("Bracket/Face.Top"));
  EXPECT_EQ(text->Drafting()->Text(kovhost::keys::Text), "Machined surface");
  // The path through the second instance leads to the same object as the path through the part,
  // not to a copy for each instance.
  EXPECT_EQ(
      Find<kovhost::Annotation>("Bracket Assembly/Bracket.2/Annotation Set.1/Front View.1/Text.1"),
      text);
  EXPECT_EQ(Model::Current().Root(), Find<kovhost::Product>("Bracket Assembly"));
  EXPECT_EQ(Find<kovhost::Product>("Bracket Assembly")->Children().size(), 2u);
}

TEST_F(HostTest, UnknownFixtureLeavesTheModelAlone) {
  ASSERT_TRUE(kovhost::LoadFixture("bare"));
  // The pointer is taken after a successful load, so the check below shows that the failed load
  // neither cleared nor rebuilt the model.
  kovhost::ModelObject* before = Model::Current().Root();
  EXPECT_FALSE(kovhost::LoadFixture("gearbox"));
  EXPECT_EQ(Model::Current().Root(), before);
}

class CountingLog : public kovhost::ChangeLog {
 public:
  void Record(kovhost::ModelChange) override { ++count; }
  int count = 0;
};

TEST_F(HostTest, BuildingFixturesRecordsNoChangeButLaterChangesAreRecorded) {
  ASSERT_TRUE(kovhost::LoadFixture("bare"));  // the frame and its transaction log are up
  // The host's log is kept so that it can be put back. The counting log is a local object, and the
  // host must not hold its address after the test.
  kovhost::ChangeLog* host = kovhost::GetChangeLog();
  CountingLog log;
  kovhost::SetChangeLog(&log);
  ASSERT_TRUE(kovhost::LoadFixture("assembly"));
  ASSERT_TRUE(kovhost::LoadFixture("annotated-assembly"));
  EXPECT_EQ(log.count, 0);
  // Loading must leave the installed log in place, otherwise the change made below would go
  // uncounted.
  EXPECT_EQ(kovhost::GetChangeLog(), &log);
  // A change made through the instance after loading is a real model change and must be recorded
  // exactly once, which also proves that the zero above wasn't due to a log cut off for good.
  Find<kovhost::ProductInstance>("Bracket Assembly/Bracket.2")->ChangeLoadMode(2);
  EXPECT_EQ(log.count, 1);
  kovhost::SetChangeLog(host);
}

}  // namespace
