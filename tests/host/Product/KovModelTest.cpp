// Path lookup in the instance's model: the chain of objects a path names, through product
// instances into the part they place, and the errors that name the unknown element.
#include <gtest/gtest.h>

#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovIObjectToContainer.h"
#include "KovIPrtContainer.h"
#include "KovISketchFactory.h"
#include "KovITPSView.h"
#include "KovModel.h"

namespace {

using kovhost::Model;
using kovtest::HostTest;

// Checks how a text path becomes a chain of model objects, and what comes back when it cannot.
// Each case loads a fixture, calls Lookup on the current model and compares the chain's names,
// taken out by Names, or the exact error text. The last tests look at the model's lifetime and at
// the container of a part. Since loading a fixture replaces the current model, object pointers
// from one case must not be used in the next.
std::vector<std::string> Names(const kovhost::PathLookup& lookup) {
  std::vector<std::string> names;
  for (auto* object : lookup.chain) names.push_back(object->Name());
  return names;
}

TEST_F(HostTest, PathLookupAnswersTheChainFromTheRootDown) {
  struct Case {
    const char* fixture;
    const char* path;
    std::vector<std::string> chain;
  };
  // In the assembly rows the instance stands in for its part: "Bracket
  // Assembly/Bracket.2/Face.Top" gives three objects, with no separate entry for "Bracket". The
  // last row reaches the part directly, as a root beside the assembly.
  const Case cases[] = {
      {"default", "Bracket", {"Bracket"}},
      {"default", "Bracket/Face.Top", {"Bracket", "Face.Top"}},
      {"default", "Bracket/Hole.1/Thread.1", {"Bracket", "Hole.1", "Thread.1"}},
      {"default",
       "Bracket/Annotation Set.1/Front View.1",
       {"Bracket", "Annotation Set.1", "Front View.1"}},
      {"assembly",
       "Bracket Assembly/Bracket.2/Face.Top",
       {"Bracket Assembly", "Bracket.2", "Face.Top"}},
      {"assembly",
       "Bracket Assembly/Bracket.1/Hole.1/Axis.1",
       {"Bracket Assembly", "Bracket.1", "Hole.1", "Axis.1"}},
      {"assembly", "Bracket/Face.Left", {"Bracket", "Face.Left"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(kovhost::LoadFixture(c.fixture));
    kovhost::PathLookup lookup = Model::Current().Lookup(c.path);
    EXPECT_TRUE(lookup.Found()) << c.path << ": " << lookup.error;
    EXPECT_EQ(Names(lookup), c.chain) << c.path;
    // The way back: joining the chain must give exactly the path that was asked for.
    EXPECT_EQ(Model::PathOf(lookup.chain), c.path);
  }
}

TEST_F(HostTest, PathLookupNamesTheUnknownElement) {
  struct Case {
    const char* fixture;
    const char* path;
    const char* error;
  };
  // The error names the first element that fails, so on "bare" it is the missing set and not the
  // view below it. A trailing slash counts as one more element with an empty name, while a wholly
  // empty path has its own message.
  const Case cases[] = {
      {"default", "Bracket/Face.Tpo",
       "unknown element \"Face.Tpo\" under \"Bracket\" in path \"Bracket/Face.Tpo\""},
      {"default", "Brackett/Face.Top",
       "unknown element \"Brackett\" in path \"Brackett/Face.Top\""},
      {"default", "Bracket/Face.Top/Axis.1",
       "unknown element \"Axis.1\" under \"Bracket/Face.Top\" in path \"Bracket/Face.Top/Axis.1\""},
      {"bare", "Bracket/Annotation Set.1/Front View.1",
       "unknown element \"Annotation Set.1\" under \"Bracket\" in path \"Bracket/Annotation "
       "Set.1/Front View.1\""},
      {"default", "Bracket/", "unknown element \"\" under \"Bracket\" in path \"Bracket/\""},
      {"default", "", "empty path"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(kovhost::LoadFixture(c.fixture));
    kovhost::PathLookup lookup = Model::Current().Lookup(c.path);
    EXPECT_FALSE(lookup.Found()) << c.path;
    // The chain is all or nothing: for "Bracket/Face.Tpo" the part was known, but it is not handed
    // out.
    EXPECT_TRUE(lookup.chain.empty()) << c.path;
    EXPECT_EQ(lookup.error, c.error);
  }
}

TEST_F(HostTest, PathLookupWithoutAModelSaysSo) {
  // No fixture is loaded in this test, so the lookup runs on a model without roots and the error
  // differs from that of an unknown element.
  kovhost::PathLookup lookup = Model::Current().Lookup("Bracket/Face.Top");
  EXPECT_FALSE(lookup.Found());
  EXPECT_EQ(lookup.error, "no part loaded for path \"Bracket/Face.Top\"");
}

TEST_F(HostTest, ReplacingTheModelReleasesTheOldOne) {
  ASSERT_TRUE(kovhost::LoadFixture("assembly"));
  // The handle keeps the old root alive across the next load. A count of 1 afterwards proves that
  // the model and its other objects let go of it.
  KovVar<kovhost::ModelObject> old = Model::Current().Root();
  ASSERT_TRUE(kovhost::LoadFixture("bare"));
  EXPECT_EQ(old->RefCount(), 1);  // only this handle holds the old product now
  EXPECT_EQ(Model::Current().Roots().size(), 1u);
}

}  // namespace

namespace {
// A part's container is handed out as the container object itself: a caller that views it as
// another of its interfaces (a sketch factory) reaches the same container, and it makes sketches.
TEST_F(HostTest, APartsContainerIsTheContainerItselfAndMakesSketches) {
  ASSERT_TRUE(kovhost::LoadFixture("default"));
  kovhost::ModelObject* part = kovhost::Model::Current().Lookup("Bracket").Leaf();
  ASSERT_NE(part, nullptr);
  KovVar<KovIObjectToContainer> toContainer{static_cast<KovBaseUnknown*>(part)};
  ASSERT_TRUE(toContainer);
  KovBaseUnknown* raw = nullptr;
  ASSERT_EQ(toContainer->GetContainer(IID_KovIPrtContainer, &raw), S_OK);
  KovVar<KovBaseUnknown> container;
  // Attach takes over the reference that GetContainer returned, without adding one, so the handle
  // releases it at the end.
  container.Attach(raw);
  ASSERT_TRUE(container);
  KovVar<KovIPrtContainer> asContainer{container.Get()};
  EXPECT_TRUE(asContainer);
  KovVar<KovISketchFactory> factory{container.Get()};
  ASSERT_TRUE(factory);
  KovBaseUnknown* face = kovhost::Model::Current().Lookup("Bracket/Face.Top").Leaf();
  KovIPrtSketch* sketch = nullptr;
  // The face is passed as a plain pointer that the model owns, whereas the sketch comes back as a
  // reference this test must release.
  EXPECT_EQ(factory->CreateSketchOnSupport(face, &sketch), S_OK);
  EXPECT_NE(sketch, nullptr);
  if (sketch) sketch->Release();
  // Reusing raw is harmless to the first container, which its handle still holds. The container
  // has no such interface, so the request fails and there is nothing to release.
  EXPECT_EQ(toContainer->GetContainer(IID_KovITPSView, &raw), E_FAIL)
      << "a container asked as what it is not";
}
}  // namespace
