// Manipulator agents: commands that own a set of manipulators (handles) for as long as they live.
// A deleted manipulator leaves the agent at once and is destroyed later, by delayed destruction.
// The command whose code makes an agent is its father (the command that owns it).
// Live agents are known to the instance so that the designer can reach their handles by name.
#pragma once

#include <vector>

#include "KovCommand.h"
#include "KovVar.h"

class KOVHOST_API KovManipulatorAgent : public KovCommand {
  KOV_DECLARE_CLASS(KovManipulatorAgent)
 public:
  explicit KovManipulatorAgent(const KovString& name = "ManipulatorAgent");
  ~KovManipulatorAgent() override;

  // The agent keeps a reference on the manipulator until it deletes it. `kind` is the agent's.
  void AddManipulator(KovCommand* manipulator, int kind = 1);
  // Forgets the manipulator and asks for its delayed destruction.
  void DeleteManipulator(KovCommand* manipulator);
  void DeleteAllManipulators();
  // Redraws every manipulator in place.
  void UpdateManipulators();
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
