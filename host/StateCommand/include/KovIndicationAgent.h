// Indication agents: a point the designer shows in a plane. Mouse moves reach the agent's filter
// with the point in the plane's coordinates (never valuing it); a click in empty space values it
// with the point where the line of sight meets the plane. GetModifier: 1 shift, 4 control.
#pragma once

#include "KovDialogAgent.h"
#include "KovMathPlane.h"
#include "KovMathPoint2D.h"

// SetValue sets the point in the plane's (u, v) coordinates.
#define KovIndicationAgent_METHODS(X, C)                 \
  X(C, PLAIN, void, SetMathPlane, (const KovMathPlane&)) \
  X(C, PLAIN, void, SetValue, (const KovMathPoint2D&))

class KOVHOST_API KovIndicationAgent : public KovAcquisitionAgent {
  KOV_DECLARE_CLASS(KovIndicationAgent)
 public:
  KOV_HOST_METHODS(KovIndicationAgent)
  enum { ShiftModifier = 1, ControlModifier = 4 };
  explicit KovIndicationAgent(const KovString& name, KovDlgEngBehavior behaviour = 0);
  ~KovIndicationAgent() override;

  const KovMathPlane& GetMathPlane() const { return _plane; }
  // The point in the plane's (u, v) coordinates.
  KovMathPoint2D GetValue() const { return _point; }
  int GetModifier() const { return _modifier; }
  // The modifier keys of the designer's latest indication in the open instance (0 before any):
  // what the host's snapping reads to know whether Shift is held.
  static int GetKeyboardModifier();

  // ---- for the engine ---------------------------------------------------------------------
  // True when a click in empty space values it wherever the line of sight goes (the point is then
  // the plane's origin when the line misses the plane).
  virtual bool TakesClickAnywhere() const { return false; }
  void SetCandidate(const KovMathPoint2D& point, int modifier);
  kovhost::AgentValue SaveValue() const override;
  void RestoreValue(const kovhost::AgentValue& value) override;

 private:
  KovMathPlane _plane;
  KovMathPoint2D _point;
  int _modifier = 0;
};

namespace kovhost {
// The designer's keys as a pick or a drag holds them (1 Shift, 4 Control): what
// KovIndicationAgent::GetKeyboardModifier answers until the next indication.
KOVHOST_API void SetKeyboardModifier(int modifier);
}  // namespace kovhost
