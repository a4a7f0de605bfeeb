// Host errors. Model updates that may raise them run inside the host's error frame: a caught
// KovError is reported, any other error is passed on.
#pragma once

#include <exception>
#include <string>

#include "KovHostExport.h"
#include "KovTypes.h"

class KOVHOST_API KovError : public std::exception {
 public:
  KovError(const char* msgId, const char* msgCatalog, int severity = 2);
  ~KovError() override;
  const char* what() const noexcept override { return _text.c_str(); }
  virtual const char* IsA() const { return "KovError"; }
  const char* GetMsgId() const { return _msgId.c_str(); }
  const char* GetMsgCatalog() const { return _catalog.c_str(); }
  int GetSeverity() const { return _severity; }
  // The status a caller answers for this error: E_FAIL for a severity of 2 or more, else
  // E_UNEXPECTED.
  HRESULT GetReturn() const;

 private:
  std::string _msgId;
  std::string _catalog;
  int _severity;
  std::string _text;
};

class KOVHOST_API KovInternalError : public KovError {
 public:
  using KovError::KovError;
  const char* IsA() const override { return "KovInternalError"; }
};

// Raised by dereferencing an empty smart handle.
class KOVHOST_API KovNullHandleError : public KovError {
 public:
  explicit KovNullHandleError(const char* typeName);
  const char* IsA() const override { return "KovNullHandleError"; }
};

// Reports a caught host error (journaled as "KovError::Report(msgId, catalog)").
KOVHOST_API void KovReportError(const KovError& error);

// The host's error frame: runs `body`; a KovError it raises is reported and its status answered;
// other errors pass on.
template <class Body>
HRESULT KovRunInErrorFrame(Body&& body) {
  try {
    body();
    return S_OK;
  } catch (const KovError& error) {
    KovReportError(error);
    return error.GetReturn();
  }
}
