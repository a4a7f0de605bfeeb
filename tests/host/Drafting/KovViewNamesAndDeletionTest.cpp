// The names of views and their deletion, as the view commands read them back: the naming
// toolbox's correction rule, the captures and the set following a renamed view, and a deleted view
// leaving no capture or activation behind.
#include <gtest/gtest.h>

#include "KovAnnotationSet.h"
#include "KovCapture.h"
#include "KovDbuNamingToolbox.h"
#include "KovDescribe.h"
#include "KovDftModelToolbox.h"
#include "KovFrontView.h"
#include "KovModel.h"
#include "KovModelKeys.h"

namespace {

// Checks name correction, renaming and deletion on two sibling views of one annotation set. The
// set knows its active view, and a capture lists both views by name, so a rename or a deletion has
// to be carried through to both. The naming toolbox finds an object and its siblings through a
// path from the root, which PathOf builds from the chain of owners.
class ViewNamesTest : public kovtest::FrontViewTest {
 protected:
  void SetUp() override {
    FrontViewTest::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so without this check the code
    // below could use a view that was never made.
    if (HasFatalFailure()) return;
    set = dynamic_cast<kovhost::AnnotationSet*>(view->Owner());
    second = kovhost::AddNew<kovhost::View>(set, "Front View.2", KovMathPlane());
    // The capture refers to the views by their names, which is what the renaming and deletion
    // tests watch.
    kovhost::AddCapture(set, "Capture.1", {"Front View.1", "Front View.2"}, true);
  }
  KovPathElement_var PathOf(kovhost::ModelObject* object) {
    std::vector<kovhost::ModelObject*> chain;
    // Walks from the object up to the root and inserts each owner at the front, so the path reads
    // from the root down.
    for (kovhost::ModelObject* o = object; o; o = o->Owner()) chain.insert(chain.begin(), o);
    KovPathElement_var path;
    path.Attach(kovhost::Model::NewPath(chain));
    return path;
  }
  kovhost::AnnotationSet* set = nullptr;
  kovhost::View* second = nullptr;
};

// One name to correct and the result; where the two are equal, the toolbox must answer 0.
struct NameCase {
  const char* name;
  const char* given;
  const char* corrected;
};

class CorrectionTest : public ViewNamesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(CorrectionTest, ANameASiblingHasOrThatHoldsASlashIsCorrected) {
  KovUnicodeString name(GetParam().given);
  // The name is corrected in place, and the answer is 1 if it was changed. The path is that of the
  // second view, so "Front View.1" collides with its sibling and becomes "Front View.1.2".
  const int answer = KovDbuNamingToolbox::RetrieveCorrectedName(name, PathOf(second));
  EXPECT_EQ(kovhost::Utf8Of(name), GetParam().corrected);
  // One side has to be a std::string; two plain character pointers would compare addresses instead
  // of text.
  EXPECT_EQ(answer, std::string(GetParam().given) == GetParam().corrected ? 0 : 1);
  EXPECT_EQ(second->Name(), "Front View.2") << "the object itself keeps its name";
}

INSTANTIATE_TEST_SUITE_P(Names, CorrectionTest,
                         ::testing::Values(NameCase{"Free", "Top", "Top"},
                                           // Its own name is no sibling's.
                                           NameCase{"Own", "Front View.2", "Front View.2"},
                                           NameCase{"ASiblings", "Front View.1", "Front View.1.2"},
                                           NameCase{"Slashes", "a/b/c", "a_b_c"},
                                           // A capture of that name is of another kind.
                                           NameCase{"AnotherKinds", "Capture.1", "Capture.1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewNamesTest, CorrectingAViewCorrectsItsPrefixAndTheCapturesFollowIt) {
  // A name that needs no correction answers 0.
  EXPECT_EQ(KovDbuNamingToolbox::CorrectViewName(PathOf(second)), 0);
  second->ChangeName("Front View.1");  // another view's name, for a while
  // While two views bear the same name, ListedAs keeps the name under which this one is still
  // listed. The correction removes the key again.
  EXPECT_EQ(second->Text(kovhost::keys::ListedAs), "Front View.2");
  EXPECT_EQ(KovDbuNamingToolbox::CorrectViewName(PathOf(second)), 1);
  EXPECT_EQ(second->Name(), "Front View.1.2");
  EXPECT_EQ(second->Prefix(), "Front View.1.2");
  EXPECT_FALSE(second->Has(kovhost::keys::ListedAs));
  auto captures = kovhost::CapturesOf(set);
  ASSERT_EQ(captures.size(), 1u);
  // The capture listed "Front View.2" and now has the corrected name in the same place; the other
  // view's entry is untouched although the names were equal for a while.
  EXPECT_EQ(captures[0]->ViewNames(), (std::vector<std::string>{"Front View.1", "Front View.1.2"}));
  EXPECT_EQ(set->GetActiveView(), view);
  // Without a path the answer is -1, distinct from 0 for unchanged and 1 for corrected.
  EXPECT_EQ(KovDbuNamingToolbox::CorrectViewName(nullptr), -1);
}

TEST_F(ViewNamesTest, ARenamedActiveViewStaysActive) {
  view->ChangeName("Top");
  // The set still finds the same object as active under its new name, and the capture's entry has
  // changed along with it.
  EXPECT_EQ(set->GetActiveView(), view);
  EXPECT_TRUE(kovhost::CapturesOf(set)[0]->Shows("Top"));
}

TEST_F(ViewNamesTest, ADeletedViewLeavesNoCaptureOrActivationBehind) {
  kovhost::AddNew<kovhost::ViewText>(view, "View Text");
  // Keeps the view alive past its deletion, so that its owner and children can still be examined.
  KovVar<kovhost::View> kept(view);  // no command's step holds it here
  EXPECT_EQ(KovDftModelToolbox::DeleteSpec(static_cast<kovhost::ModelObject*>(view)), S_OK);
  EXPECT_EQ(view->Owner(), nullptr);
  EXPECT_EQ(view->Children().size(), 1u) << "the view goes with what it owns";
  EXPECT_EQ(set->GetActiveView(), nullptr);
  EXPECT_FALSE(set->Has(kovhost::keys::ActiveView));
  // Only the deleted view's name leaves the capture; the capture itself stays.
  EXPECT_EQ(kovhost::CapturesOf(set)[0]->ViewNames(), std::vector<std::string>{"Front View.2"});
  // The view no longer has an owner, so a second deletion is refused in the same way as null.
  EXPECT_EQ(KovDftModelToolbox::DeleteSpec(static_cast<kovhost::ModelObject*>(view)), E_INVALIDARG);
  EXPECT_EQ(KovDftModelToolbox::DeleteSpec(nullptr), E_INVALIDARG);
}

}  // namespace
