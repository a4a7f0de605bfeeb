// A tiny state command whose graph each test writes in a lambda, a trace of everything the engine
// calls on it, and a small model (a part with faces and edges) to pick from.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "KovDesigner.h"
#include "KovFillDictionary.h"
#include "KovHostTest.h"
#include "KovModelObject.h"
#include "KovPathElementAgent.h"
#include "KovStateCommand.h"

namespace enginetest {

// What happened, in order ("Activate", "Cancel 1", "action A", "filter F on Bracket/Face.Top" ...).
std::vector<std::string>& Trace();
inline void Note(const std::string& line) {
  Trace().push_back(line);
}

class TraceCommand;
using Graph = std::function<void(TraceCommand&)>;

class TraceCommand : public KovStateCommand {
 public:
  explicit TraceCommand(Graph graph, const char* name = "TraceCommand")
      : KovStateCommand(name), _graph(std::move(graph)) {}
  ~TraceCommand() override;

  void BuildGraph() override;
  KovStatusChangeRC Activate(KovCommand*, KovNotification*) override;
  KovStatusChangeRC Cancel(KovCommand*, KovNotification* notification) override;

  // An action that notes its name, runs its body and answers `answer`; its undo and redo note
  // "undo NAME" / "redo NAME" and run their bodies.
  KovAction* Do(const std::string& name, std::function<void()> body = {}, bool answer = true,
                std::function<void()> undo = {}, std::function<void()> redo = {},
                bool undoable = false);
  KovAction* Undoable(const std::string& name, std::function<void()> body = {},
                      std::function<void()> undo = {}, std::function<void()> redo = {}) {
    return Do(name, std::move(body), true, std::move(undo), std::move(redo), true);
  }
  KovCondition* When(std::function<bool()> holds);
  KovAcquisitionFilter* FilterNoting(const std::string& name,
                                     std::function<bool(KovDialogAgent*)> accept = {});
  // An agent the command owns (delayed destruction in the destructor).
  template <class A, class... Args>
  A* Own(Args&&... args) {
    A* agent = new A(std::forward<Args>(args)...);
    _agents.push_back(agent);
    return agent;
  }

  // A subscriber callback: notes "event NAME"; the workbench close cancels the command, as the
  // library's own callback does.
  void OnEvent(const char* event, void* publisher, KovNotification* notification, void* data,
               KovCallback id);

  std::function<void(KovNotification*)> onCancel;
  std::function<void()> onActivate;
  KovStatusChangeRC activateAnswer = 0;  // what Activate answers

 private:
  struct Step {
    std::string name;
    std::function<void()> body, undo, redo;
    std::function<bool()> holds;
    std::function<bool(KovDialogAgent*)> accept;
    bool answer = true;
  };
  unsigned char RunStep(void* data);
  unsigned char UndoStep(void* data);
  unsigned char RedoStep(void* data);
  bool Holds(void* data);
  unsigned char Filtering(KovDialogAgent* agent, void* data);

  Graph _graph;
  std::deque<Step> _steps;
  std::vector<KovDialogAgent*> _agents;
};

// The graph the next "TraceCommand" created by the dictionary gets.
void SetNextGraph(Graph graph);

// A part "Bracket" with faces "Face.Top", "Face.Side" (late type "TestFace") and an edge
// "Edge.1" (late type "TestEdge"); paths from the part down.
class EngineTest : public kovtest::HostTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  KovPathElement* PathTo(const std::string& leaf);
  kovhost::ModelObject* Object(const std::string& name);
  // The part's properties as text, to compare the model before and after.
  std::string ModelText();
  TraceCommand* Start(Graph graph);

  kovhost::Designer designer;
  KovVar<kovhost::ModelObject> part;
  std::vector<KovPathElement_var> paths;
};

}  // namespace enginetest
