// The one-line text window: a datum feature's label, or a 2D text's string.
#include "KovTextDialogWindow.h"

#include "KovFrmLayout.h"
#include "KovHostInterface.h"
#include "KovIDrwProperties.h"
#include "KovIDrwText.h"
#include "KovISpecObject.h"

// Leaves building and binding to inherited code and adds the pair of accessors that pick, by the
// interface an object answers, where its text is read and written.
KOV_IMPLEMENT_CLASS(KovTextDialogWindow, kovhost::BoundTextWindow)
KOV_HOST_METHODS_DEFINE(KovTextDialogWindow)

KovTextDialogWindow::KovTextDialogWindow(KovFrmWindow* window, const KovString& name)
    : BoundTextWindow(name) {
  EndConstruction();
  // The window goes only to the journal here; the base receives just the name.
  kovhost::JournalConstruction(this, "KovTextDialogWindow", static_cast<KovBaseUnknown*>(window),
                               name);
}

KovTextDialogWindow::~KovTextDialogWindow() = default;

void KovTextDialogWindow::Host_Build(int mode) {
  BuildIn(mode);
}

void KovTextDialogWindow::Host_SetText(KovISpecObject* object) {
  BindTo(object);
}

// The datum test comes first and decides alone: if GetLabel fails, the result is false and
// GetString is not tried.
bool KovTextDialogWindow::ReadBound(KovBaseUnknown* object, KovUnicodeString& text) {
  if (KovIDftDatumFeature_var datum{object}) return SUCCEEDED(datum->GetLabel(text));
  if (KovIDrwText_var drafting{object}) return SUCCEEDED(drafting->GetString(text));
  return false;
}

// Keep the same test order as ReadBound, so an object answering both interfaces gets its label
// written back, not its string.
bool KovTextDialogWindow::WriteBound(KovBaseUnknown* object, const KovUnicodeString& text) {
  if (KovIDftDatumFeature_var datum{object}) return SUCCEEDED(datum->SetLabel(text));
  if (KovIDrwText_var drafting{object}) return SUCCEEDED(drafting->SetString(text));
  return false;
}
