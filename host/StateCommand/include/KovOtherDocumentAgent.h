// An agent valued from another document window. It names the command the host runs when the
// designer turns to another document while the agent is in the current state (created by its
// class name, from the library given by name, and holding the agent as its starting agent), and
// the interface the value must answer; that command hands a path back
// (KovMultiDocumentCommand::ReturnValue), which values the agent. The designer's picks in the
// agent's own document never reach it.
#pragma once

#include "KovPathElementAgent.h"

// The name under which the stand-in answers for the host's annotation-editor user-interface
// library: its frameworks are one library.
inline constexpr const char* KovAnnotationEditorUILibrary = "KovHost";

class KOVHOST_API KovOtherDocumentAgent : public KovPathElementAgent {
  KOV_DECLARE_CLASS(KovOtherDocumentAgent)
 public:
  KovOtherDocumentAgent(const KovString& identifier, const KovString& commandName,
                        const KovString& libraryName, const KovString& interfaceName,
                        KovDlgEngBehavior behaviour = 0);
  ~KovOtherDocumentAgent() override;

  const KovString& GetCommandName() const { return _commandName; }
  const KovString& GetLibraryName() const { return _libraryName; }
  const KovString& GetInterfaceName() const { return _interfaceName; }

  // ---- for the engine ---------------------------------------------------------------------
  bool Sees(const KovPathElement* path, int pickable) const override;

 private:
  KovString _commandName;
  KovString _libraryName;
  KovString _interfaceName;
};
