// The NOA window: its frames chosen by the NOA's edition mode, the instance-comments check of a
// reference, and the hyperlink dialog, made on first use and read-only where the mode says so.
#include "KovTPSNoaWnd.h"

#include "KovApplicationFrame.h"
#include "KovDlgCheckButton.h"
#include "KovDlgFrame.h"
#include "KovDlgPushButton.h"
#include "KovHoxHyperlinkDlg.h"
#include "KovHoxResources.h"
#include "KovIPyxHyperlinksManager.h"
#include "KovITPSNoaTemplate.h"
#include "KovMsgCatalog.h"
#include "KovTPSCheck.h"
#include "KovTPSNoaDefinitionFrame.h"
#include "KovTPSNoaEditionMode.h"
#include "KovTPSNoaRepresentationFrame.h"

namespace {
constexpr KovDlgStyle kWindowStyle = 0x2440000;
constexpr KovDlgStyle kFrameStyle = 0x80001;
constexpr KovDlgStyle kRepFrameStyle = 1;
constexpr int kAttach = 30;
constexpr int kAllSides =
    KovDlgAttachTop | KovDlgAttachBottom | KovDlgAttachLeft | KovDlgAttachRight;
constexpr char kCatalog[] = "KovTPSNoaWnd";

// Null when the application has no frame; the window is then constructed with a null parent.
KovDialog* MainWindow() {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}
}  // namespace

KovTPSNoaWnd::KovTPSNoaWnd() : KovDlgDialog(MainWindow(), "KovTPSNoaWnd", kWindowStyle) {}

// The NOA and the hyperlink dialog are what the window gives up itself. The dialog goes through
// delayed destruction instead of a direct delete, the same way a failed first opening gets rid of
// it. The frames made in Build are not deleted here.
KovTPSNoaWnd::~KovTPSNoaWnd() {
  if (_noa) _noa->Release();
  _noa = nullptr;
  if (_hyperlinks) _hyperlinks->RequestDelayedDestruction();
  _hyperlinks = nullptr;
}

KOV_WINDOW_RESOURCE_FILE(KovTPSNoaWnd, KovDlgDialog)

void KovTPSNoaWnd::Build(KovBaseUnknown* noa) {
  if (!KOV_CHECK_PTR(noa)) return;
  // The new reference is taken before the old one is dropped, so calling with the NOA already held
  // cannot bring its count to zero in between.
  noa->AddRef();
  if (_noa) _noa->Release();
  _noa = noa;

  // These values are only starting points: GetEditionMode receives their addresses. isReference
  // then chooses the layout, commentsEditable the initial check, and templatesAllowed whether that
  // check may be changed.
  bool isReference = false, commentsEditable = true, templatesAllowed = false;
  _editionMode = KovTPSNoaEditionMode::GetEditionMode(KovBaseUnknown_var(noa), &isReference,
                                                      &commentsEditable, &templatesAllowed);

  _globalFrame = new KovDlgFrame(this, "GlobalFrame", kFrameStyle);
  _defFrame =
      new KovTPSNoaDefinitionFrame(noa, _globalFrame, this, "DefFrame", kFrameStyle,
                                   _editionMode != KovTPSNoaEditionMode::ReferenceWithTemplates);
  // The frame gets the edition mode because it decides from it whether to build its widgets at
  // all. The answer is read back through IsBuilt just below, and users of GetRepresentationFrame
  // must expect null.
  _repFrame = new KovTPSNoaRepresentationFrame(noa, _globalFrame, this, "RepFrame", kRepFrameStyle,
                                               _editionMode);
  // An instance shows no representation at all: the frame hid itself.
  if (!_repFrame->IsBuilt()) _repFrame = nullptr;

  // Both branches must set this pointer, since the activation callback is connected after them
  // without a null test. An instance has the button inside the definition frame; a reference has
  // it in a frame of its own, beside the check for comments on instances.
  KovDlgPushButton* hyperlinks = nullptr;
  if (!isReference) {
    hyperlinks = new KovDlgPushButton(_defFrame, "PushHyperlinks");
    hyperlinks->SetGridConstraints(0, 3, 1, 1, kAttach);
  } else {
    auto* frame = new KovDlgFrame(_globalFrame, "HyperlinksFrame", kFrameStyle);
    frame->SetGridConstraints(2, 0, 1, 1, kAttach);
    _instanceComments = new KovDlgCheckButton(frame, "AllowModifOnInstances");
    _instanceComments->SetGridConstraints(0, 0, 1, 1, kAttach);
    // The state is set before the callback is connected, so showing the NOA's present value does
    // not pass through OnInstanceCommentsModified and write it back. Where templates are not
    // allowed the check is greyed and gets no callback, yet still shows the value.
    _instanceComments->SetState(commentsEditable ? KovDlgCheck : KovDlgUncheck);
    if (!templatesAllowed)
      _instanceComments->SetSensitivity(KovDlgDisable);
    else
      AddAnalyseNotificationCB(_instanceComments,
                               _instanceComments->GetChkBModifyNotification()->IsA(),
                               &KovTPSNoaWnd::OnInstanceCommentsModified);
    hyperlinks = new KovDlgPushButton(frame, "PushHyperlinks");
    hyperlinks->SetGridConstraints(0, 1, 1, 1, kAttach);
    frame->SetAttachment(kAllSides, nullptr);
  }
  AddAnalyseNotificationCB(hyperlinks, hyperlinks->GetPushBActivateNotification()->IsA(),
                           &KovTPSNoaWnd::OnPushHyperlinks);

  _globalFrame->SetAttachment(kAllSides, nullptr);
  _defFrame->SetAttachment(kAllSides, nullptr);
  if (_repFrame) _repFrame->SetAttachment(kAllSides, nullptr);

  // Without its catalog the window keeps the title it has. The title follows the edition mode
  // rather than isReference, so any mode other than the two reference modes, -1 included, gets the
  // instance title.
  if (KovMsgCatalog::LoadMsgCatalog(kCatalog)) {
    const bool reference = _editionMode == KovTPSNoaEditionMode::ReferenceWithTemplates ||
                           _editionMode == KovTPSNoaEditionMode::ReferenceWithoutTemplates;
    SetTitle(KovMsgCatalog::BuildMessage(kCatalog,
                                         reference ? "NoaFrameReference" : "NoaFrameInstance"));
  }
}

