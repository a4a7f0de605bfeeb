// The NOA window's definition frame: the type editor, written into the NOA at each input.
#include "KovTPSNoaDefinitionFrame.h"

#include "KovDlgEditor.h"
#include "KovDlgLabel.h"
#include "KovHoxNoaAccess.h"
#include "KovHoxResources.h"
#include "KovITPSVisuUpdate.h"
#include "KovTPSCheck.h"
#include "KovTPSNoaWnd.h"

namespace {
constexpr int kTypeWidth = 34;
}  // namespace

// The label and editor are made before the NOA is tested, so a null NOA still gives a complete but
// empty frame, with no handler attached to the editor.
KovTPSNoaDefinitionFrame::KovTPSNoaDefinitionFrame(KovBaseUnknown* noa, KovDialog* parent,
                                                   KovTPSNoaWnd* window, const KovString& name,
                                                   KovDlgStyle style, bool readOnly)
    : KovDlgFrame(parent, name, style), _window(window) {
  SetGridConstraints(0, 0, 1, 1, 14);
  auto* label = new KovDlgLabel(this, "DefFrameNoaLabel");
  label->SetGridConstraints(0, 0, 1, 1, 10);
  _typeEditor = new KovDlgEditor(this, "DefFrameNoaEdt");
  _typeEditor->SetVisibleTextWidth(kTypeWidth);
  _typeEditor->SetGridConstraints(0, 1, 2, 1, 14);
  if (!noa) return;
  // This reference is held as long as the frame lives, and the destructor gives it back.
  noa->AddRef();
  _noa = noa;
  KovVar<KovITPSNoa> typed(noa);
  _typeEditor->SetText(kovlib::NoaType(typed.Get()));
  // The handler is attached only after the stored type has been put in the editor, so that first
  // fill is not written back. A read-only frame gets no handler at all.
  if (readOnly)
    _typeEditor->SetSensitivity(KovDlgDisable);
  else
    AddAnalyseNotificationCB(_typeEditor, _typeEditor->GetEditModifyNotification()->IsA(),
                             &KovTPSNoaDefinitionFrame::OnTypeInput);
}

KovTPSNoaDefinitionFrame::~KovTPSNoaDefinitionFrame() {
  if (_noa) _noa->Release();
  _noa = nullptr;
}

KOV_WINDOW_RESOURCE_FILE(KovTPSNoaDefinitionFrame, KovDlgFrame)

void KovTPSNoaDefinitionFrame::OnTypeInput(KovCommand*, KovNotification*, void*) {
  KovVar<KovITPSNoa> noa(_noa);
  if (!KOV_CHECK_PTR(noa.Get()) || !KOV_CHECK_PTR(_typeEditor)) return;
  const KovUnicodeString type = _typeEditor->GetText();
  // The conversion allocates a new buffer, which this method must free with delete[] once the NOA
  // has been given the type.
  wchar_t* wide = type.ConvertToWCharCopy();
  noa->SetType(wide);
  delete[] wide;
  // The display interface is optional: without it the type is still stored and only the redraw is
  // skipped.
  KovVar<KovITPSVisuUpdate> visu(_noa);
  if (visu) visu->RefreshVisu(0);
}
