// The PLM links command of the host's PLM links user-interface library, in the class dictionary
// as "KovPLMLinksStackCommand" (its factory reads an object): started with its parameters, it
// takes them over, reads them (ReadParameters, journaled as another library's call would be),
// gives them back and ends by its own delayed destruction.
#pragma once

#include "KovCommand.h"
#include "KovPLMCmdParameters.h"
#include "KovVar.h"

#define KovPLMLinksStackCommand_METHODS(X, C) \
  X(C, PLAIN, void, ReadParameters, (KovPLMCmdParameters*))

class KOVHOST_API KovPLMLinksStackCommand : public KovCommand {
  KOV_DECLARE_CLASS(KovPLMLinksStackCommand)
 public:
  KOV_HOST_METHODS(KovPLMLinksStackCommand)
  // Takes over the reference on the parameters given (null: none).
  explicit KovPLMLinksStackCommand(KovPLMCmdParameters* parameters);
  ~KovPLMLinksStackCommand() override;
  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;

 private:
  KovVar<KovPLMCmdParameters> _parameters;
};
