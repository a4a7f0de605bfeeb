// The two selection-by-view commands: one graph, one action over the selected paths; each adds
// its own kind of object for a path.
#include "KovTPSCmdSelectByView.h"

#include "KovFrmEditor.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIBuildPath.h"
#include "KovIPyxDrawable.h"
#include "KovITPS.h"
#include "KovITPSView.h"
#include "KovPathElementAgent.h"
#include "KovSO.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"

KOV_IMPLEMENT_CLASS(KovTPSCmdSelectViewAnnot, KovStateCommand)
KOV_IMPLEMENT_CLASS(KovTPSCmdSelectViews, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSCmdSelectViewAnnot(void*) {
  return new KovTPSCmdSelectViewAnnot();
}
KovBaseUnknown* fctCreateKovTPSCmdSelectViews(void*) {
  return new KovTPSCmdSelectViews();
}
KOV_COMMAND_ENTRY(CmdSelectViewAnnot, KovTPSCmdSelectViewAnnot);
KOV_COMMAND_ENTRY(CmdSelectViews, KovTPSCmdSelectViews);

namespace {

constexpr KovDlgEngBehavior kListBehavior = 0x840800;

// The agent on the current selection, its state and its one transition to the end.
template <class C>
KovPathElementAgent* BuildSelection(C* command, KovPathElementAgent*& agent, const char* name,
                                    const char* type, unsigned char (C::*action)(void*)) {
  kovlib::DestroyAgent(agent);
  agent = new KovPathElementAgent(name, type, kListBehavior);
  if (!agent) return nullptr;
  command->AddCSOClient(agent);
  KovDialogState* state = command->GetInitialState("pSelectState");
  if (!state) return agent;
  state->AddDialogAgent(agent);
  command->AddTransition(state, nullptr, command->IsOutputSetCondition(agent),
                         command->Action(action));
  return agent;
}

// The path of a child object below a path: the longest head of `from` it can be built under.
KovPathElement_var PathBelow(KovIBuildPath* child, const KovPathElement& from) {
  KovPathElement_var head;
  head.Attach(new KovPathElement(from));
  while (head && head->GetSize() > 0) {
    KovPathElement* built = nullptr;
    if (SUCCEEDED(child->BuildPath(head.Get(), &built)) && built) {
      KovPathElement_var result;
      result.Attach(built);
      return result;
    }
    head->RemoveLeafElement();
  }
  return KovPathElement_var();
}

KovCSO* CurrentSelection() {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  return editor ? editor->GetCSO() : nullptr;
}

// The action of both commands: what `add` finds for each path the agent holds joins the current
// selection (never emptied first), whose listeners are then told once. Without agent, values,
// editor or selection it does nothing; it always reports success.
unsigned char AddForEachValue(KovPathElementAgent* agent,
                              void (*add)(KovPathElement& path, KovCSO& cso)) {
  KovSO* values = agent ? agent->GetListOfValues() : nullptr;
  KovCSO* cso = CurrentSelection();
  if (!values || !cso) return 1;
  for (int i = 0; i < values->GetSize(); ++i)
    if (auto* path = dynamic_cast<KovPathElement*>((*values)[i])) add(*path, *cso);
  cso->DispatchChange();
  return 1;
}

// Every annotation of a selected view, its path built below the view's.
void AddAnnotationsOfView(KovPathElement& path, KovCSO& cso) {
  KovITPSView_var view(path.GetLeaf());
  if (!view) return;
  KovITPSList* list = nullptr;
  view->GetAnnotations(&list);
  KovVar<KovITPSList> annotations;
  annotations.Attach(list);
  for (KovVar<KovITPS> annotation : kovlib::Items(list)) {
    KovIBuildPath_var build(annotation);
    if (!build) continue;
    KovPathElement* built = nullptr;
    if (FAILED(build->BuildPath(&path, &built)) || !built) continue;
    cso.AddElement(built, 0);
    built->Release();
  }
}

// The view of a selected annotation. The view lies above the annotation: its path is built under
// the part of the annotation's path that leads to it.
void AddViewOfAnnotation(KovPathElement& path, KovCSO& cso) {
  if (!KovITPS_var(path.GetLeaf())) return;
  KovIPyxDrawable_var drawable(path.GetLeaf());
  if (!drawable) return;
  KovITPSView* raw = nullptr;
  drawable->GetView(&raw);
  KovVar<KovITPSView> view;
  view.Attach(raw);
  KovIBuildPath_var build(view);
  if (!build) return;
  KovPathElement_var built = PathBelow(build.Get(), path);
  if (built) cso.AddElement(built.Get(), 0);
}

}  // namespace

// ---- annotations of the selected views ---------------------------------------------------------

KovTPSCmdSelectViewAnnot::KovTPSCmdSelectViewAnnot()
    : KovStateCommand("ActivateView", KovCommandModeExclusive) {}

KovTPSCmdSelectViewAnnot::~KovTPSCmdSelectViewAnnot() {
  kovlib::DestroyAgent(_agent);
}

KOV_RESOURCE_CHAIN(KovTPSCmdSelectViewAnnot)

void KovTPSCmdSelectViewAnnot::BuildGraph() {
  KOV_CHECK_PTR(BuildSelection(this, _agent, "AgentView", "KovITPSView",
                               &KovTPSCmdSelectViewAnnot::SelectViewAnnotations));
}

unsigned char KovTPSCmdSelectViewAnnot::SelectViewAnnotations(void*) {
  return AddForEachValue(_agent, &AddAnnotationsOfView);
}

// ---- views of the selected annotations ---------------------------------------------------------

KovTPSCmdSelectViews::KovTPSCmdSelectViews()
    : KovStateCommand("ActivateView", KovCommandModeExclusive) {}

KovTPSCmdSelectViews::~KovTPSCmdSelectViews() {
  kovlib::DestroyAgent(_agent);
}

KOV_RESOURCE_CHAIN(KovTPSCmdSelectViews)

void KovTPSCmdSelectViews::BuildGraph() {
  KOV_CHECK_PTR(BuildSelection(this, _agent, "AgentTPS", "KovITPSDrawable",
                               &KovTPSCmdSelectViews::SelectAnnotationViews));
}

unsigned char KovTPSCmdSelectViews::SelectAnnotationViews(void*) {
  return AddForEachValue(_agent, &AddViewOfAnnotation);
}
