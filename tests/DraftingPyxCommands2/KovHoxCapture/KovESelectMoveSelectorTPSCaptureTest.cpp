// The capture's move selector: the compass moves the leaf of the picked path, borrowed.
#include <gtest/gtest.h>

#include "CaptureTestSupport.h"
#include "KovESelectMoveSelectorTPSCapture.h"
#include "KovISelectMoveSelector.h"

namespace {

using capturetest::CaptureTest;

class MoveSelectorTest : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    // A failed assertion in the base SetUp only returns from that function, so it has to be
    // checked here before the model is used.
    if (HasFatalFailure()) return;
    capture = AddCapture("Capture.1", {});
  }
  // Not owned: the model holds it. The tests compare its reference count before and after a call
  // to see that nothing is added or lost.
  kovhost::Capture* capture = nullptr;
};

TEST_F(MoveSelectorTest, ACaptureAnswersItsSelectorThroughTheDictionaryAndTheCompassMovesIt) {
  KovISelectMoveSelector_var selector(static_cast<kovhost::ModelObject*>(capture));
  ASSERT_TRUE(selector);
  EXPECT_TRUE(selector->IsAKindOf("KovESelectMoveSelectorTPSCapture"));
  KovVar<KovPathElement> path;
  path.Attach(kovhost::Model::NewPath(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Capture.1").chain));
  // Counted after the path is made, since the path may hold the capture itself. What remains to be
  // seen is the effect of the question alone.
  const int references = capture->RefCount();
  EXPECT_EQ(kovhost::CompassObjectToMove(path), static_cast<KovBaseUnknown*>(capture));
  EXPECT_EQ(capture->RefCount(), references);
  // Something that is no capture has no selector: the compass moves it itself.
  EXPECT_FALSE(KovISelectMoveSelector_var(static_cast<kovhost::ModelObject*>(Set())));
}

struct PathCase {
  const char* name;
  bool withPath;
  bool withOut;
  // Only zero or not zero matters to the test, which then builds either an empty path or one
  // around the capture.
  int elements;  // 0: an empty path; 1: the capture alone
  HRESULT answer;
};

class GetObjectToMoveTest : public MoveSelectorTest,
                            public ::testing::WithParamInterface<PathCase> {};

TEST_P(GetObjectToMoveTest, TheLeafAsThePathHoldsItOrEFailAndNull) {
  const PathCase& c = GetParam();
  KovISelectMoveSelector_var selector(static_cast<kovhost::ModelObject*>(capture));
  ASSERT_TRUE(selector);
  KovVar<KovPathElement> path;
  path.Attach(c.elements ? new KovPathElement(capture) : new KovPathElement());
  // Starts as the set so that an untouched pointer differs from both good results, the capture and
  // null.
  KovBaseUnknown* moved = Set();  // anything but null
  const int references = capture->RefCount();
  EXPECT_EQ(
      selector->GetObjectToMove(c.withPath ? path.Get() : nullptr, c.withOut ? &moved : nullptr),
      c.answer);
  EXPECT_EQ(capture->RefCount(), references);
  // With no out pointer the answer is all there is to check.
  if (!c.withOut) return;
  if (c.answer == S_OK) {
    EXPECT_EQ(moved, static_cast<KovBaseUnknown*>(capture));
  } else if (c.withPath) {
    // An empty path has to clear the pointer as well as fail. When there is no path at all, only
    // the E_FAIL is checked.
    EXPECT_EQ(moved, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, GetObjectToMoveTest,
                         ::testing::Values(PathCase{"OneElement", true, true, 1, S_OK},
                                           PathCase{"EmptyPath", true, true, 0, E_FAIL},
                                           PathCase{"NoPath", false, true, 1, E_FAIL},
                                           PathCase{"NoOut", true, false, 1, E_FAIL}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
