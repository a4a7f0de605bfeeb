// Scripted answers: the one mechanism by which a test or a scenario makes the host answer other
// than its plausible default. An answer replaces one operation (optionally on one receiver, for a
// number of calls) with a return value and output values; other scripts take a numbered or named
// component away, take one interface away from one object, make the next allocations of a class
// fail, or set the environment and the development stage.
#pragma once

#include <any>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "KovHostExport.h"
#include "KovIID.h"
#include "KovTypes.h"

class KovBaseUnknown;

namespace kovhost {

struct KOVHOST_API ScriptedAnswer {
  std::string key;                 // "Interface::Operation"
  const void* receiver = nullptr;  // identity of the one receiver, or null for any
  std::any value;                  // the return value, empty for the default
  std::vector<std::any> outputs;   // assigned to the output parameters in order
  int times = -1;                  // calls left; -1 for every call
  int used = 0;                    // calls answered
  bool optional = false;           // not reported when never used
};

enum class ComponentFamily { TPS, Pyx, PyxBase };

class KOVHOST_API Script {
 public:
  class KOVHOST_API Builder {
   public:
    explicit Builder(ScriptedAnswer& answer) : _answer(answer) {}
    Builder& Returns(std::any value) {
      _answer.value = std::move(value);
      return *this;
    }
    Builder& Status(HRESULT hr) {
      _answer.value = hr;
      return *this;
    }
    template <class... T>
    Builder& Outputs(T... values) {
      (_answer.outputs.emplace_back(std::move(values)), ...);
      return *this;
    }
    Builder& On(const KovBaseUnknown* receiver);
    Builder& Times(int n) {
      _answer.times = n;
      return *this;
    }
    // An answer the test does not require to be used (a path that may or may not call it).
    Builder& Optional() {
      _answer.optional = true;
      return *this;
    }

   private:
    ScriptedAnswer& _answer;
  };

  // Scripts "Interface::Operation" (or "Class::Operation"): a key of a declared host operation,
  // else std::invalid_argument, so that a misspelt key fails the test at once. The latest
  // matching answer wins. An answer never used is reported when the instance closes, unless it
  // is marked Optional().
  Builder Answer(const std::string& key);
  // The answers never used and not optional, as "KEY" (for the close report).
  std::vector<std::string> UnusedAnswers() const;
  // The answer for a call, consuming one use of it; null when none applies.
  const ScriptedAnswer* Take(const KovBaseUnknown* receiver, const char* iface, const char* op);
  void ClearAnswers(const std::string& key);

  void MakeComponentMissing(ComponentFamily family, int number, bool missing = true);
  bool IsComponentMissing(ComponentFamily family, int number) const;
  void MakeNamedComponentMissing(const std::string& name, bool missing = true);
  bool IsNamedComponentMissing(const std::string& name) const;

  // Takes one interface away from one object (kept until the object dies or it is given back).
  void RemoveInterface(KovBaseUnknown* object, const IID& iid);
  void RestoreInterface(KovBaseUnknown* object, const IID& iid);

  // The next `count` allocations of the class answer null.
  void FailNextAllocation(const std::string& className, int count = 1);
  bool ConsumeAllocationFailure(const char* className);

  void SetEnv(const std::string& name, const std::string& value = "");
  void UnsetEnv(const std::string& name);
  const char* GetEnv(const std::string& name) const;

  void SetDevelopmentStage(bool on) { _developmentStage = on; }
  bool DevelopmentStage() const { return _developmentStage; }

  // What went wrong applying scripts (an output of the wrong type...), for the close report.
  void ReportMisuse(const std::string& text) { _misuse.push_back(text); }
  const std::vector<std::string>& Misuse() const { return _misuse; }

 private:
  std::deque<ScriptedAnswer> _answers;
  std::set<std::pair<int, int>> _missingComponents;
  std::set<std::string> _missingNamed;
  std::map<std::string, int> _failingAllocations;
  std::map<std::string, std::string> _env;
  bool _developmentStage = false;
  std::vector<std::string> _misuse;
};

}  // namespace kovhost
