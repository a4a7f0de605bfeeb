// One host instance: the state a test or a kovrun run works in. Everything but the process-wide
// runtime tables (class dictionary, meta-objects, late-type extensions, what the library keeps in
// statics) belongs to the instance: its journal, scripted answers, object accounting, logs, and the
// per-framework state each host framework keeps here. Entry points without a context argument
// reach the open instance through HostInstance::Current().
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "KovHostExport.h"

namespace kovhost {

class Journal;
class Script;
class Accounting;

// Per-framework state kept in the instance. Shutdown runs for every state before any is
// destroyed (highest order first), so that commands end before the model they point at goes.
struct KOVHOST_API InstanceState {
  virtual ~InstanceState();
  virtual void Shutdown() {}
  virtual int TeardownOrder() const { return 0; }
};

struct KOVHOST_API LogLine {
  std::string level;  // "error", "abend", "print", "assert"
  std::string text;
};

struct KOVHOST_API CloseReport {
  std::vector<std::string> leaks;   // "ClassName xN"
  std::vector<std::string> errors;  // releases below zero and other runtime misuse
  // The failed internal checks and host assertions the instance logged (they are no misuse of the
  // host: a check is the library taking its failure path).
  std::size_t failedChecks = 0;
  bool Clean() const { return leaks.empty() && errors.empty(); }
  std::string Text() const;
};

class KOVHOST_API HostInstance {
 public:
  static HostInstance* Current();
  // Opens a fresh instance; there is at most one at a time.
  static HostInstance& Open();
  // Ends the open instance: shuts its frameworks down, destroys their state and reports the
  // objects still alive.
  static CloseReport Close();

  Journal& GetJournal() { return *_journal; }
  Script& GetScript() { return *_script; }
  Accounting& GetAccounting() { return *_accounting; }

  template <class T>
  T& State() {
    auto& slot = _states[typeid(T).name()];
    if (!slot) {
      slot = std::make_unique<T>();
      _stateOrder.push_back(slot.get());
    }
    return static_cast<T&>(*slot);
  }
  template <class T>
  T* FindState() {
    auto it = _states.find(typeid(T).name());
    return it == _states.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Logs of the host's logging services (internal checks of the library land here).
  void Log(const std::string& level, const std::string& text) { _logs.push_back({level, text}); }
  const std::vector<LogLine>& Logs() const { return _logs; }
  // How many of the logs are failed checks: the library's internal checks (">> ASSERTION FAILED")
  // and the host's assertion routine.
  std::size_t FailedCheckCount() const;
  void ClearLogs() { _logs.clear(); }

  bool IsClosing() const { return _closing; }

 private:
  HostInstance();
  ~HostInstance();
  std::unique_ptr<Journal> _journal;
  std::unique_ptr<Script> _script;
  std::unique_ptr<Accounting> _accounting;
  std::map<std::string, std::unique_ptr<InstanceState>> _states;
  std::vector<InstanceState*> _stateOrder;
  std::vector<LogLine> _logs;
  bool _closing = false;
};

// Shorthands for the open instance; they require one to be open.
KOVHOST_API Journal& CurrentJournal();
KOVHOST_API Script& CurrentScript();

}  // namespace kovhost
