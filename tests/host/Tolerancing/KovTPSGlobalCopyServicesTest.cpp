// The copy of an annotation set into another part, as the import command reads it back: where
// the copies go and how they are named, each surface on the element of the same name (mirrored,
// or found under the reroute targets in order, else broken and reported), the message of a
// logical import, and import once.
#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovITPSGlobalCopyServices.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace {

using kovhost::ModelObject;

// Each test starts from a freshly loaded "import" fixture and talks to the copy service only
// through its interface. The helpers read the outcome back from the model by path, so a test
// compares what really stands in the target part and not just what the service answered.
class GlobalCopyTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The base set-up has to come first, since the fixture is loaded into the host it prepares. A
    // failed assertion here ends the set-up, and gtest then skips the test body, so no test runs
    // with a null service.
    ASSERT_TRUE(kovhost::LoadFixture("import"));
    ASSERT_TRUE(
        SUCCEEDED(KovInstantiateComponent("KovTPSGlobalCopyServices", IID_KovITPSGlobalCopyServices,
                                          reinterpret_cast<void**>(copy.Out()))));
  }
  // The service is let go before the base tears the host down. As a member it would otherwise live
  // until the fixture object is destructed, which gtest does after TearDown.
  void TearDown() override {
    copy = nullptr;
    HostTest::TearDown();
  }
  // Looks the path up afresh in the current model at each call, so objects made by a copy are
  // found too. The answer is nullptr where nothing has that path, which the import-once test uses
  // to show that a view was not made.
  ModelObject* Find(const std::string& path) {
    return kovhost::Model::Current().Lookup(path).Leaf();
  }
  KovIPrtPart_var Part(const std::string& name) { return KovIPrtPart_var(Find(name)); }
  // The copy of a view of the bracket's set, with its texts: "name position surface-elements".
  std::vector<std::string> Texts(const std::string& view) {
    std::vector<std::string> texts;
    // The view must exist, because its children are read straight from the lookup. Children that
    // are not annotations are passed over.
    for (ModelObject* child : Find("Bracket/Annotation Set.1/" + view)->Children()) {
      auto* text = dynamic_cast<kovhost::Annotation*>(child);
      if (!text) continue;
      // The cast cuts toward zero, so 40.0 prints as 40 but 29.999 would print as 29: expected
      // places have to be whole numbers.
      std::string line = text->Name() + " (" +
                         std::to_string(static_cast<int>(text->Drafting()->Double("x"))) + ", " +
                         std::to_string(static_cast<int>(text->Drafting()->Double("y"))) + ")";
      for (auto& surface : text->TTRSItems())
        for (kovhost::RGE* rge : surface->GetRGEs()) {
          // Each RGE adds one word: the path of its geometry, or "broken" when it has none. The
          // path starts at the geometry's owner, so a surface still on the cover's face would read
          // differently from one moved to the bracket's.
          ModelObject* geometry = rge->Geometry();
          line += " " + (geometry ? kovhost::Model::PathOf({geometry->Owner(), geometry})
                                  : std::string("broken"));
        }
      texts.push_back(line);
    }
    return texts;
  }
  // The list keeps the order of the paths given, which matters because a logical import searches
  // its targets in order.
  KovListValKovBaseUnknown_var Targets(std::initializer_list<const char*> paths) {
    KovListValKovBaseUnknown_var list;
    for (const char* path : paths) list.Append(KovBaseUnknown_var(Find(path)));
    return list;
  }

  KovITPSGlobalCopyServices_var copy;
};

TEST_F(GlobalCopyTest, APlainCopyPutsEachSurfaceOnTheTargetsElementOfTheSameName) {
  KovUnicodeString report;
  ASSERT_EQ(copy->CopySetWithSymmetry(Find("Cover/Annotation Set.1"), Part("Bracket").Get(),
                                      nullptr, report),
            S_OK);
  // Views and texts are ranked separately: the first copy makes Front View.2 but starts its texts
  // at Text.1.
  EXPECT_EQ(Texts("Front View.2"),
            std::vector<std::string>(
                {"Text.1 (40, 30) Bracket/Face.Top", "Text.2 (60, -10) Bracket/Face.Front"}));
  EXPECT_STREQ(report.ConvertToChar(),
               "2 annotations of \"Annotation Set.1\" copied into \"Bracket\".");
  // A second copy takes the next ranks, whatever the names between.
  ASSERT_EQ(copy->CopySetWithSymmetry(Find("Cover/Annotation Set.1"), Part("Bracket").Get(),
                                      nullptr, report),
            S_OK);
  EXPECT_EQ(Texts("Front View.3"),
            std::vector<std::string>(
                {"Text.3 (40, 30) Bracket/Face.Top", "Text.4 (60, -10) Bracket/Face.Front"}));
}

TEST_F(GlobalCopyTest, AMirroredCopyMirrorsTheViewAndThePlaces) {
  // The two directions are Y and Z, so the plane is x = 50 and mirroring turns x into 100 - x. The
  // y and z of its origin have no effect on the result.
  KovMathPlane middle(KovMathPoint(50, 30, 10), KovMathVector(0, 1, 0), KovMathVector(0, 0, 1));
  KovUnicodeString report;
  ASSERT_EQ(copy->CopySetWithSymmetry(Find("Cover/Annotation Set.1"), Part("Bracket").Get(),
                                      &middle, report),
            S_OK);
  auto* view = dynamic_cast<kovhost::View*>(Find("Bracket/Annotation Set.1/Front View.2"));
  ASSERT_NE(view, nullptr);
  // The cover view's origin (0, 0, 0) lands on x = 100 - 0 = 100.
  EXPECT_EQ(view->GetPlane().GetOrigin(), KovMathPoint(100, 0, 0));
  // Mirroring the directions (1, 0, 0) and (0, 1, 0) alone gives (-1, 0, 0) and (0, 1, 0), whose
  // normal is (0, 0, -1). Taking them in the other order brings the normal back to (0, 0, 1),
  // which is why the two coordinates of each text change places as well.
  EXPECT_EQ(static_cast<const KovMathVector&>(view->GetPlane().GetNormal()),
            KovMathVector(0, 0, 1));
  // (40, 30) of the cover's view is the point (40, 30, 0); mirrored, (60, 30, 0): (30, 40) of the
  // mirrored view, whose directions are (0, 1, 0) then (-1, 0, 0).
  EXPECT_EQ(Texts("Front View.2"),
            std::vector<std::string>(
                {"Text.1 (30, 40) Bracket/Face.Top", "Text.2 (-10, 60) Bracket/Face.Front"}));
}

