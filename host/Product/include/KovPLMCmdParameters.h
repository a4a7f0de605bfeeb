// The parameters of a PLM command: named values kept in the order they were added, integers or
// lists of objects (each list a copy holding its objects). Whoever is started with them owns
// them. The journal prints them with their values:
// "KovPLMCmdParameters#1{KovPLMLinks_AcquisitionMode=2050, KovPLMLinks_ListComponent=(Bracket.1)}".
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovString.h"

#define KovPLMCmdParameters_METHODS(X, C)                     \
  X(C, PLAIN, HRESULT, AddParameter, (const KovString&, int)) \
  X(C, PLAIN, HRESULT, AddParameter, (const KovString&, const KovListValKovBaseUnknown_var&))

class KOVHOST_API KovPLMCmdParameters : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovPLMCmdParameters)
 public:
  KOV_HOST_METHODS(KovPLMCmdParameters)
  KovPLMCmdParameters();
  ~KovPLMCmdParameters() override;

  struct Parameter {
    std::string key;
    std::variant<int, KovListValKovBaseUnknown_var> value;
  };
  const std::vector<Parameter>& Parameters() const { return _parameters; }
  std::string Describe() const override;

 private:
  std::vector<Parameter> _parameters;
};
