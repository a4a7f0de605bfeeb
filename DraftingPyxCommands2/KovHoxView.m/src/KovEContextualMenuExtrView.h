// The contextual menu of extraction views: the view's display, the selection of its annotations,
// the inversion of its normal and capture management. Each time the menu opens the entries are
// made available as the view stands; in the host's browser-header mode the host fills the menu.
#pragma once

#include "KovExtIContextualMenu.h"

class KovIPyxContextualMenuServices;

class KovEContextualMenuExtrView : public KovExtIContextualMenu {
  KOV_DECLARE_CLASS(KovEContextualMenuExtrView)
 public:
  KovEContextualMenuExtrView();
  ~KovEContextualMenuExtrView() override;

  // Hands the menu container to the host: 0, or a failure status (E_FAIL when the entry
  // "TPSInvertNormal" has no header).
  long GetContextualMenu(KovCmdContainer*& menu) override;

 private:
  KovIPyxContextualMenuServices* _menuServices = nullptr;
};
