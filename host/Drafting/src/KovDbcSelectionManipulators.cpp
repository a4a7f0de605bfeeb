// The selection's dimension agent: made through the dimension's view, ended with the selection.
#include "KovDbcSelectionManipulators.h"

#include "KovDimAgentExt.h"
#include "KovFrmEditor.h"
#include "KovHostInstance.h"
#include "KovHostLoop.h"
#include "KovIPyxDrawable.h"
#include "KovITPSView.h"
#include "KovModelObject.h"
#include "KovStateCommand.h"

namespace kovhost {

namespace {
struct SelectionAgents : InstanceState {
  KovBaseUnknown_WR agent;
  KovBaseUnknown_WR dimension;
  // Before the commands and the model: the agent ends while what it shows is still there.
  int TeardownOrder() const override { return 100; }
  void Shutdown() override {
    if (!agent.Get()) return;
    End();
    RunLoop();
  }
  void End() {
    if (auto* held = dynamic_cast<KovDimAgentExt*>(agent.Get())) held->RequestDelayedDestruction();
    agent = KovBaseUnknown_WR();
    dimension = KovBaseUnknown_WR();
  }
};

bool CommandRuns() {
  for (KovCommand* command : RunningCommands())
    if (auto* state = dynamic_cast<KovStateCommand*>(command); state && state->IsRunning())
      return true;
  return false;
}

// Still in its model: every owner up to a root that is not itself owned by anything.
bool InModel(KovBaseUnknown* object) {
  auto* model = dynamic_cast<ModelObject*>(object);
  if (!model) return false;
  ModelObject* top = model;
  while (top->Owner()) top = top->Owner();
  return top != model || model->Kind() == "part";
}

// The selection's one element, when it is the only one.
KovPathElement* SelectedAlone() {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovCSO* cso = editor ? editor->GetCSO() : nullptr;
  if (!cso || cso->GetSize() != 1) return nullptr;
  return dynamic_cast<KovPathElement*>((*cso)[0]);
}
}  // namespace

void RefreshSelectionManipulators() {
  auto* instance = HostInstance::Current();
  if (!instance) return;
  auto& state = instance->State<SelectionAgents>();
  KovPathElement* path = CommandRuns() ? nullptr : SelectedAlone();
  KovBaseUnknown* leaf = path && path->GetSize() > 0 ? path->GetLeaf() : nullptr;
  KovIDrwDimDimension_var dimension(leaf);
  if (state.agent.Get()) {
    if (dimension && leaf == state.dimension.Get() && InModel(leaf)) return;
    state.End();
  }
  if (!dimension || !InModel(leaf)) return;
  KovIPyxDrawable_var drawable(leaf);
  KovITPSView* view = nullptr;
  if (!drawable || FAILED(drawable->GetView(&view)) || !view) return;
  KovIDbcContextSpecific_var specific(view);
  view->Release();
  if (!specific) return;
  KovDimAgentExt* agent = specific->CreateDimAgent(path, KovBaseUnknown_var(leaf), ~0ULL,
                                                   KovDimAgentExtTypes::ModificationContext);
  if (!agent) return;
  state.agent = KovBaseUnknown_WR(agent);
  state.dimension = KovBaseUnknown_WR(leaf);
  agent->Build();
  RunLoop();
}

KovManipulatorAgent* SelectionDimensionAgent() {
  auto* instance = HostInstance::Current();
  auto* state = instance ? instance->FindState<SelectionAgents>() : nullptr;
  return state ? dynamic_cast<KovManipulatorAgent*>(state->agent.Get()) : nullptr;
}

}  // namespace kovhost
