// The root of every interface of the host's component model: identity and reference counting.
#pragma once

#include "KovIID.h"
#include "KovTypes.h"

class KOVHOST_API IUnknown {
 public:
  virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  virtual ~IUnknown() = default;
};
