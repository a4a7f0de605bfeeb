// The base of code extensions that take drops for a late type, offered through a TIE object for
// KovIAfrDropExternalObject. The base handles no drop on the application (answer 1); the drop on
// the extended object is the extension's own operation, ManageDropOnFeature, which the TIE
// forwards to it.
#pragma once

#include "KovHostExport.h"
#include "KovIAfrDropExternalObject.h"

#define KovExtIAfrDropExternalObject_METHODS(X, C) \
  X(C, VIRTUAL, HRESULT, ManageDropOnApplication, (KovNotification*), S_FALSE)

class KOVHOST_API KovExtIAfrDropExternalObject : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovExtIAfrDropExternalObject)
 public:
  KOV_HOST_METHODS(KovExtIAfrDropExternalObject)
  KovExtIAfrDropExternalObject();
  ~KovExtIAfrDropExternalObject() override;
};