TEST_F(GlobalCopyTest, ALogicalImportSearchesTheTargetsInOrder) {
  // In these cases the report has one line plus one for each broken surface: 1 + 0 = 1 when both
  // are rerouted, 1 + 2 = 3 when neither is.
  struct Case {
    std::vector<const char*> targets;
    std::vector<std::string> texts;
    const char* message;
    std::size_t reportLines;
  };
  // The cases share one model that is not reloaded between them, so text ranks run on from 1 to 6
  // and the order of the cases matters. An empty target list leaves both surfaces broken: this
  // import does not fall back on the same-name search across the part that the plain copy makes.
  const std::vector<Case> cases = {
      {{"Bracket/PartBody", "Bracket/Geometrical Set.1"},
       {"Text.1 (40, 30) Bracket/Face.Top", "Text.2 (60, -10) Bracket/Face.Front"},
       "Logical import of \"Cover/Annotation Set.1\": 2 surfaces rerouted, 0 left broken.",
       1},
      {{"Bracket/Geometrical Set.1"},
       {"Text.3 (40, 30) broken", "Text.4 (60, -10) broken"},
       "Logical import of \"Cover/Annotation Set.1\": 0 surfaces rerouted, 2 left broken.",
       3},
      {{},
       {"Text.5 (40, 30) broken", "Text.6 (60, -10) broken"},
       "Logical import of \"Cover/Annotation Set.1\": 0 surfaces rerouted, 2 left broken.",
       3},
  };
  // Incremented before use, so the three cases read Front View.2, 3 and 4.
  int view = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    KovListValKovBaseUnknown_var targets;
    for (const char* path : c.targets) targets.Append(KovBaseUnknown_var(Find(path)));
    // Zero lets the same set be copied three times into the same part; with 1 the later cases
    // would be refused.
    int importOnce = 0;
    KovUnicodeString report, other, message;
    ASSERT_EQ(copy->CopySet(Find("Cover/Annotation Set.1"), Part("Bracket").Get(), "PyxTagFace",
                            "PyxTagFace", "", "", targets, importOnce, report, other, message),
              S_OK);
    EXPECT_EQ(Texts("Front View." + std::to_string(++view)), c.texts);
    EXPECT_STREQ(message.ConvertToChar(), c.message);
    const std::string text = report.ConvertToChar();
    // Newlines plus one gives the number of lines only because the report ends without a newline.
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
              c.reportLines)
        << text;
    EXPECT_TRUE(other.IsNull());
  }
}

TEST_F(GlobalCopyTest, ImportOnceCopiesASetIntoAPartOnce) {
  // A refused import answers S_OK just like a successful one, so the lambda hands back the
  // message, which tells them apart.
  auto once = [&](int importOnce) {
    KovUnicodeString report, other, message;
    EXPECT_EQ(copy->CopySet(Find("Cover/Annotation Set.1"), Part("Bracket").Get(), "", "", "", "",
                            Targets({"Bracket/PartBody"}), importOnce, report, other, message),
              S_OK);
    return std::string(message.ConvertToChar());
  };
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(once(1).rfind("Logical import", 0), 0u);
  EXPECT_EQ(once(1),
            "\"Cover/Annotation Set.1\" was imported into \"Bracket\" already: nothing copied.");
  // The first import made Front View.2, so a Front View.3 here would mean that the refused one had
  // copied after all.
  EXPECT_EQ(Find("Bracket/Annotation Set.1/Front View.3"), nullptr);
  EXPECT_EQ(once(0).rfind("Logical import", 0), 0u) << "without import once it copies again";
  EXPECT_NE(Find("Bracket/Annotation Set.1/Front View.3"), nullptr);
}

TEST_F(GlobalCopyTest, APartWithoutOrdinarySetGetsOneAndBadArgumentsCopyNothing) {
  KovUnicodeString report;
  ASSERT_EQ(copy->CopySetWithSymmetry(Find("Cover/Annotation Set.1"), Part("Spacer").Get(), nullptr,
                                      report),
            S_OK);
  EXPECT_NE(Find("Spacer/Annotation Set.1/Front View.1/Text.1"), nullptr);
  // The whole model is compared with this dump after the bad calls, so even a half-made view or
  // set would show.
  const std::string before = kovhost::DumpModel();
  // The source exists but is a face, not an annotation set; the next call has a good source and no
  // target part.
  EXPECT_EQ(
      copy->CopySetWithSymmetry(Find("Cover/Face.Top"), Part("Bracket").Get(), nullptr, report),
      E_INVALIDARG);
  EXPECT_EQ(copy->CopySetWithSymmetry(Find("Cover/Annotation Set.1"), nullptr, nullptr, report),
            E_INVALIDARG);
  EXPECT_EQ(kovhost::DumpModel(), before);
}

}  // namespace
