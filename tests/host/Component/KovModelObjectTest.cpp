// Model objects: ownership of children, the property map, and the changes their one setter
// hands to the transaction log (replayed here by a small log of the test's own).
#include "KovModelObject.h"

#include <gtest/gtest.h>

#include "KovError.h"
#include "KovHostTest.h"
#include "KovVar.h"

namespace {

using kovtest::HostTest;

class RecordingLog : public kovhost::ChangeLog {
 public:
  void Record(kovhost::ModelChange change) override { changes.push_back(std::move(change)); }
  void UndoAll() {
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) it->undo();
    changes.clear();
  }
  std::vector<kovhost::ModelChange> changes;
};

TEST_F(HostTest, ModelChangesAreRecordedAndRevertExactly) {
  RecordingLog log;
  kovhost::SetChangeLog(&log);
  KovVar<kovhost::ModelObject> set;
  set.Attach(new kovhost::ModelObject("set", "Annotation Set.1"));
  auto* text = new kovhost::ModelObject("text", "Text.1", "KovTPSText");
  set->AddChild(text);
  text->Release();  // the set holds it
  text->SetProperty("TPSDisplayParallelOnScreen", 1LL);
  text->SetProperty("TPSDisplayParallelOnScreen", 2LL);
  text->SetName("Text.2");
  EXPECT_EQ(set->FindChild("Text.2"), text);
  EXPECT_STREQ(text->GetLateType(), "KovTPSText");
  EXPECT_EQ(log.changes.size(), 4u);

  log.UndoAll();
  kovhost::SetChangeLog(nullptr);
  EXPECT_TRUE(set->Children().empty());
  EXPECT_TRUE(set->Properties().empty());
}

TEST_F(HostTest, AnObjectWhoseImplementationIsGoneAnswersIsNull) {
  KovVar<kovhost::ModelObject> ttrs;
  ttrs.Attach(new kovhost::ModelObject("ttrs", "TTRS.1"));
  EXPECT_FALSE(ttrs->GetImpl(0)->IsNull());
  ttrs->SetImplementationGone(true);
  EXPECT_TRUE(ttrs->GetImpl(0)->IsNull());
}

TEST_F(HostTest, TheErrorFrameReportsAHostErrorAndPassesOthersOn) {
  HRESULT hr = KovRunInErrorFrame([] { throw KovInternalError("KovTPSUI.TPSInvalidGeometric", "KovTPSCmdCreation"); });
  EXPECT_EQ(hr, E_FAIL);
  EXPECT_EQ(Journal().Lines({"KovError"}),
            std::vector<std::string>{"KovError::Report(\"KovTPSUI.TPSInvalidGeometric\", \"KovTPSCmdCreation\")"});
  EXPECT_THROW(KovRunInErrorFrame([] { throw std::runtime_error("other"); }), std::runtime_error);
}

}  // namespace
