// Opening and closing host instances. Closing shuts every framework down (highest teardown order
// first), destroys their state, then reads the object accounting.
#include "KovHostInstance.h"

#include <algorithm>
#include <cassert>
#include <sstream>

#include "KovAccounting.h"
#include "KovJournal.h"
#include "KovScript.h"

namespace kovhost {

namespace {
// The one open instance: set by Open, cleared by Close, null in between.
HostInstance* g_current = nullptr;
}

InstanceState::~InstanceState() = default;

// Gives an empty string when there are neither leaks nor errors. Failed checks are not part of the
// text, so read failedChecks as well.
std::string CloseReport::Text() const {
  std::ostringstream out;
  for (auto& l : leaks) out << "leaked: " << l << "\n";
  for (auto& e : errors) out << "error: " << e << "\n";
  return out.str();
}

HostInstance::HostInstance()
    : _journal(std::make_unique<Journal>()),
      _script(std::make_unique<Script>()),
      _accounting(std::make_unique<Accounting>()) {}

// Defined here, where Journal, Script and Accounting are complete types, as their unique_ptr
// members need.
HostInstance::~HostInstance() = default;

HostInstance* HostInstance::Current() {
  return g_current;
}

// A line that has both the level and the marker counts once.
std::size_t HostInstance::FailedCheckCount() const {
  return static_cast<std::size_t>(std::count_if(_logs.begin(), _logs.end(), [](const LogLine& log) {
    return log.level == "assert" || log.text.find(">> ASSERTION FAILED") != std::string::npos;
  }));
}

HostInstance& HostInstance::Open() {
  assert(!g_current && "a host instance is already open");
  g_current = new HostInstance;
  return *g_current;
}

CloseReport HostInstance::Close() {
  CloseReport report;
  HostInstance* instance = g_current;
  if (!instance) return report;
  instance->_closing = true;

  std::vector<InstanceState*> order = instance->_stateOrder;
  // The sort is stable, so states of equal order keep their sequence: orders 10, 30, 10 give 30,
  // then the two 10s as they stood.
  std::stable_sort(order.begin(), order.end(), [](InstanceState* a, InstanceState* b) {
    return a->TeardownOrder() > b->TeardownOrder();
  });
  // Every state is shut down before the first is destroyed, so a Shutdown can still use the
  // others.
  for (InstanceState* state : order) state->Shutdown();
  // Destroy in teardown order; a state's destructor may still reach others through the instance.
  for (InstanceState* state : order) {
    for (auto& [key, slot] : instance->_states)
      if (slot.get() == state) {
        slot.reset();
        break;
      }
  }
  instance->_states.clear();
  instance->_stateOrder.clear();

  // Read after the states are gone, so that what they held does not count as leaked.
  for (auto& [cls, n] : instance->_accounting->LiveByClass())
    report.leaks.push_back(cls + " x" + std::to_string(n));
  report.errors = instance->_accounting->Errors();
  report.failedChecks = instance->FailedCheckCount();
  for (auto& m : instance->_script->Misuse()) report.errors.push_back("script: " + m);
  for (auto& key : instance->_script->UnusedAnswers())
    report.errors.push_back("script: the answer to " + key + " was never used");

  // Objects still alive must not report into a dead instance.
  g_current = nullptr;
  // Must come before the delete, since the instance owns the accounting.
  instance->_accounting->FreeKept();
  delete instance;
  return report;
}

// Needs an open instance, unlike HostInstance::Current, which may return null.
Journal& CurrentJournal() {
  return g_current->GetJournal();
}
Script& CurrentScript() {
  return g_current->GetScript();
}

}  // namespace kovhost
