// Model objects: ownership of children, the property map, and the changes their one setter
// hands to the transaction log (replayed here by a small log of the test's own).
#include <gtest/gtest.h>

#include "KovError.h"
#include "KovHostTest.h"
#include "KovModelKeys.h"
#include "KovModelObject.h"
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

// A typed read answers a property of its own type only: one of another type reads as absent.
TEST_F(HostTest, TypedReadsAnswerTheirTypeAndOtherwiseTheFallback) {
  KovVar<kovhost::ModelObject> object;
  object.Attach(new kovhost::ModelObject("drafting", "Text 2D.1"));
  object->SetProperty(kovhost::keys::X, 2.5);
  object->SetProperty(kovhost::keys::TextMode, 3LL);
  object->SetProperty(kovhost::keys::Text, std::string("a\0b", 3));
  object->SetProperty(kovhost::keys::Current, true);
  for (const char* key :
       {kovhost::keys::X, kovhost::keys::TextMode, kovhost::keys::Text, kovhost::keys::Current}) {
    SCOPED_TRACE(key);
    const bool isDouble = key == kovhost::keys::X, isInteger = key == kovhost::keys::TextMode;
    const bool isText = key == kovhost::keys::Text, isBool = key == kovhost::keys::Current;
    EXPECT_TRUE(object->Has(key));
    EXPECT_EQ(object->Double(key, -1.0), isDouble ? 2.5 : -1.0);
    EXPECT_EQ(object->Integer(key, -1), isInteger ? 3 : -1);
    EXPECT_EQ(object->Text(key, "none"), isText ? std::string("a\0b", 3) : "none");
    EXPECT_EQ(object->Bool(key, false), isBool);
    EXPECT_EQ(object->Find<double>(key) != nullptr, isDouble);
  }
  EXPECT_FALSE(object->Has(kovhost::keys::Y));
  EXPECT_EQ(object->Integer(kovhost::keys::AnchorLocation, 1), 1);
  EXPECT_EQ(object->DumpDetails(), " current=1 text=\"a\\0b\" text-mode=3 x=2.5000");
}

TEST_F(HostTest, AnObjectWhoseImplementationIsGoneAnswersIsNull) {
  KovVar<kovhost::ModelObject> ttrs;
  ttrs.Attach(new kovhost::ModelObject("ttrs", "TTRS.1"));
  EXPECT_FALSE(ttrs->GetImpl(0)->IsNull());
  ttrs->SetImplementationGone(true);
  EXPECT_TRUE(ttrs->GetImpl(0)->IsNull());
}

TEST_F(HostTest, TheErrorFrameReportsAHostErrorAndPassesOthersOn) {
  HRESULT hr = KovRunInErrorFrame(
      [] { throw KovInternalError("KovTPSUI.TPSInvalidGeometric", "KovTPSCmdCreation"); });
  EXPECT_EQ(hr, E_FAIL);
  EXPECT_EQ(Journal().Lines({"KovError"}),
            std::vector<std::string>{
                "KovError::Report(\"KovTPSUI.TPSInvalidGeometric\", \"KovTPSCmdCreation\")"});
  EXPECT_THROW(KovRunInErrorFrame([] { throw std::runtime_error("other"); }), std::runtime_error);
}

}  // namespace
