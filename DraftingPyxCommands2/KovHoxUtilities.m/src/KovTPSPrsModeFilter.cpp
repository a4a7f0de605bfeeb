// The presentation-mode filter: switches a clicked representation from visualisation mode to a
// design mode, shows the no-selection cursor over one, and never accepts.
#include "KovTPSPrsModeFilter.h"

#include "KovApplicationFrame.h"
#include "KovPathElementAgent.h"
#include "KovSettingRepository.h"
#include "PLMIRepresentationLoadMode.h"

KOV_IMPLEMENT_CLASS(KovTPSPrsModeFilter, KovAcquisitionFilter)

namespace {

// An arrow pointer with a small drum at its lower right: '*' outline, '.' fill.
const char* const kNoSelectionPicture[21] = {
    "*                         ", "**                        ", "*.*                       ",
    "*..*                      ", "*...*                     ", "*....*                    ",
    "*.....*                   ", "*......*                  ", "*.......*                 ",
    "*........*                ", "*.....*****               ", "*..*..*                   ",
    "*.* *..*                  ", "**  *..*     *********    ", "*    *..*   *.........*   ",
    "     *..*   ***********   ", "      **    *.........*   ", "            *.........*   ",
    "            *.........*   ", "             *********    ", "                          ",
};

constexpr int kVisualisationMode = 1;

}  // namespace

KovTPSPrsModeFilter::KovTPSPrsModeFilter(int switchArgument) : _switchArgument(switchArgument) {
  _cursor = KovDialog::DefineCursor(26, 21, 1, 1, kNoSelectionPicture);
  // Read once; a missing repository or setting leaves 0.
  if (KovSettingRepository* repository =
          KovSettingRepository::GetRepository("Assembly", 0, 1, nullptr))
    repository->ReadSetting("autoSwitchMode", &_autoSwitch, 1);
}

KovTPSPrsModeFilter::~KovTPSPrsModeFilter() {
  if (_cursor) KovDialog::FreeCursor(_cursor);
}

void KovTPSPrsModeFilter::ProductToRefuse(KovBaseUnknown_var product) {
  _productToRefuse = product;
}

unsigned char KovTPSPrsModeFilter::GetStatus() {
  // The host switches representations by itself.
  if (_autoSwitch == 1) return 0;
  auto* agent = dynamic_cast<KovPathElementAgent*>(GetCommand());
  if (!agent) return 0;
  KovPathElement* path = agent->GetValue();
  if (!path) {
    agent->ResetNoSelectionCursor();
    return 0;
  }
  // From the leaf up, the first element that has a load mode.
  PLMIRepresentationLoadMode_var loadMode;
  for (int i = path->GetSize() - 1; i >= 0 && !loadMode; --i)
    loadMode = KovBaseUnknown_var((*path)[i]);
  int mode = 0;
  if (!loadMode || FAILED(loadMode->GetLoadMode(mode)) || mode != kVisualisationMode) {
    agent->ResetNoSelectionCursor();
    return 0;
  }
  KovNotification* notification = agent->GetCurrentNotification();
  if (notification && notification->IsAKindOf("KovActivate")) {
    if (KovApplicationFrame* frame = KovApplicationFrame::GetFrame()) frame->SetBusyCursor();
    loadMode->SetLoadMode(_switchArgument == 0 ? 2 : 3);
    agent->ResetNoSelectionCursor();
  } else {
    agent->SetNoSelectionCursor(_cursor);
  }
  return 0;
}
