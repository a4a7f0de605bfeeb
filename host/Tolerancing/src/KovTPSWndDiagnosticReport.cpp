// The diagnostic report window: a dialog that keeps the text it was built with.
#include "KovTPSWndDiagnosticReport.h"

#include "KovHostInterface.h"

KOV_IMPLEMENT_CLASS(KovTPSWndDiagnosticReport, KovDlgDialog)
KOV_HOST_METHODS_DEFINE(KovTPSWndDiagnosticReport)

KovTPSWndDiagnosticReport::KovTPSWndDiagnosticReport(KovDialog* parent, int value)
    : KovDlgDialog(parent, "KovTPSWndDiagnosticReport", 0, "KovTPSWndDiagnosticReport"),
      _value(value) {}

void KovTPSWndDiagnosticReport::Host_BuildWindow(const wchar_t* text) {
  _text = KovUnicodeString(text);
  // Built, the report shows itself.
  InitVisibility(KovDlgShow);
}

std::string KovTPSWndDiagnosticReport::HostState() {
  return KovDlgDialog::HostState() + " text " + kovhost::UiQuote(_text);
}
