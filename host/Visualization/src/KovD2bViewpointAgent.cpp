// The viewpoint agent over the current window's 3D viewer.
#include "KovD2bViewpointAgent.h"

#include "Kov3DViewer.h"
#include "KovHostInterface.h"

// Builds a dialog of one state whose transition needs no designer input, and answers a viewpoint's
// plane, eye and corners from the current viewer's line of sight.
KOV_IMPLEMENT_CLASS(KovD2bViewpointAgent, KovStateCommand)
KOV_HOST_METHODS_DEFINE(KovD2bViewpointAgent)

KovD2bViewpointAgent::KovD2bViewpointAgent()
    : KovStateCommand("KovD2bViewpointAgent", KovCommandModeUndefined) {}

KovD2bViewpointAgent::~KovD2bViewpointAgent() {
  if (_validated) _validated->RequestDelayedDestruction();
}

KovDialogState* KovD2bViewpointAgent::CreateViewpointState(const KovString& name) {
  return GetInitialState(name);
}

void KovD2bViewpointAgent::BuildGraph() {
  KovDialogState* state = nullptr;
  {
    kovhost::IntoLibrary into;
    state = CreateViewpointState("ViewpointState");
  }
  if (!state) return;
  if (!_validated) _validated = new KovDialogAgent("ViewpointValidated");
  if (!_validated) return;
  state->AddDialogAgent(_validated);
  // Accepting the agent now means the transition's condition is already met when the state is
  // entered.
  _validated->Accept();
  AddTransition(state, nullptr, IsOutputSetCondition(_validated));
}

HRESULT KovD2bViewpointAgent::Host_RetrieveViewpointData(KovMathPlane& plane, KovMathPoint& eye,
                                                         KovString& name, KovMathPoint& corner1,
                                                         KovMathPoint& corner2) {
  Kov3DViewer* viewer = kovhost::DefaultViewer();
  if (!viewer) return E_FAIL;
  const KovMathDirectionf s = viewer->GetMain3DViewpoint().GetSightDirection();
  KovMathVector sight(s.GetX(), s.GetY(), s.GetZ());
  if (FAILED(sight.Normalize())) return E_FAIL;
  // The screen's horizontal: across the sight and the model's Z, or the model's X when looking
  // along Z.
  KovMathVector across = sight ^ KovMathVector(0.0, 0.0, 1.0);
  if (FAILED(across.Normalize())) across = KovMathVector(1.0, 0.0, 0.0);
  // Across and sight are perpendicular unit vectors, so up needs no normalising. Looking along (0,
  // 1, 0), across is (1, 0, 0) and up is (0, 0, 1).
  const KovMathVector up = across ^ sight;
  KovMathPlane seen(KovMathPoint(0.0, 0.0, 0.0), across, up);
  plane = seen;
  // The eye is placed back from the origin against the sight, so the plane through the origin lies
  // in front of it. Only the viewer's direction is used, not its own eye position.
  eye = KovMathPoint(0.0, 0.0, 0.0) - sight * EyeDistance;
  name = "Viewpoint";
  // The corners are opposite ones, with the origin midway between them.
  corner1 = seen.EvalPoint(-HalfWidth, -HalfHeight);
  corner2 = seen.EvalPoint(HalfWidth, HalfHeight);
  return S_OK;
}
