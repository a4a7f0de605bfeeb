// Activation of the selected view, selection of the annotations of views and of the views of
// annotations, and the edition of a view (and of an extraction view) that starts the activation.
#include <gtest/gtest.h>

#include "KovCommand.h"
#include "KovIEdit.h"
#include "KovITPSViewTextCreation.h"
#include "KovMathPlane.h"
#include "ViewTestSupport.h"

namespace {

using viewtest::ViewTest;

// Drives the view activation and view selection commands through the test designer and checks the
// active view, the selection, the journal and the logged errors afterwards. The fixture adds an
// inactive section view to the set, so a successful activation shows as the active name moving
// from Front View.1 to Section View.1. Selections are made before a command starts, because the
// command works on what is selected at that moment; only with nothing selected does the annotation
// selection wait for a pick. The last tests reach the same activation through the edit interface
// of a view instead of by its command name.
class ActivateTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    second = new kovhost::View("Section View.1", KovMathPlane(), kovhost::View::Section);
    Set()->AddChild(second);
    // The set keeps the view alive after this release, so `second` is a borrowed pointer that is
    // good only while the set holds the view.
    second->Release();
  }
  // Gives "none" when no view is active, so a comparison fails with a readable name; the set
  // itself must exist.
  std::string Active() { return Set()->GetActiveView() ? Set()->GetActiveView()->Name() : "none"; }
  kovhost::View* second = nullptr;
};

TEST_F(ActivateTest, TheOneSelectedViewBecomesActive) {
  designer.select({"Bracket/Annotation Set.1/Section View.1"});
  designer.start("KovTPSCmdActivateView");
  // No active command after the start means that it ran to its end inside the call, without
  // waiting for a pick.
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Active(), "Section View.1");
  EXPECT_TRUE(Logged("error").empty());
}

// The view agent takes any path holding a view: an annotation's path ends below its view, which
// is the one activated.
TEST_F(ActivateTest, ASelectedAnnotationActivatesItsView) {
  kovhost::NewAnnotation(second, "text", "Text.3", "KovTPSText");
  designer.select({"Bracket/Annotation Set.1/Section View.1/Text.3"});
  designer.start("KovTPSCmdActivateView");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Active(), "Section View.1");
  EXPECT_TRUE(Logged("error").empty());
}

// A selection that does not come down to exactly one view: nothing, an element outside any view,
// or two views.
struct NotOneCase {
  const char* name;
  std::vector<std::string> selection;
};

class NotOneViewTest : public ActivateTest, public ::testing::WithParamInterface<NotOneCase> {};

TEST_P(NotOneViewTest, EndsWithoutActivatingAnythingOrSayingAnything) {
  // `held` owns the path elements while `raw` only points at them, so `held` must outlive the
  // select call. Growth of the vector moves the handles, not the elements, and the raw pointers
  // stay good.
  std::vector<KovPathElement_var> held;
  std::vector<KovPathElement*> raw;
  for (const std::string& p : GetParam().selection) {
    held.push_back(kovhost::Designer::Path(p));
    raw.push_back(held.back().Get());
  }
  designer.select(raw);
  designer.start("KovTPSCmdActivateView");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Active(), "Front View.1");
  // Front View.1 was active from the start, so the name alone would not show a needless
  // activation; the journal count does.
  EXPECT_EQ(Journal().Count("KovZuhViewCreationToolbox::ActivateView(*"), 0);
  EXPECT_TRUE(Logged("error").empty());
}

