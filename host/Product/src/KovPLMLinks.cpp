// The PLM links command and its parameters. The command stands for another library's: what it
// reads of its parameters is journaled as that library's call would be, which is how the journal
// shows what the links command was started with.
#include "KovDescribe.h"
#include "KovFillDictionary.h"
#include "KovPLMLinksStackCommand.h"

KOV_IMPLEMENT_CLASS(KovPLMCmdParameters, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovPLMLinksStackCommand, KovCommand)
KOV_HOST_METHODS_DEFINE(KovPLMCmdParameters)
KOV_HOST_METHODS_DEFINE(KovPLMLinksStackCommand)

KovPLMCmdParameters::KovPLMCmdParameters() = default;
KovPLMCmdParameters::~KovPLMCmdParameters() = default;

HRESULT KovPLMCmdParameters::Host_AddParameter(const KovString& key, int value) {
  _parameters.push_back({key.CastToCharPtr(), value});
  return S_OK;
}

HRESULT KovPLMCmdParameters::Host_AddParameter(const KovString& key,
                                               const KovListValKovBaseUnknown_var& value) {
  _parameters.push_back({key.CastToCharPtr(), value});
  return S_OK;
}

std::string KovPLMCmdParameters::Describe() const {
  std::string out = kovhost::OrdinalName(this) + "{";
  for (std::size_t i = 0; i < _parameters.size(); ++i) {
    out += (i ? ", " : "") + _parameters[i].key + "=";
    if (auto* number = std::get_if<int>(&_parameters[i].value))
      out += std::to_string(*number);
    else
      out += KovDescribeValue(std::get<KovListValKovBaseUnknown_var>(_parameters[i].value));
  }
  return out + "}";
}

KovPLMLinksStackCommand::KovPLMLinksStackCommand(KovPLMCmdParameters* parameters)
    : KovCommand("KovPLMLinksStackCommand", KovCommandModeShared) {
  _parameters.Attach(parameters);
}

KovPLMLinksStackCommand::~KovPLMLinksStackCommand() = default;

void KovPLMLinksStackCommand::Host_ReadParameters(KovPLMCmdParameters*) {}

KovStatusChangeRC KovPLMLinksStackCommand::Activate(KovCommand*, KovNotification*) {
  ReadParameters(_parameters.Get());
  _parameters = nullptr;
  RequestDelayedDestruction();
  return KovStatusChangeRCCompleted;
}

namespace {

// The argument is the parameters the command is started with, whose reference it takes over;
// anything else starts it without parameters.
KovBaseUnknown* CreateLinksStackCommand(void* argument) {
  auto* parameters = dynamic_cast<KovPLMCmdParameters*>(static_cast<KovBaseUnknown*>(argument));
  auto* command = new KovPLMLinksStackCommand(parameters);
  if (!command && parameters) parameters->Release();
  return command;
}

KovFillDictionary g_linksStackCommand("KovPLMLinksStackCommand", &CreateLinksStackCommand,
                                      KovFactoryArgument::Object);

}  // namespace
