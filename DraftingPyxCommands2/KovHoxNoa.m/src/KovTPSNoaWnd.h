// The NOA window, panel of the NOA commands: the NOA's type in a definition frame, its
// representation (text, or a ditto of a 2D detail) in a representation frame, and its hyperlinks
// and comments through the hyperlink dialog. What may be changed follows the NOA's edition mode;
// every change is written into the NOA at once, and the command keeps or undoes it at its end.
#pragma once

#include "KovDlgDialog.h"

class KovDlgCheckButton;
class KovDlgFrame;
class KovDlgPushButton;
class KovHoxHyperlinkDlg;
class KovTPSNoaDefinitionFrame;
class KovTPSNoaRepresentationFrame;

class KovTPSNoaWnd : public KovDlgDialog {
 public:
  KovTPSNoaWnd();
  ~KovTPSNoaWnd() override;
  KovTPSNoaWnd(const KovTPSNoaWnd&) = delete;
  KovTPSNoaWnd& operator=(const KovTPSNoaWnd&) = delete;
  KovString GetResourceFilename(int level) override;

  // Builds the frames for the NOA (a null NOA is a failed check and builds nothing).
  void Build(KovBaseUnknown* noa);

  int GetEditionMode() const { return _editionMode; }
  // The representation frame, null for an instance (which shows none) or before Build.
  KovTPSNoaRepresentationFrame* GetRepresentationFrame() const { return _repFrame; }

 private:
  void OnInstanceCommentsModified(KovCommand*, KovNotification*, void*);
  void OnPushHyperlinks(KovCommand*, KovNotification*, void*);
  void OnHyperlinksOK(KovCommand*, KovNotification*, void*);
  void OnHyperlinksHide(KovCommand*, KovNotification*, void*);

  KovDlgFrame* _globalFrame = nullptr;
  KovTPSNoaRepresentationFrame* _repFrame = nullptr;
  KovBaseUnknown* _noa = nullptr;
  int _editionMode = -1;
  KovDlgCheckButton* _instanceComments = nullptr;
  KovHoxHyperlinkDlg* _hyperlinks = nullptr;
  KovTPSNoaDefinitionFrame* _defFrame = nullptr;
};
