// The declarative toolkit's core as the library relies on it: events declared once for the
// process, handlers run in order on the widget and on its fathers for an event that bubbles
// until one consumes it, handlers that hold their target weakly, the scriptable event factory,
// and introspection found only through a builder entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovSYPMetaClassBuilder.h"
#include "KovVidWidget.h"

namespace {

using ::testing::ElementsAre;

// Filled by the listeners in the order they run and cleared by SetUp, so the tests can check order
// as well as content.
std::vector<std::string> g_calls;

// A listener of events: notes the widget it runs for, the origin and, when asked, consumes.
class Listener : public KovBaseUnknown {
 public:
  explicit Listener(std::string name, bool consume = false)
      : _name(std::move(name)), _consume(consume) {}
  // The sender is the widget whose handler is running and the origin is the widget the event was
  // raised on. They differ once an event has bubbled, as in "panel on Panel from Row". Either one
  // that is not a widget is written as "?".
  void OnEvent(KovBaseUnknown* sender, KovSYPEventArgs* args) {
    auto* widget = dynamic_cast<KovVidWidget*>(sender);
    auto* origin = dynamic_cast<KovVidWidget*>(args->GetOrigin());
    g_calls.push_back(_name + " on " + (widget ? widget->GetName().CastToCharPtr() : "?") +
                      " from " + (origin ? origin->GetName().CastToCharPtr() : "?"));
    if (_consume) args->Consume();
  }

 private:
  std::string _name;
  bool _consume;
};

class WidgetTest : public kovtest::HostTest {
 protected:
  // Builds the smallest chain an event can bubble through: widgets[0] is the father "Panel",
  // widgets[1] its child "Row".
  void SetUp() override {
    HostTest::SetUp();
    g_calls.clear();
    for (const char* name : {"Panel", "Row"}) {
      auto* widget = new KovVidCtl();
      widget->SetName(name);
      widgets.push_back(widget);
    }
    widgets[1]->SetFather(widgets[0]);
  }
  void TearDown() override {
    for (KovVidCtl* widget : widgets) widget->Release();
    for (Listener* listener : listeners) listener->Release();
    HostTest::TearDown();
  }
  // Makes a new event at each call although the name stays "TestEvent". Events are told apart by
  // identity, so a test must keep the pointer it listens to and raise that same one.
  static KovSYPEvent* Event(int propagation) {
    return KovVidWidget::GetEventFactory()->NewEvent(
        "TestEvent", propagation, KovSYPEventArgs::MetaObject(), KovVidCtl::MetaObject());
  }
  // The local handler reference ends with this call, and the widget keeps the handler. The
  // listener itself is kept by the fixture's list, because a handler does not keep its target
  // alive.
  Listener* Listen(KovVidWidget* widget, KovSYPEvent* event, const std::string& name,
                   bool consume = false) {
    auto* listener = new Listener(name, consume);
    listeners.push_back(listener);
    KovVar<KovSYPEventHandler> handler;
    handler.Attach(KovCreateClassEventHandler(listener, &Listener::OnEvent));
    widget->AddHandler(event, handler);
    return listener;
  }
  // Sets the origin before dispatching, as listeners on a father can learn from it alone where the
  // event started.
  HRESULT Raise(KovVidWidget* from, KovSYPEvent* event) {
    KovVar<KovSYPEventArgs> args;
    args.Attach(new KovSYPEventArgs(event));
    args->SetOrigin(from);
    return from->Dispatch(args);
  }
  std::vector<KovVidCtl*> widgets;
  std::vector<Listener*> listeners;
};

TEST_F(WidgetTest, AnEventRunsItsHandlersInOrderThenBubblesToTheFatherUntilConsumed) {
  KovSYPEvent* bubbling = Event(KovSYPPropagationBubble);
  Listen(widgets[1], bubbling, "first");
  Listen(widgets[1], bubbling, "second");
  Listen(widgets[0], bubbling, "panel");
  EXPECT_EQ(Raise(widgets[1], bubbling), S_OK);
  EXPECT_THAT(g_calls, ElementsAre("first on Row from Row", "second on Row from Row",
                                   "panel on Panel from Row"));
  g_calls.clear();
  // Added last on Row, so the two earlier handlers still run before it consumes the event. What
  // the consumption stops is the step to Panel.
  Listen(widgets[1], bubbling, "consumer", true);
  Raise(widgets[1], bubbling);
  EXPECT_THAT(g_calls, ElementsAre("first on Row from Row", "second on Row from Row",
                                   "consumer on Row from Row"));
}

TEST_F(WidgetTest, ADirectEventStaysOnItsWidgetAndOtherEventsHandlersDoNotRun) {
  KovSYPEvent* direct = Event(KovSYPPropagationDirect);
  KovSYPEvent* other = Event(KovSYPPropagationBubble);
  Listen(widgets[1], direct, "row");
  Listen(widgets[0], direct, "panel");
  Listen(widgets[1], other, "other");
  Raise(widgets[1], direct);
  EXPECT_THAT(g_calls, ElementsAre("row on Row from Row"));
  EXPECT_NE(direct, other) << "each declaration is an event of its own";
  // Null arguments are refused with an error code and no handler is looked for.
  EXPECT_EQ(widgets[1]->Dispatch(nullptr), E_INVALIDARG);
}

TEST_F(WidgetTest, AHandlerHoldsItsTargetWeakly) {
  KovSYPEvent* event = Event(KovSYPPropagationDirect);
  Listener* gone = Listen(widgets[1], event, "gone");
  // The list is emptied first so that TearDown does not release this listener a second time.
  listeners.clear();
  gone->Release();
  EXPECT_EQ(Raise(widgets[1], event), S_OK);
  EXPECT_THAT(g_calls, ElementsAre());
  // The handler outlives its target: it stays registered, answers null for the target, and the
  // dispatch passes over it and still returns S_OK.
  ASSERT_EQ(widgets[1]->GetHandlers(event).size(), 1u);
  EXPECT_EQ(widgets[1]->GetHandlers(event)[0]->GetTarget(), nullptr);
}

TEST_F(WidgetTest, TheEventFactoryIsTheProcesssOneUnlessAScriptTakesItAway) {
  KovSYPEventFactory* factory = KovVidWidget::GetEventFactory();
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(KovVidWidget::GetEventFactory(), factory);
  // The scripted answer takes the place of the real one, so code that asks for the factory can be
  // tested with none available.
  Script().Answer("KovVidWidget::GetEventFactory").Returns(nullptr);
  EXPECT_EQ(KovVidWidget::GetEventFactory(), nullptr);
}

TEST_F(WidgetTest, AClassWithoutABuilderEntryHasNoIntrospection) {
  EXPECT_EQ(kovhost::FindSypMetaClass("KovNoSuchWidget"), nullptr);
  EXPECT_EQ(widgets[0]->GetStyle(), KovString());
  // The style names are stored and read back even though no builder describes this class.
  widgets[0]->SetStyleSheet("Panel.sypstyle");
  widgets[0]->SetStyle("Default");
  EXPECT_STREQ(widgets[0]->GetStyleSheet().CastToCharPtr(), "Panel.sypstyle");
  EXPECT_STREQ(widgets[0]->GetStyle().CastToCharPtr(), "Default");
}

}  // namespace
