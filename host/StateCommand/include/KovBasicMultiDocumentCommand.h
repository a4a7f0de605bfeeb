// The host's basic multi-document command ("KovBasicMultiDocumentCommand" in the class
// dictionary): run in another document window for an other-document agent, it takes one pick of
// an element of the agent's interface there and hands the path back, which ends it.
#pragma once

#include "KovMultiDocumentCommand.h"

class KovPathElementAgent;

class KOVHOST_API KovBasicMultiDocumentCommand : public KovMultiDocumentCommand {
  KOV_DECLARE_CLASS(KovBasicMultiDocumentCommand)
 public:
  KovBasicMultiDocumentCommand();
  ~KovBasicMultiDocumentCommand() override;
  void BuildGraph() override;

 private:
  unsigned char HandBack(void* data);
  KovPathElementAgent* _pick = nullptr;
};
