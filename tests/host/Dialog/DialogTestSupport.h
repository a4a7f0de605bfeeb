// What the toolkit's tests share: a command that records the notifications it receives from the
// widgets it listens to, and `ui` actions written as the scenario language writes them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "KovCommand.h"
#include "KovDlgDialog.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovNotification.h"
#include "KovUiLine.h"

namespace dialogtest {

// Listens to widgets and writes down "SENDER NOTIFICATION-CLASS" for each notification.
class Listener : public KovCommand {
 public:
  Listener() : KovCommand("Listener") {}
  void Listen(KovDialog* widget, KovNotification* notification) {
    AddAnalyseNotificationCB(widget, notification->IsA(), &Listener::OnNotification);
  }
  void OnNotification(KovCommand* from, KovNotification* notification, void*) {
    auto* widget = dynamic_cast<KovDialog*>(from);
    heard.push_back(std::string(widget ? widget->GetName().CastToCharPtr() : "?") + " " +
                    notification->IsA());
  }
  std::vector<std::string> heard;
};

class DialogTest : public kovtest::HostTest {
 protected:
  void TearDown() override {
    // The windows and the listener give their creation references back.
    for (KovDlgDialog* window : kovhost::ClassicWindows()) window->RequestDelayedDestruction();
    if (listener) listener->RequestDelayedDestruction();
    kovhost::RunLoop();
    HostTest::TearDown();
  }
  std::string Ui(const std::string& line) { return kovtest::Ui(line); }
  std::string DumpUi() {
    std::string out;
    kovhost::DumpClassicWindows(out);
    return out;
  }
  Listener& Listen() {
    if (!listener) listener = new Listener;
    return *listener;
  }
  Listener* listener = nullptr;
};

}  // namespace dialogtest
