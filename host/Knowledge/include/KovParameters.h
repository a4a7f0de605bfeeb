// The stand-in's knowledge parameters: a text parameter whose value is read when asked (from
// the object it describes), an integer parameter holding its value, and a list of parameters
// owning them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KovIParm.h"
#include "KovVar.h"

namespace kovhost {

class KOVHOST_API TextParameter : public virtual KovBaseUnknown, public Host<KovIParm> {
 public:
  TextParameter(std::string name, std::function<std::string()> read)
      : _name(std::move(name)), _read(std::move(read)) {}
  const std::string& Name() const { return _name; }
  HRESULT Host_GetName(KovString& name) override;
  HRESULT Host_GetValueAsText(KovUnicodeString& value) override;

 private:
  std::string _name;
  std::function<std::string()> _read;
};

class KOVHOST_API IntegerParameter : public virtual KovBaseUnknown, public Host<KovIParm> {
  KOV_DECLARE_CLASS(IntegerParameter)
 public:
  IntegerParameter(std::string name, int value) : _name(std::move(name)), _value(value) {}
  const std::string& Name() const { return _name; }
  int Value() const { return _value; }
  HRESULT Host_GetName(KovString& name) override;
  HRESULT Host_GetValueAsText(KovUnicodeString& value) override;

 private:
  std::string _name;
  int _value;
};

class KOVHOST_API ParameterList : public virtual KovBaseUnknown, public Host<KovIParmList> {
 public:
  void Append(TextParameter* parameter) { _parameters.emplace_back(parameter); }
  HRESULT Host_GetCount(int* count) override;
  HRESULT Host_FindParameter(const KovString& name, KovIParm** parameter) override;

 private:
  std::vector<KovVar<TextParameter>> _parameters;
};

}  // namespace kovhost
