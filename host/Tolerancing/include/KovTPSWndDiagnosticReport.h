// The report window of the tolerancing product that shows why an annotation is valid or not: its
// text comes with BuildWindow (recorded), which shows it, and `dump ui` shows the text. OK, Cancel
// and close are the dialog's; its owner destroys it afterwards.
#pragma once

#include <string>

#include "KovDlgDialog.h"

#define KovTPSWndDiagnosticReport_METHODS(X, C) X(C, PLAIN, void, BuildWindow, (const wchar_t*))

class KOVHOST_API KovTPSWndDiagnosticReport : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovTPSWndDiagnosticReport)
 public:
  KOV_HOST_METHODS(KovTPSWndDiagnosticReport)
  // The value is the product's report mode, kept as given.
  KovTPSWndDiagnosticReport(KovDialog* parent, int value);
  const KovUnicodeString& GetText() const { return _text; }
  int GetValue() const { return _value; }
  std::string HostState() override;

 private:
  KovUnicodeString _text;
  int _value;
};
