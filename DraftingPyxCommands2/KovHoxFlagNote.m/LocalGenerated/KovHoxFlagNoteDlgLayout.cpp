// What the dialog generator makes of the flag note dialog's description: a label, a one-line
// editor of 30 characters and the hyperlinks button on one grid row, the editor's column
// resizable, Apply disabled. Texts and icons come from the dialog's resources
// ("KovHoxFlagNoteDlg"); a widget the host could not make stays null.
#include "KovDlgEditor.h"
#include "KovDlgLabel.h"
#include "KovDlgPushButton.h"
#include "KovHoxFlagNoteDlg.h"

void KovHoxFlagNoteDlg::BuildLayout() {
  _pLabel = new KovDlgLabel(this, "pLabel");
  if (_pLabel) _pLabel->SetGridConstraints(0, 0, 1, 1, 30);
  _pEditor = new KovDlgEditor(this, "pEditor", 0x20080000);
  if (_pEditor) {
    _pEditor->SetGridConstraints(0, 1, 1, 1, 14);
    _pEditor->SetVisibleTextWidth(30);
    _pEditor->SetVisibleTextHeight(1);
  }
  _pPushButton1 = new KovDlgPushButton(this, "PushButton1");
  if (_pPushButton1) _pPushButton1->SetGridConstraints(0, 2, 1, 1, 10);
  SetGridColumnResizable(1, 1);
  SetAPPLYSensitivity(KovDlgDisable);
}
