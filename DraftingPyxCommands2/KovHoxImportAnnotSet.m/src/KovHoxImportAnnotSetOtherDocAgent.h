// The import command's agent for a set chosen in another document window: when the designer
// turns to another window, the host runs "KovHoxImportAnnotSetMultiDocCmd" there, which hands the
// chosen set's path back to this agent. It keeps the part being edited for that command.
#pragma once

#include "KovIPrtPart.h"
#include "KovOtherDocumentAgent.h"

class KovHoxImportAnnotSetOtherDocAgent : public KovOtherDocumentAgent {
  KOV_DECLARE_CLASS(KovHoxImportAnnotSetOtherDocAgent)
 public:
  explicit KovHoxImportAnnotSetOtherDocAgent(const KovIPrtPart_var& targetPart);
  ~KovHoxImportAnnotSetOtherDocAgent() override;

  KovIPrtPart_var GetTargetPart() const { return _targetPart; }

 private:
  KovIPrtPart_var _targetPart;
};
