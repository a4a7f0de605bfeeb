// Host errors and the error frame's report.
#include "KovError.h"

#include "KovHostInterface.h"

// Holds a message identifier, its catalog and a severity, and joins the first two into the text: a
// null handle of type T reads "T:NullHandle". Null arguments become empty strings.
KovError::KovError(const char* msgId, const char* msgCatalog, int severity)
    : _msgId(msgId ? msgId : ""), _catalog(msgCatalog ? msgCatalog : ""), _severity(severity) {
  _text = _catalog + ":" + _msgId;
}

KovError::~KovError() = default;

HRESULT KovError::GetReturn() const {
  // Severity 2 and above is a plain failure; a null handle has 3 and so gives E_FAIL.
  return _severity >= 2 ? E_FAIL : E_UNEXPECTED;
}

KovNullHandleError::KovNullHandleError(const char* typeName)
    : KovError("NullHandle", typeName, 3) {}

namespace kovhost {

void ThrowNullHandle(const char* typeName) {
  throw KovNullHandleError(typeName);
}

}  // namespace kovhost

// A free function, journaled as "KovError::Report(msgId, catalog)".
void KovReportError(const KovError& error) {
  // The logging step below uses the current instance unchecked and depends on this return.
  if (!kovhost::HostInstance::Current()) return;
  const char* msgId = error.GetMsgId();
  const char* catalog = error.GetMsgCatalog();
  kovhost::Dispatch<void, const char*, const char*>(
      nullptr, "KovError", "Report",
      [&] { kovhost::HostInstance::Current()->Log("error", error.what()); }, msgId, catalog);
}
