// The drafting base's roughness dialog: editors for the values of one 2D roughness symbol. What
// the designer types goes straight into the symbol and is announced on the dialog's callback
// manager (KovDrwTextInputNotification); OK, Cancel and the window's close box send their
// notifications. Open shows it (1: on an existing symbol, 0: on a new one), Close hides it; it
// never closes itself.
#pragma once

#include <string>
#include <vector>

#include "KovDrwMemDialog.h"
#include "KovIDrwProperties.h"
#include "KovVar.h"

class KovFrmWindow;
class KovIDftStandard;

// The number of values a roughness symbol shows, each in an editor "Value.N".
inline constexpr int KovDftRoughValueCount = 3;

#define KovDftRoughDialog_METHODS(X, C) \
  X(C, PLAIN, void, Build, ())          \
  X(C, PLAIN, void, Open, (int))        \
  X(C, PLAIN, void, Close, ())          \
  X(C, PLAIN, void, SetRoughness, (KovIDftRough*))

class KOVHOST_API KovDftRoughDialog : public KovDrwMemDialog {
  KOV_DECLARE_CLASS(KovDftRoughDialog)
 public:
  KOV_HOST_METHODS(KovDftRoughDialog)
  KovDftRoughDialog(KovFrmWindow* window, KovDlgStyle style, KovIDftStandard* standard,
                    const KovString& name);
  ~KovDftRoughDialog() override;

  KovIDftRough* GetRoughness() const { return _roughness.Get(); }
  int GetOpenMode() const { return _openMode; }
  bool IsBuilt() const { return _built; }

  // ---- for the host ----------------------------------------------------------------------
  const char* HostKind() const override { return "roughness-dialog"; }
  std::string HostState() override;
  // An editor's typing: its value goes into the symbol, then the input is announced.
  bool HostOffer(KovCommand* sender, KovNotification* notification) override;

 private:
  KovVar<KovIDftRough> _roughness;
  KovVar<KovIDftStandard> _standard;
  int _openMode = -1;
  bool _built = false;
};
