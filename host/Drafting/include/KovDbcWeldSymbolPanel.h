// The drafting base's declarative weld-symbol panel. CreatePanel makes a window (a
// KovVidFraDialog, one reference for the caller, its applicative widget the panel) for a command,
// its settings kept in a preference repository; Build shows one 2D weld, whose symbol type and
// size the window's editors ("SymbolType", "Size") write through.
#pragma once

#include "KovDbcMemCtl.h"
#include "KovIDftWelding.h"
#include "KovVar.h"

class KovVidFraDialog;

#define KovDbcWeldSymbolPanel_METHODS(X, C) X(C, PLAIN, void, Build, (KovIDftWelding*))
#define KovDbcWeldSymbolPanel_STATICS(X, C) \
  X(C, KovVidFraDialog*, CreatePanel, (KovCommand*, const char*))

class KOVHOST_API KovDbcWeldSymbolPanel : public KovDbcMemCtl {
  KOV_DECLARE_CLASS(KovDbcWeldSymbolPanel)
 public:
  KOV_HOST_METHODS(KovDbcWeldSymbolPanel)
  KOV_HOST_STATICS(KovDbcWeldSymbolPanel)
  KovDbcWeldSymbolPanel();
  ~KovDbcWeldSymbolPanel() override;
  KovIDftWelding* GetWeld() const { return _weld.Get(); }

 private:
  KovVar<KovIDftWelding> _weld;
};

namespace kovhost {
// For scripts and tests: what CreatePanel gives its window as applicative widget ("weld", the
// default; "other", a control that is no weld-symbol panel; "none").
KOVHOST_API void SetWeldPanelWidget(const std::string& kind);
}  // namespace kovhost
