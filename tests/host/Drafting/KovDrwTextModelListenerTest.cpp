// The text-model listener: connected once, it tells its subscribers of each change of the text's
// string with its seven notifications, whoever made the change (undo and redo too), and nothing
// once disconnected.
#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovDrwTextModelListener.h"
#include "KovFrontView.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"

namespace {

// Counts what the listener tells, by event.
class Counter : public KovCommand {
 public:
  Counter() : KovCommand("Counter") {}
  // Every event gets its own callback but all lead to OnChange, so one change of the string adds
  // one entry per event, in the order told.
  void Subscribe(KovDrwTextModelListener* listener) {
    for (const char* event : KovDrwTextModelListener::Events())
      AddCallback(listener, event, &Counter::OnChange);
  }
  // Only the event's name is kept; the other arguments play no part in these tests.
  void OnChange(KovCallbackEvent event, void*, KovNotification*, KovSubscriberData, KovCallback) {
    heard.emplace_back(event);
  }
  std::vector<std::string> heard;
};

// Holds the listener and its counter for one test. Both stay null until a test creates them, and
// are destroyed through the loop, not with delete.
class TextModelListenerTest : public kovtest::TextInFrontViewTest {
 protected:
  void TearDown() override {
    // This only asks for destruction; the loop run below carries it out, and it has to do so
    // before the base class takes down the model the listener is connected to.
    if (listener) listener->RequestDelayedDestruction();
    if (counter) counter->RequestDelayedDestruction();
    kovhost::RunLoop();
    TextInFrontViewTest::TearDown();
  }
  KovIDrwText_var Text() { return KovIDrwText_var(static_cast<kovhost::ModelObject*>(text)); }
  // Runs the loop after the write, so that whatever the change has queued is delivered before the
  // test looks at the counter.
  void Write(const char* string) {
    Text()->SetString(KovUnicodeString(string));
    kovhost::RunLoop();
  }
  KovDrwTextModelListener* listener = nullptr;
  Counter* counter = nullptr;
};

TEST_F(TextModelListenerTest, EveryChangeOfTheStringIsToldSevenTimes) {
  listener = new KovDrwTextModelListener("TextEditorModelListener");
  counter = new Counter();
  ASSERT_EQ(listener->ConnectTo(Text().Get()), S_OK);
  EXPECT_EQ(listener->ConnectTo(Text().Get()), E_FAIL) << "connected once";
  counter->Subscribe(listener);
  Write("First");
  // Built from Events() itself, so the comparison checks the order of the notifications as well as
  // their number.
  std::vector<std::string> seven(KovDrwTextModelListener::Events().begin(),
                                 KovDrwTextModelListener::Events().end());
  EXPECT_EQ(counter->heard, seven);
  counter->heard.clear();
  Write("First");
  EXPECT_TRUE(counter->heard.empty()) << "the same string is no change";
  // A change made and undone as one document step.
  auto* command = new KovCommand("Editing", KovCommandModeExclusive);
  kovhost::RunLoop();
  Write("Second");
  // The command has to be over before the undo, so that its change stands as a finished step.
  command->RequestDelayedDestruction();
  kovhost::RunLoop();
  // Drops what the write of "Second" told. The list is not cleared between undo and redo, hence 7
  // and then 14.
  counter->heard.clear();
  kovhost::Designer designer;
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(counter->heard.size(), 7u) << "undo";
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(counter->heard.size(), 14u) << "redo";
  EXPECT_EQ(listener->Disconnect(), S_OK);
  counter->heard.clear();
  Write("Third");
  EXPECT_TRUE(counter->heard.empty()) << "disconnected";
}

// A null text is refused and leaves the listener unconnected. No counter is made here, which
// TearDown allows for.
TEST_F(TextModelListenerTest, NothingToListenTo) {
  listener = new KovDrwTextModelListener("TextEditorModelListener");
  EXPECT_EQ(listener->ConnectTo(nullptr), E_FAIL);
  EXPECT_FALSE(listener->IsConnected());
}

}  // namespace
