// Model objects: ownership of children, the property map, and the changes their one setter
// hands to the transaction log (replayed here by a small log of the test's own).
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "KovError.h"
#include "KovHostTest.h"
#include "KovModelKeys.h"
#include "KovModelObject.h"
#include "KovVar.h"

namespace {

using kovtest::HostTest;

// Checks model objects through their tree, their properties and the changes they report.
// RecordingLog, once installed with SetChangeLog, collects each change handed to it and can play
// the undos back. One test makes a few known changes and reverts them; another makes random ones
// and compares the object's own count of free names with a plain walk of the tree. The remaining
// tests need no log: they cover typed reads, an implementation marked as gone and the error frame.
class RecordingLog : public kovhost::ChangeLog {
 public:
  void Record(kovhost::ModelChange change) override { changes.push_back(std::move(change)); }
  void UndoAll() {
    // Newest first, since an undo expects the state its change left behind. An undo must not
    // record a change itself: that could invalidate the iterators in use.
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
  // The pointer stays usable while the set holds the object; after UndoAll the test reads only the
  // set.
  text->Release();  // the set holds it
  text->SetProperty("TPSDisplayParallelOnScreen", 1LL);
  text->SetProperty("TPSDisplayParallelOnScreen", 2LL);
  text->SetName("Text.2");
  EXPECT_EQ(set->FindChild("Text.2"), text);
  EXPECT_STREQ(text->GetLateType(), "KovTPSText");
  // One AddChild, two SetProperty and one SetName; setting the same property twice counts twice,
  // and construction counts for nothing.
  EXPECT_EQ(log.changes.size(), 4u);

  log.UndoAll();
  // The log is a local variable, so it must be taken out before the test ends.
  kovhost::SetChangeLog(nullptr);
  EXPECT_TRUE(set->Children().empty());
  EXPECT_TRUE(set->Properties().empty());
}

// The first free "Dimension.N" two levels down, as a walk of the children and theirs finds it.
long long WalkedFirstFree(const kovhost::ModelObject& top) {
  // A set, because the same name may occur several times and is free only once the last holder is
  // gone.
  std::set<std::string> used;
  for (const kovhost::ModelObject* child : top.Children()) {
    used.insert(child->Name());
    for (const kovhost::ModelObject* inner : child->Children()) used.insert(inner->Name());
  }
  // Counts up from 1 to the first gap: with Dimension.1 and Dimension.3 in use the answer is 2.
  long long n = 1;
  while (used.count("Dimension." + std::to_string(n))) ++n;
  return n;
}

// Whatever comes, goes, is renamed or moved (with its children), and whatever undo puts back,
// the counted answer is the walked one; names deeper down and look-alikes do not count.
TEST_F(HostTest, TheFirstFreeOrdinalFollowsEveryChangeTwoLevelsDown) {
  RecordingLog log;
  kovhost::SetChangeLog(&log);
  KovVar<kovhost::ModelObject> set;
  set.Attach(new kovhost::ModelObject("set", "Annotation Set.1"));
  std::vector<kovhost::ModelObject*> all;  // everything made, owned by the set's tree or `kept`
  // Holds a reference to each object made, so removed or undone ones stay valid and can be picked
  // again.
  std::vector<KovVar<kovhost::ModelObject>> kept;
  // So few names make duplicates frequent: removing one of two objects called Dimension.1 must not
  // free the 1.
  const char* const names[] = {"Dimension.1",  "Dimension.2",    "Dimension.3", "Dimension.4",
                               "Dimension.01", "Dimension.3 2D", "Dimension.",  "Text.2"};
  // A fixed seed gives the same sequence on each run, so a failing step number can be reproduced.
  std::mt19937 random(29);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  for (int step = 0; step < 600; ++step) {
    SCOPED_TRACE(step);
    // Of the five values 0 and 1 add, 2 removes, 3 renames and 4 moves, so the tree tends to grow.
    const std::size_t what = pick(5);
    if (what <= 1 || all.empty()) {
      KovVar<kovhost::ModelObject> made;
      made.Attach(new kovhost::ModelObject("x", names[pick(std::size(names))]));
      // One pick in three goes directly under the set; the others go under any object, which also
      // builds deeper levels and trees detached from the set.
      kovhost::ModelObject* owner = all.empty() || pick(3) == 0 ? set.Get() : all[pick(all.size())];
      owner->AddChild(made.Get());
      all.push_back(made.Get());
      kept.push_back(made);
    } else if (what == 2) {
      kovhost::ModelObject* object = all[pick(all.size())];
      if (object->Owner()) object->Owner()->RemoveChild(object);
    } else if (what == 3) {
      all[pick(all.size())]->SetName(names[pick(std::size(names))]);
    } else {
      kovhost::ModelObject* object = all[pick(all.size())];
      kovhost::ModelObject* owner = pick(2) ? set.Get() : all[pick(all.size())];
      bool cycle = false;
      // Walks from the new owner up to its root; meeting the object itself means the move would
      // close a ring.
      for (kovhost::ModelObject* o = owner; o; o = o->Owner()) cycle = cycle || o == object;
      if (!cycle) owner->AddChild(object);
    }
    ASSERT_EQ(set->FirstFreeOrdinal("Dimension"), WalkedFirstFree(*set));
    kovhost::ModelObject* some = all[pick(all.size())];
    // Any object may be asked, including a detached one, so the count has to be right at each node
    // and not just at the top.
    ASSERT_EQ(some->FirstFreeOrdinal("Dimension"), WalkedFirstFree(*some));
    if (step % 150 == 149) {
      // Runs after steps 149, 299, 449 and 599. Each time the set is empty again, so the first
      // free number is 1.
      log.UndoAll();
      ASSERT_EQ(set->FirstFreeOrdinal("Dimension"), 1);
    }
  }
  kovhost::SetChangeLog(nullptr);
}

// A typed read answers a property of its own type only: one of another type reads as absent.
TEST_F(HostTest, TypedReadsAnswerTheirTypeAndOtherwiseTheFallback) {
  KovVar<kovhost::ModelObject> object;
  object.Attach(new kovhost::ModelObject("drafting", "Text 2D.1"));
  object->SetProperty(kovhost::keys::X, 2.5);
  object->SetProperty(kovhost::keys::TextMode, 3LL);
  // The explicit length keeps the zero byte inside the text; built from the literal alone, the
  // string would end after the a.
  object->SetProperty(kovhost::keys::Text, std::string("a\0b", 3));
  object->SetProperty(kovhost::keys::Current, true);
  for (const char* key :
       {kovhost::keys::X, kovhost::keys::TextMode, kovhost::keys::Text, kovhost::keys::Current}) {
    SCOPED_TRACE(key);
    const bool isDouble = key == kovhost::keys::X, isInteger = key == kovhost::keys::TextMode;
    const bool isText = key == kovhost::keys::Text, isBool = key == kovhost::keys::Current;
    EXPECT_TRUE(object->Has(key));
    // The fallbacks differ from the stored values, so a read through the wrong type can't pass by
    // chance.
    EXPECT_EQ(object->Double(key, -1.0), isDouble ? 2.5 : -1.0);
    EXPECT_EQ(object->Integer(key, -1), isInteger ? 3 : -1);
    EXPECT_EQ(object->Text(key, "none"), isText ? std::string("a\0b", 3) : "none");
    EXPECT_EQ(object->Bool(key, false), isBool);
    EXPECT_EQ(object->Find<double>(key) != nullptr, isDouble);
  }
  EXPECT_FALSE(object->Has(kovhost::keys::Y));
  EXPECT_EQ(object->Integer(kovhost::keys::AnchorLocation, 1), 1);
  // The properties come sorted by key, not in the order they were set; the zero byte is escaped
  // and the double has four decimals.
  EXPECT_EQ(object->DumpDetails(), " current=1 text=\"a\\0b\" text-mode=3 x=2.5000");
}

TEST_F(HostTest, AnObjectWhoseImplementationIsGoneAnswersIsNull) {
  KovVar<kovhost::ModelObject> ttrs;
  ttrs.Attach(new kovhost::ModelObject("ttrs", "TTRS.1"));
  EXPECT_FALSE(ttrs->GetImpl(0)->IsNull());
  // Only the implementation is marked as gone: the object lives on, and GetImpl still returns
  // something that can be asked.
  ttrs->SetImplementationGone(true);
  EXPECT_TRUE(ttrs->GetImpl(0)->IsNull());
}

TEST_F(HostTest, TheErrorFrameReportsAHostErrorAndPassesOthersOn) {
  // The frame turns the host error into a status and reports both of its arguments to the journal.
  HRESULT hr = KovRunInErrorFrame(
      [] { throw KovInternalError("KovTPSUI.TPSInvalidGeometric", "KovTPSCmdCreation"); });
  EXPECT_EQ(hr, E_FAIL);
  EXPECT_EQ(Journal().Lines({"KovError"}),
            std::vector<std::string>{
                "KovError::Report(\"KovTPSUI.TPSInvalidGeometric\", \"KovTPSCmdCreation\")"});
  // An exception that is no host error leaves the frame as it was thrown, so the caller has to
  // handle it.
  EXPECT_THROW(KovRunInErrorFrame([] { throw std::runtime_error("other"); }), std::runtime_error);
}

}  // namespace
