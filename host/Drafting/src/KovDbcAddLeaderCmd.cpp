// The drafting base's add-leader command: its states, agents and transitions, and the defaults of
// the hooks an annotation library overrides (the positioning of the new leader's end is the
// host's own; the other defaults refuse or do nothing).
#include "KovDbcAddLeaderCmd.h"

#include "KovDbcLoadToolbox.h"
#include "KovIDrwLeader.h"
#include "KovIndicationAgent.h"
#include "KovModel.h"
#include "PLMIRepresentationLoadMode.h"

KOV_IMPLEMENT_CLASS(KovDbcAnnotCmd, KovStateCommand)
KOV_IMPLEMENT_CLASS(KovDbcAddLeaderCmd, KovDbcAnnotCmd)

KovDbcAnnotCmd::KovDbcAnnotCmd(const KovString& name, KovCommandMode mode)
    : KovStateCommand(name, mode) {}

KovDbcAnnotCmd::~KovDbcAnnotCmd() = default;

namespace {
void Destroy(KovDialogAgent*& agent) {
  if (agent) agent->RequestDelayedDestruction();
  agent = nullptr;
}

// The path of a model object from its root down to it (one reference for the caller), or null.
KovPathElement* ModelPathOf(KovBaseUnknown* object) {
  std::vector<kovhost::ModelObject*> chain;
  for (auto* o = dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(object)); o; o = o->Owner())
    chain.insert(chain.begin(), o);
  return chain.empty() ? nullptr : kovhost::Model::NewPath(chain);
}
}  // namespace

KovDbcAddLeaderCmd::KovDbcAddLeaderCmd(const KovString& name, KovPathElement* path,
                                       KovCommandMode mode)
    : KovDbcAnnotCmd(name, mode), _annotationPath(path) {}

KovDbcAddLeaderCmd::~KovDbcAddLeaderCmd() {
  KovDialogAgent* agents[] = {_indicationAgent, _refElemAgent, _refAutoElemAgent, _assocElemAgent};
  for (KovDialogAgent*& agent : agents) Destroy(agent);
}

void KovDbcAddLeaderCmd::BuildGraph() {
  CreateRefElemAgents();
  CreateAssocElemAgent();
  _indicationAgent = new KovDbcIndicationAgent("IndicAgt");
  _indicationAgent->SetFilter(Filter(&KovDbcAddLeaderCmd::FilterIndication));

  // A command made on a leader of a known annotation has nothing to pick first. It knows the
  // annotation but no path it was picked by: its model path stands for one, and gives the view's.
  const bool fromMenu = _annotation && _menuLeader;
  if (fromMenu && !_annotationPath) _annotationPath.Attach(ModelPathOf(_annotation.Get()));
  if (fromMenu && !_viewPath && _annotationPath)
    _viewPath.Attach(_annotationPath->GetSubPath("KovIDibView"));
  KovDialogState* annotationState = fromMenu ? nullptr : GetInitialState("AnnotationState");
  KovDialogState* endState =
      fromMenu ? GetInitialState("LeaderEndState") : AddDialogState("LeaderEndState");
  if (annotationState) {
    if (_refElemAgent) {
      annotationState->AddDialogAgent(_refElemAgent);
      _refElemAgent->SetFilter(Filter(&KovDbcAddLeaderCmd::FilterRef));
      AddTransition(annotationState, endState, IsOutputSetCondition(_refElemAgent),
                    Action(&KovDbcAddLeaderCmd::TakeAnnotation));
    }
    if (_refAutoElemAgent) {
      annotationState->AddDialogAgent(_refAutoElemAgent);
      _refAutoElemAgent->SetFilter(Filter(&KovDbcAddLeaderCmd::FilterRefAuto));
      AddTransition(annotationState, endState, IsOutputSetCondition(_refAutoElemAgent),
                    Action(&KovDbcAddLeaderCmd::TakeAutoAnnotation));
    }
  }
  if (_assocElemAgent) {
    endState->AddDialogAgent(_assocElemAgent);
    _assocElemAgent->SetFilter(Filter(&KovDbcAddLeaderCmd::FilterAssoc));
    AddTransition(endState, nullptr, IsOutputSetCondition(_assocElemAgent),
                  Action(&KovDbcAddLeaderCmd::EndOnElement));
  }
  endState->AddDialogAgent(_indicationAgent);
  AddTransition(endState, nullptr, IsOutputSetCondition(_indicationAgent),
                Action(&KovDbcAddLeaderCmd::EndInEmptySpace));

  if (fromMenu && CreateLeaderOnElement(nullptr)) {
    SetIndicationPlane();
    HighlightAnnotation();
  }
}

KovStatusChangeRC KovDbcAddLeaderCmd::Cancel(KovCommand*, KovNotification* notification) {
  auto* stateCancel = dynamic_cast<KovStateCancelNotification*>(notification);
  // Anything but the end of the graph gives the model back as it was.
  if (!stateCancel || stateCancel->GetType() != 0) ExecuteUndoAtEnd();
  return 0;
}

// ---- the graph's glue
// ----------------------------------------------------------------------------

unsigned char KovDbcAddLeaderCmd::FilterRef(KovDialogAgent*, void* data) {
  return CheckRefElement(data);
}

