// The window in which the designer names a new capture and may store the current 3D viewpoint in
// it. It intercepts its own OK: a name the model would correct is refused without a word, and the
// father command sees OK only once the name is accepted and set.
#pragma once

#include "KovDlgDialog.h"
#include "KovMathPlane.h"
#include "KovUnicodeString.h"

class KovIPyxCapture;
class KovDlgEditor;
class KovDlgCheckButton;
class KovDlgFrame;

class KovTPSCaptureWnd : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovTPSCaptureWnd)
 public:
  explicit KovTPSCaptureWnd(KovDialog* parent);
  ~KovTPSCaptureWnd() override;

  KovString GetResourceFilename(int level) override;

  // Keeps the capture (one reference) and builds the widgets; nothing for a null capture.
  void Build(KovIPyxCapture* capture);
  // The text of "AliasEdt"; E_FAIL when the editor does not exist.
  HRESULT GetName(KovUnicodeString& name);

  void OnVisu3DChange(KovCommand* sender, KovNotification* notification, KovCommandClientData data);
  void OnOK(KovCommand* sender, KovNotification* notification, KovCommandClientData data);

  // The plane the viewpoint's two directions D1 and D2 give: D1, then D2 x D1 made unit (any unit
  // vector perpendicular to D1 when the two are parallel), at the origin.
  static KovMathPlane ViewpointPlane(const KovMathVector& d1, const KovMathVector& d2);

 protected:
  KovIPyxCapture* _capture = nullptr;
  KovDlgEditor* _nameEditor = nullptr;
  KovDlgCheckButton* _visu3DButton = nullptr;
  KovDlgFrame* _mainFrame = nullptr;
};
