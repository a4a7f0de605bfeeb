// The capture management command: the selection split by kind, the warnings that end it at once,
// and the ends of its window (OK applies, Cancel and the close box change nothing).
#include <gtest/gtest.h>

#include "CaptureTestSupport.h"
#include "KovHoxLists.h"
#include "KovITPS.h"
#include "KovITPSGeometry.h"
#include "KovPart.h"
#include "KovTPSCaptureMgtCmd.h"

namespace {

using capturetest::CaptureTest;

// An annotation of the front view that is a tolerancing geometry as well.
class AnnotationAndGeometry : public kovhost::Annotation, public kovhost::Host<KovITPSGeometry> {
  KOV_DECLARE_CLASS(AnnotationAndGeometry)
 public:
  // Goes by the name Both.1 and is made as a text, so it can be selected by path like the other
  // annotations of the view.
  AnnotationAndGeometry() : Annotation("text", "Both.1", "KovTPSText") {}
};
KOV_IMPLEMENT_CLASS(AnnotationAndGeometry, kovhost::Annotation)
using capturetest::kSet;
using capturetest::kView;

class MgtCmdTest : public CaptureTest {
 public:
  using CaptureTest::AddCapture;  // for the cases
  using CaptureTest::SetUIActive;

 protected:
  // Two texts for each case. Captures are left to the tests, because having none is a case of its
  // own.
  void SetUp() override {
    CaptureTest::SetUp();
    if (HasFatalFailure()) return;
    AddText("Text.1");
    AddText("Text.2");
  }
  static std::string In(const char* name) { return std::string(kSet) + "/" + name; }
  static std::string Text(const char* name) { return std::string(kView) + "/" + name; }
};

TEST_F(MgtCmdTest, TheSelectionIsSplitByKindInItsOrderAndWhatIsNoneOfThemIsIgnored) {
  kovhost::AddTolerancingGeometry(Set(), "Geometry.1");
  // Checks that the object really answers as a geometry. Without that, finding it among the
  // annotations only would prove nothing.
  ASSERT_TRUE(KovITPSGeometry_var(
      static_cast<kovhost::ModelObject*>(kovhost::AddNew<AnnotationAndGeometry>(Front()))));
  AddCapture("Capture.1", {"Text.1"});
  AddCapture("Capture.2", {});
  // Selected in an order unlike that of creation: Text.2 comes before Text.1, and the kinds are
  // mixed. The lists below have to follow this order, each within its kind, and the face has to
  // appear in none.
  designer.select({In("Capture.2"), Text("Text.2"), kView, In("Geometry.1"), Text("Both.1"),
                   Text("Text.1"), "Bracket/Face.Top"});
  designer.start("KovTPSCaptureMgtCmd");
  auto* command = dynamic_cast<KovTPSCaptureMgtCmd*>(designer.activeCommand());
  ASSERT_NE(command, nullptr);
  // The state's name ends with a blank, and the comparison is exact.
  EXPECT_EQ(StateOfCommand(), "ManageCaptureState ");
  KovITPSList* annotations = nullptr;
  KovITPSViewList* views = nullptr;
  KovITPSCaptureList* captures = nullptr;
  KovIUnknownList* geometries = nullptr;
  // Hands out four lists that belong to the caller, which is why each is released below.
  ASSERT_EQ(command->SplitSelection(&annotations, &views, &captures, &geometries), S_OK);
  auto names = [](auto* list) {
    std::string out;
    for (auto item : kovlib::Items(list))
      out += dynamic_cast<const kovhost::ModelObject*>(kovhost::AsObject(item.Get()))->Name() + " ";
    return out;
  };
  // What is both an annotation and a geometry is an annotation only.
  EXPECT_EQ(names(annotations), "Text.2 Both.1 Text.1 ");
  EXPECT_EQ(names(views), "Front View.1 ");
  EXPECT_EQ(names(geometries), "Geometry.1 ");
  // Capture.1 exists but was not selected, so only Capture.2 is listed: the split takes the
  // selection, not the captures of the set.
  EXPECT_EQ(names(captures), "Capture.2 ");
  for (KovBaseUnknown* list :
       std::initializer_list<KovBaseUnknown*>{annotations, views, captures, geometries})
    list->Release();
  // Ends the command and its window, so that neither is left open at the end of the test.
  designer.cancel();
}

struct Warning {
  const char* name;
  // Runs on the model before the dump and the start, so what it changes is not taken for a change
  // made by the command.
  std::function<void(MgtCmdTest&, kovhost::Script&)> prepare;
  const char* notice;
};

class MgtWarningTest : public MgtCmdTest, public ::testing::WithParamInterface<Warning> {};

TEST_P(MgtWarningTest, AWarningEndsTheCommandWithoutWindowAndChangesNothing) {
  GetParam().prepare(*this, Script());
  const std::string before = Dump();
  designer.select({Text("Text.1")});
  designer.start("KovTPSCaptureMgtCmd");
  EXPECT_EQ(StateOfCommand(), "ended");
  // The whole list is compared: one notice, and no second one after it.
  EXPECT_EQ(Notices(), std::vector<std::string>{GetParam().notice});
  EXPECT_FALSE(WindowShown("KovTPSConnectionMgtWnd"));
  EXPECT_EQ(Dump(), before);
  EXPECT_TRUE(Logged("error").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Warnings, MgtWarningTest,
    ::testing::Values(
        // A part without captures: nothing can manage the selection.
        Warning{"NoCapture", [](MgtCmdTest&, kovhost::Script&) {}, "WarningNoCaptureCanManage"},
        // The part's captures cannot be reached at all.
        Warning{"Unreachable",
                [](MgtCmdTest& t, kovhost::Script& s) {
                  t.AddCapture("Capture.1", {"Text.1"});
                  // This failure gives a warning of its own, different from that of a part that is
                  // reached but has no capture.
                  s.Answer("KovIPyxSetServices::GetPartToUpdate").Returns(E_FAIL);
                },
                "WarningNoCaptureInDocument"},
        Warning{"NoneManageable",
                [](MgtCmdTest& t, kovhost::Script& s) {
                  t.AddCapture("Capture.1", {"Text.1"});
                  // The capture exists and even shows the selected text, but with the sets out of
                  // reach it cannot be matched to the selection, so the warning is the same as for
                  // no capture at all.
                  s.Answer("KovITPSSetManager::GetSets").Returns(E_FAIL);
                },
                "WarningNoCaptureCanManage"},
        Warning{"InTheWorkshop",
                [](MgtCmdTest& t, kovhost::Script&) {
                  t.AddCapture("Capture.1", {"Text.1"});
                  // The editor is working in the capture itself. That alone stops the command,
                  // although the capture could manage the selection.
                  t.SetUIActive("Bracket/Annotation Set.1/Capture.1");
                },
                "WarningInCaptureWorkshop"}),
    [](const auto& info) { return std::string(info.param.name); });

class MgtEndTest : public MgtCmdTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MgtEndTest, CancelAndTheCloseBoxChangeNoCapture) {
  AddCapture("Some", {"Text.1"});
  AddCapture("All", {"Text.1", "Text.2"});
  const std::string before = Dump();
  designer.select({Text("Text.1"), Text("Text.2")});
  designer.start("KovTPSCaptureMgtCmd");
  ASSERT_TRUE(WindowShown("KovTPSConnectionMgtWnd"));
  ASSERT_EQ(Ui("KovTPSConnectionMgtWnd/AvailableList", "select", {"0"}), "");
  ASSERT_EQ(Ui("KovTPSConnectionMgtWnd/pAddPb", "click"), "");
  ASSERT_EQ(Ui("KovTPSConnectionMgtWnd", GetParam()), "");
  EXPECT_EQ(StateOfCommand(), "ended");
  EXPECT_FALSE(WindowShown("KovTPSConnectionMgtWnd"));
  EXPECT_EQ(Dump(), before);
  // Equal dumps could also come from a change that was undone. No setter being called shows that
  // the captures were not touched at all.
  EXPECT_EQ(Journal().Count("*KovIPyxCapture::Set*"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, MgtEndTest, ::testing::Values("cancel", "close"));

TEST_F(MgtCmdTest, OKAppliesTheListsAsOneStepOfTheDocument) {
  AddCapture("Some", {"Text.1"});
  AddCapture("All", {"Text.1", "Text.2"});
  const std::string before = Dump();
  designer.select({Text("Text.1"), Text("Text.2")});
  designer.start("KovTPSCaptureMgtCmd");
  ASSERT_EQ(Ui("KovTPSConnectionMgtWnd/DisplayingList", "select", {"0"}), "");
  ASSERT_EQ(Ui("KovTPSConnectionMgtWnd/pRemPb", "click"), "");
  ASSERT_EQ(Ui("KovTPSConnectionMgtWnd", "ok"), "");
  EXPECT_EQ(StateOfCommand(), "ended");
  EXPECT_EQ(Shown("Some"), "");
  EXPECT_EQ(Shown("All"), "");
  const std::string after = Dump();
  // One undo brings back both captures and one redo empties both again, so the changes to the two
  // were recorded as a single step.
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(Dump(), before);
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(Dump(), after);
}

}  // namespace