unsigned char KovDbcAddLeaderCmd::FilterRefAuto(KovDialogAgent*, void* data) {
  // The selection of an automatic annotation is taken when it is accepted.
  return OnRefAutoElemSelected(data);
}

unsigned char KovDbcAddLeaderCmd::FilterAssoc(KovDialogAgent*, void* data) {
  return CheckAssocElement(data);
}

unsigned char KovDbcAddLeaderCmd::FilterIndication(KovDialogAgent* agent, void* data) {
  return Filter_IndicAgent(agent, data);
}

unsigned char KovDbcAddLeaderCmd::TakeAnnotation(void* data) {
  if (!OnReferenceElementSelected(data) || !CreateLeaderOnElement(data)) return 0;
  SetIndicationPlane();
  HighlightAnnotation();
  return 1;
}

unsigned char KovDbcAddLeaderCmd::TakeAutoAnnotation(void* data) {
  if (!CreateLeaderOnAutoElement(data)) return 0;
  SetIndicationPlane();
  HighlightAnnotation();
  return 1;
}

unsigned char KovDbcAddLeaderCmd::EndOnElement(void* data) {
  return ComputeLeaderAnchor(data);
}

unsigned char KovDbcAddLeaderCmd::EndInEmptySpace(void*) {
  // The end stays where it was shown, tied to nothing.
  return SUCCEEDED(LinkLeaderToElement(nullptr, nullptr, 0)) ? 1 : 0;
}

// ---- the hooks' defaults
// -------------------------------------------------------------------------

HRESULT KovDbcAddLeaderCmd::PositionAnnotationWithLeader(KovMathPoint2D& point, int, int,
                                                         KovBaseUnknown_var) {
  KovIDrwLeader_var leader(_newLeader.Get());
  if (!leader) return E_FAIL;
  return leader->SetPoint(1, point.GetX(), point.GetY());
}

HRESULT KovDbcAddLeaderCmd::FinishPositionAnnotationWithLeader() {
  return S_OK;
}

HRESULT KovDbcAddLeaderCmd::LinkLeaderToElement(KovBaseUnknown*, KovMathPoint2D*, int) {
  return S_OK;
}

HRESULT KovDbcAddLeaderCmd::UpdateLeaderLink(int, int) {
  return S_OK;
}

KovBaseUnknown* KovDbcAddLeaderCmd::CreateLeaderSnapPreview(KovPathElement*) {
  return nullptr;
}

void KovDbcAddLeaderCmd::CreateRefElemAgents() {
  _refElemAgent = new KovPathElementAgentForPyx("RefElemAgt", "KovIDrwEltWithLeader", 8);
}

void KovDbcAddLeaderCmd::CreateAssocElemAgent() {
  _assocElemAgent = new KovPathElementAgentForPyx("AssocElemAgt", "KovIDrwMarkupable", 528);
}

HRESULT KovDbcAddLeaderCmd::GetIntersectionPoint2D(KovMathPoint2D&) {
  return S_FALSE;
}

unsigned char KovDbcAddLeaderCmd::CheckRefElement(void*) {
  return 0;
}

unsigned char KovDbcAddLeaderCmd::OnRefAutoElemSelected(void*) {
  return 0;
}

unsigned char KovDbcAddLeaderCmd::CheckAssocElement(void*) {
  return 0;
}

// A move drags the end inside the two positioning hooks; a click in empty space is taken.
unsigned char KovDbcAddLeaderCmd::Filter_IndicAgent(KovDialogAgent* agent, void*) {
  auto* indication = dynamic_cast<KovIndicationAgent*>(agent);
  if (!indication) return 0;
  if (!indication->GetCurrentNotification()) {
    KovMathPoint2D point = indication->GetValue();
    PositionAnnotationWithLeader(point, 0, 0, KovBaseUnknown_var());
    FinishPositionAnnotationWithLeader();
  }
  return 1;
}

unsigned char KovDbcAddLeaderCmd::SetIndicationPlane() {
  return 0;
}

unsigned char KovDbcAddLeaderCmd::OnReferenceElementSelected(void*) {
  return 0;
}

unsigned char KovDbcAddLeaderCmd::CreateLeaderOnAutoElement(void*) {
  return 0;
}

unsigned char KovDbcAddLeaderCmd::CreateLeaderOnElement(void*) {
  return 0;
}

unsigned char KovDbcAddLeaderCmd::ComputeLeaderAnchor(void*) {
  return 0;
}

unsigned char KovDbcAddLeaderCmd::HighlightAnnotation() {
  return 0;
}

// ---- what is loaded
// ------------------------------------------------------------------------------

KOV_HOST_STATICS_DEFINE(KovDbcLoadToolbox)

int KovDbcLoadToolbox::Host_IsLoadModeAvailable(KovPathElement* path, int mode) {
  if (!path || path->GetSize() == 0) return 0;
  // A representation on the way loaded in a lower mode (visualisation, 1) holds its geometry back.
  for (int i = 0; i < path->GetSize(); ++i) {
    PLMIRepresentationLoadMode_var loadMode((*path)[i]);
    int loaded = 0;
    if (!!loadMode && SUCCEEDED(loadMode->GetLoadMode(loaded)) && loaded < mode) return 0;
  }
  return 1;
}
