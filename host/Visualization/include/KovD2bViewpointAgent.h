// The viewpoint agent: a state command used as an agent of another command's state. It runs
// nested; its one state waits for the designer to validate the current viewpoint of the 3D
// viewer, which the stand-in's designer does at once, and the agent is then valued. Its data is
// the viewpoint as it is when read: the plane facing the viewer through the model origin, the eye,
// the viewpoint's name and two corners of the area seen.
#pragma once

#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovStateCommand.h"

// RetrieveViewpointData answers the viewpoint as it is now (see above).
#define KovD2bViewpointAgent_METHODS(X, C)    \
  X(C, PLAIN, HRESULT, RetrieveViewpointData, \
    (KovMathPlane&, KovMathPoint&, KovString&, KovMathPoint&, KovMathPoint&))

class KOVHOST_API KovD2bViewpointAgent : public KovStateCommand {
  KOV_DECLARE_CLASS(KovD2bViewpointAgent)
 public:
  KOV_HOST_METHODS(KovD2bViewpointAgent)
  KovD2bViewpointAgent();
  ~KovD2bViewpointAgent() override;

  // The state "ViewpointState" made by the state-creation hook, with the validation agent
  // "ViewpointValidated" and its transition to the end.
  void BuildGraph() override;
  // The state-creation hook: the state the agent waits in. The base makes an added state; heirs
  // make their initial state.
  virtual KovDialogState* CreateViewpointState(const KovString& name);

  // Half the width and height of the area seen, and the eye's distance from the origin (mm).
  static constexpr double HalfWidth = 150.0;
  static constexpr double HalfHeight = 100.0;
  static constexpr double EyeDistance = 1000.0;

 private:
  KovDialogAgent* _validated = nullptr;
};
