// The toolkit's file services and the notification of a dropped file.
#include "KovDlgServices.h"

#include <string>

#include "KovDlgDroppedFileNotification.h"

KOV_IMPLEMENT_CLASS(KovDlgDroppedFileNotification, KovNotification)
KOV_HOST_METHODS_DEFINE(KovDlgDroppedFileNotification)
KOV_HOST_STATICS_DEFINE(KovDlgServices)

KovDlgDroppedFileNotification::KovDlgDroppedFileNotification(const KovUnicodeString& droppedFile,
                                                             const KovString& fileName)
    : _droppedFile(droppedFile), _fileName(fileName) {}

KovDlgDroppedFileNotification::~KovDlgDroppedFileNotification() = default;

KovUnicodeString KovDlgDroppedFileNotification::Host_GetDroppedFile() const {
  return _droppedFile;
}

KovString KovDlgDroppedFileNotification::Host_GetFileName() const {
  return _fileName;
}

KovUnicodeString KovDlgServices::Host_GetFileExtensionName(const KovUnicodeString& path) {
  const std::string text = path.ConvertToChar();
  // Only the last component counts: a dot in a folder's name is no extension of the file.
  const std::size_t slash = text.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return KovUnicodeString();
  return KovUnicodeString(name.substr(dot + 1).c_str());
}
