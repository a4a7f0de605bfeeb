// The command the host runs in another document window for the import command's
// other-document agent: the set-selection sub-command there, whose chosen set's path goes back
// to the agent.
#pragma once

#include "KovMultiDocumentCommand.h"

class KovHoxAnnotSetSelectionCmd;

class KovHoxImportAnnotSetMultiDocCmd : public KovMultiDocumentCommand {
  KOV_DECLARE_CLASS(KovHoxImportAnnotSetMultiDocCmd)
 public:
  KovHoxImportAnnotSetMultiDocCmd();
  ~KovHoxImportAnnotSetMultiDocCmd() override;

  void BuildGraph() override;
  unsigned char ReturnSelectedSet(void* data);

 private:
  KovHoxAnnotSetSelectionCmd* _setSelection = nullptr;
};
