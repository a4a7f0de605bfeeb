// Manipulator agents: commands that own a set of manipulators (handles) for as long as they live.
// A deleted manipulator leaves the agent at once and is destroyed later, by delayed destruction.
// The command whose code makes an agent is its father (the command that owns it).
// Live agents are known to the instance so that the designer can reach their handles by name.
#pragma once

#include <vector>

#include "KovCommand.h"
#include "KovVar.h"

// AddManipulator: the agent keeps a reference on the manipulator until it deletes it; `kind` is
// the agent's. DeleteManipulator forgets the manipulator and asks for its delayed destruction.
// UpdateManipulators redraws every manipulator in place.
#define KovManipulatorAgent_METHODS(X, C)               \
  X(C, PLAIN, void, AddManipulator, (KovCommand*, int)) \
  X(C, PLAIN, void, DeleteManipulator, (KovCommand*))   \
  X(C, PLAIN, void, UpdateManipulators, (), 0)

class KOVHOST_API KovManipulatorAgent : public KovCommand {
  KOV_DECLARE_CLASS(KovManipulatorAgent)
 public:
  KOV_HOST_METHODS(KovManipulatorAgent)
  explicit KovManipulatorAgent(const KovString& name = "ManipulatorAgent");
  ~KovManipulatorAgent() override;

  void AddManipulator(KovCommand* manipulator) { AddManipulator(manipulator, 1); }
  void DeleteAllManipulators();
  const std::vector<KovVar<KovCommand>>& GetManipulators() const { return _manipulators; }
  KovCommand* FindManipulator(const char* name) const;
  // The element manipulated (the agent's own answer: null).
  virtual KovBaseUnknown* GetElement();

 private:
  std::vector<KovVar<KovCommand>> _manipulators;
};

namespace kovhost {
// The live manipulator agents of the instance, oldest first.
KOVHOST_API std::vector<KovManipulatorAgent*> LiveManipulatorAgents();
}  // namespace kovhost
