// The presentation-mode filter of the product-selection agents ("DModeAgent"): over a
// representation loaded in visualisation mode it shows a no-selection cursor; a click on one
// switches it to a design mode so that its geometry becomes pickable. It never accepts the pick.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "KovDialog.h"
#include "KovDialogAgent.h"
#include "KovVar.h"

class KovIProduct;

class ExportedByDraftingPyxCommands2 KovTPSPrsModeFilter : public KovAcquisitionFilter {
  KOV_DECLARE_CLASS(KovTPSPrsModeFilter)
 public:
  // 0 switches to load mode 2, any other value to load mode 3.
  explicit KovTPSPrsModeFilter(int switchArgument = 0);
  ~KovTPSPrsModeFilter() override;
  KovTPSPrsModeFilter(const KovTPSPrsModeFilter&) = delete;
  KovTPSPrsModeFilter& operator=(const KovTPSPrsModeFilter&) = delete;

  unsigned char GetStatus() override;
  // Kept; the filter's decisions do not depend on it.
  void ProductToRefuse(KovBaseUnknown_var product);

 private:
  KovBaseUnknown_var _productToRefuse;
  KovDialog::Cursor _cursor = nullptr;
  int _autoSwitch = 0;
  int _switchArgument;
};
