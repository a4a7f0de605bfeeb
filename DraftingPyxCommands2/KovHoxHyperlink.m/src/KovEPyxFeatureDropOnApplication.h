// The drop of a text file from the desktop onto an annotation or another tolerancing object:
// the file is appended to the object's comment, and the viewer's short help says what became of
// it. A code extension of the 38 late types that take such drops.
#pragma once

#include "KovExtIAfrDropExternalObject.h"

class KovEPyxFeatureDropOnApplication : public KovExtIAfrDropExternalObject {
  KOV_DECLARE_CLASS(KovEPyxFeatureDropOnApplication)
 public:
  KovEPyxFeatureDropOnApplication();
  ~KovEPyxFeatureDropOnApplication() override;

  // The drop on the extended object: 0 when it was handled (the comment written, or the edit
  // refused with a message), 1 otherwise.
  virtual HRESULT ManageDropOnFeature(KovNotification* notification);
};