// The check is written to the NOA as 1 or 0 as soon as it changes, with no wait for an OK. A NOA
// without the template interface fails the check and stays as it was.
void KovTPSNoaWnd::OnInstanceCommentsModified(KovCommand*, KovNotification*, void*) {
  KovVar<KovITPSNoaTemplate> noaTemplate(_noa);
  if (!KOV_CHECK_PTR(_instanceComments) || !KOV_CHECK_PTR(noaTemplate.Get())) return;
  noaTemplate->SetInstCommentsEditable(_instanceComments->GetState() == KovDlgCheck ? 1 : 0);
}

// The dialog is created on the first push and kept in _hyperlinks; later pushes skip the whole
// block and just show it again. The edition limit and the three callbacks are therefore set once
// per dialog.
void KovTPSNoaWnd::OnPushHyperlinks(KovCommand*, KovNotification*, void*) {
  if (!_hyperlinks) {
    KovIPyxHyperlinksManager_var manager(_noa);
    if (!KOV_CHECK_PTR(manager.Get())) return;
    _hyperlinks = new KovHoxHyperlinkDlg(this, "URLLinks");
    _hyperlinks->Build();
    // A dialog that cannot take the NOA's links is discarded and the pointer cleared, so the next
    // push starts again from the beginning instead of showing an empty dialog.
    if (_hyperlinks->SetAnnot(manager) != 0) {
      _hyperlinks->RequestDelayedDestruction();
      _hyperlinks = nullptr;
      return;
    }
    // An unknown mode (-1) is no licence to edit: it opens read-only as modes 1 and 3 do.
    if (KovTPSNoaEditionMode::ForbidsCommentEdition(_editionMode) ||
        _editionMode == KovTPSNoaEditionMode::Error)
      _hyperlinks->LimitEditability();
    AddAnalyseNotificationCB(_hyperlinks, _hyperlinks->GetDiaOKNotification()->IsA(),
                             &KovTPSNoaWnd::OnHyperlinksOK);
    AddAnalyseNotificationCB(_hyperlinks, _hyperlinks->GetDiaCANCELNotification()->IsA(),
                             &KovTPSNoaWnd::OnHyperlinksHide);
    AddAnalyseNotificationCB(_hyperlinks, _hyperlinks->GetWindCloseNotification()->IsA(),
                             &KovTPSNoaWnd::OnHyperlinksHide);
  }
  _hyperlinks->SetVisibility(KovDlgShow);
}

// OK stores the links where the mode permits it, then hides the dialog. The object stays alive, as
// OnPushHyperlinks shows the same one next time.
void KovTPSNoaWnd::OnHyperlinksOK(KovCommand*, KovNotification*, void*) {
  if (!_hyperlinks) return;
  // A read-only dialog writes nothing back, not even what it was given.
  if (!KovTPSNoaEditionMode::ForbidsCommentEdition(_editionMode) &&
      _editionMode != KovTPSNoaEditionMode::Error)
    _hyperlinks->Store();
  _hyperlinks->SetVisibility(KovDlgHide);
}

// Shared by Cancel and the window's close box: neither calls Store, so nothing reaches the NOA
// from here.
void KovTPSNoaWnd::OnHyperlinksHide(KovCommand*, KovNotification*, void*) {
  if (_hyperlinks) _hyperlinks->SetVisibility(KovDlgHide);
}
