// The drafting base's datum target dialog, opened under an application window with the drafting
// standard of the annotation: built in mode 4 (a new target) or 5 (a modification), its editor
// bound by SetText to the datum target's text.
#pragma once

#include "KovBoundTextWindow.h"
#include "KovIDftStandard.h"

class KovFrmWindow;
class KovISpecObject;

#define KovDrwDatumTargetDlg_METHODS(X, C) \
  X(C, PLAIN, void, Build, (int))          \
  X(C, PLAIN, void, SetText, (KovISpecObject*))

class KOVHOST_API KovDrwDatumTargetDlg : public kovhost::BoundTextWindow {
  KOV_DECLARE_CLASS(KovDrwDatumTargetDlg)
 public:
  KOV_HOST_METHODS(KovDrwDatumTargetDlg)
  KovDrwDatumTargetDlg(KovFrmWindow* window, KovIDftStandard* standard, const KovString& name);
  ~KovDrwDatumTargetDlg() override;

  KovIDftStandard* GetStandard() const { return _standard.Get(); }
  const char* HostKind() const override { return "datum-target-dialog"; }

 protected:
  bool ReadBound(KovBaseUnknown* object, KovUnicodeString& text) override;
  bool WriteBound(KovBaseUnknown* object, const KovUnicodeString& text) override;

 private:
  KovVar<KovIDftStandard> _standard;
};
