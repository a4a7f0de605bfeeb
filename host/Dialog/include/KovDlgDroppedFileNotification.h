// The notification of a file dropped from the desktop: the dropped file as a wide string and, as
// older toolkits gave it, a narrow file name. Either may be empty.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovNotification.h"
#include "KovString.h"
#include "KovUnicodeString.h"

#define KovDlgDroppedFileNotification_METHODS(X, C) \
  X(C, CONST, KovUnicodeString, GetDroppedFile, ()) \
  X(C, CONST, KovString, GetFileName, ())

class KOVHOST_API KovDlgDroppedFileNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgDroppedFileNotification)
 public:
  KOV_HOST_METHODS(KovDlgDroppedFileNotification)
  KovDlgDroppedFileNotification(const KovUnicodeString& droppedFile, const KovString& fileName);
  ~KovDlgDroppedFileNotification() override;

 private:
  KovUnicodeString _droppedFile;
  KovString _fileName;
};
