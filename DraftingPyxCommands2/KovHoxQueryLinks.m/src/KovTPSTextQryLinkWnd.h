// The window of the text-link query for 3D annotations: the host's link window, whose chosen link
// is highlighted in the 3D model, as the toleranced surface it lies under when it is an element
// of one.
#pragma once

#include "KovDrwTextQryLinkDlg.h"

class KovITPSContextServices;

class KovTPSTextQryLinkWnd : public KovDrwTextQryLinkDlg {
  KOV_DECLARE_CLASS(KovTPSTextQryLinkWnd)
 public:
  explicit KovTPSTextQryLinkWnd(KovDialog* parent);
  ~KovTPSTextQryLinkWnd() override;
  KovTPSTextQryLinkWnd(const KovTPSTextQryLinkWnd&) = delete;
  KovTPSTextQryLinkWnd& operator=(const KovTPSTextQryLinkWnd&) = delete;

  KovString GetResourceFilename(int level) override;
  void HighlightLinkedElement(KovFrmEditor* context, KovPathElement* path) override;

 private:
  KovITPSContextServices* _contextServices = nullptr;
};