INSTANTIATE_TEST_SUITE_P(Selections, NotOneViewTest,
                         ::testing::Values(NotOneCase{"Nothing", {}},
                                           NotOneCase{"AFace", {"Bracket/Face.Top"}},
                                           NotOneCase{"TwoViews",
                                                      {"Bracket/Annotation Set.1/Front View.1",
                                                       "Bracket/Annotation Set.1/Section View.1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivateTest, ARefusedActivationIsReported) {
  Script().Answer("KovZuhViewCreationToolbox::ActivateView").Status(E_FAIL);
  designer.select({"Bracket/Annotation Set.1/Section View.1"});
  designer.start("KovTPSCmdActivateView");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  // Asserted rather than expected, because the next line reads element 0.
  ASSERT_EQ(Logged("error").size(), 1u);
  EXPECT_NE(Logged("error")[0].find("KovTPSCmdActivateView.cpp"), std::string::npos);
}

TEST_F(ActivateTest, TheActivationIsUndone) {
  designer.select({"Bracket/Annotation Set.1/Section View.1"});
  designer.start("KovTPSCmdActivateView");
  EXPECT_TRUE(designer.undo());
  EXPECT_EQ(Active(), "Front View.1");
}

// ---- selection by view ------------------------------------------------------------------------

class SelectByViewTest : public ActivateTest {
 protected:
  // Leaves three kinds of view to select from: Front View.1 with two annotations, Section View.1
  // with one, and Front View.2 with none.
  void SetUp() override {
    ActivateTest::SetUp();
    kovhost::NewAnnotation(kovtest::FrontView(), "text", "Text.1", "KovTPSText");
    kovhost::NewAnnotation(kovtest::FrontView(), "text", "Text.2", "KovTPSText");
    kovhost::NewAnnotation(second, "text", "Text.3", "KovTPSText");
    empty = new kovhost::View("Front View.2", KovMathPlane());
    Set()->AddChild(empty);
    empty->Release();
  }
  // The count keeps growing, so the tests read it after their own selection and compare the
  // difference.
  int Dispatches() { return KovFrmEditor::GetCurrentEditor()->GetCSO()->DispatchCount(); }
  kovhost::View* empty = nullptr;
};

TEST_F(SelectByViewTest, TheAnnotationsOfEverySelectedViewAreAddedAfterTheViews) {
  designer.select(
      {"Bracket/Annotation Set.1/Front View.1", "Bracket/Annotation Set.1/Section View.1"});
  const int before = Dispatches();
  designer.start("KovTPSCmdSelectViewAnnot");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Selection(),
            (std::vector<std::string>{"Bracket/Annotation Set.1/Front View.1",
                                      "Bracket/Annotation Set.1/Section View.1",
                                      "Bracket/Annotation Set.1/Front View.1/Text.1",
                                      "Bracket/Annotation Set.1/Front View.1/Text.2",
                                      "Bracket/Annotation Set.1/Section View.1/Text.3"}));
  // Three annotations are added but one dispatch is made, so listeners are told once for the whole
  // change.
  EXPECT_EQ(Dispatches(), before + 1);
}

TEST_F(SelectByViewTest, AnEmptyViewAddsNothingButTheChangeIsStillDispatched) {
  designer.select({"Bracket/Annotation Set.1/Front View.2"});
  const int before = Dispatches();
  designer.start("KovTPSCmdSelectViewAnnot");
  EXPECT_EQ(Selection(), (std::vector<std::string>{"Bracket/Annotation Set.1/Front View.2"}));
  EXPECT_EQ(Dispatches(), before + 1);
}

// One view is appended for each annotation, in the order of the annotations: Text.1, Text.3,
// Text.2 give Front View.1, Section View.1, Front View.1. The repeated view is kept, so code that
// reads this selection must cope with duplicates.
TEST_F(SelectByViewTest, TheViewOfEverySelectedAnnotationIsAddedDuplicatesIncluded) {
  designer.select({"Bracket/Annotation Set.1/Front View.1/Text.1",
                   "Bracket/Annotation Set.1/Section View.1/Text.3",
                   "Bracket/Annotation Set.1/Front View.1/Text.2"});
  designer.start("KovTPSCmdSelectViews");
  EXPECT_EQ(designer.activeCommand(), nullptr);
  EXPECT_EQ(Selection(), (std::vector<std::string>{"Bracket/Annotation Set.1/Front View.1/Text.1",
                                                   "Bracket/Annotation Set.1/Section View.1/Text.3",
                                                   "Bracket/Annotation Set.1/Front View.1/Text.2",
                                                   "Bracket/Annotation Set.1/Front View.1",
                                                   "Bracket/Annotation Set.1/Section View.1",
                                                   "Bracket/Annotation Set.1/Front View.1"}));
}

TEST_F(SelectByViewTest, WithNothingSelectedTheCommandWaitsForAPick) {
  // The empty list spells out its element type because select is also called with path strings,
  // and bare braces would not tell the two apart.
  designer.select(std::vector<KovPathElement*>{});
  designer.start("KovTPSCmdSelectViewAnnot");
  ASSERT_NE(designer.activeCommand(), nullptr);
  // A refused pick leaves the command waiting, which is why the next pick can still succeed.
  EXPECT_FALSE(designer.pick("Bracket/Face.Top"));
  EXPECT_TRUE(designer.pick("Bracket/Annotation Set.1/Section View.1"));
  EXPECT_EQ(designer.activeCommand(), nullptr);
  // Here the picked view is not part of the result, unlike a view selected before the start, which
  // stays ahead of its annotations.
  EXPECT_EQ(Selection(),
            (std::vector<std::string>{"Bracket/Annotation Set.1/Section View.1/Text.3"}));
}

// ---- edition ----------------------------------------------------------------------------------

// An object of the extraction views' late type: the view extensions reach it too.
class TestExtractionView : public kovhost::ModelObject {
 public:
  TestExtractionView()
      : ModelObject("extraction-view", "Extraction View.1", "KovTPSExtractionView") {}
};

// The edited view and the selected one differ on purpose: Front View.1 is edited, yet Section
// View.1 becomes active, so the selection decides.
TEST_F(ActivateTest, EditingAViewStartsTheActivationOfTheSelectedView) {
  designer.select({"Bracket/Annotation Set.1/Section View.1"});
  KovCommand* command = designer.edit("Bracket/Annotation Set.1/Front View.1");
  EXPECT_EQ(command, nullptr);  // it ran and ended at once
  EXPECT_EQ(Journal().Count("KovZuhViewCreationToolbox::ActivateView(*Section View.1)"), 1);
  EXPECT_EQ(Active(), "Section View.1");
}

TEST_F(ActivateTest, AnExtractionViewAnswersTheViewExtensions) {
  KovVar<TestExtractionView> extraction;
  extraction.Attach(new TestExtractionView());
  KovVar<KovIEdit> edit;
  ASSERT_EQ(extraction->QueryInterface(IID_KovIEdit, reinterpret_cast<void**>(edit.Out())), S_OK);
  // Called directly, Activate hands back the command before it has run, so its class can be
  // checked; after the run below the pointer is not used again.
  KovCommand* command = edit->Activate(nullptr);
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->IsAKindOf("KovTPSCmdActivateView"));
  designer.run();  // the host starts and ends it
  KovVar<KovITPSViewTextCreation> texts;
  EXPECT_EQ(extraction->QueryInterface(IID_KovITPSViewTextCreation,
                                       reinterpret_cast<void**>(texts.Out())),
            S_OK);
}

}  // namespace
