// The drafting base's geometrical tolerance panel: shows one 2D tolerance and offers the datum
// labels and reference frames it is given for its references. Row 1's type, value and three
// datum references are editors ("Type.1", "Value.1", "Reference.1.J"); what the designer types
// goes straight into the tolerance. OK, Cancel and the close box send their notifications from
// the panel's notification manager (the panel itself) to its father; it never closes itself.
#pragma once

#include <string>
#include <vector>

#include "KovDbcReferenceItemData.h"
#include "KovDlgDialog.h"
#include "KovIDftGDT.h"
#include "KovVar.h"

class KovIDftStandard;

#define KovDbcGeometricalTolerancePanelBox_METHODS(X, C)                               \
  X(C, PLAIN, KovCommand*, GetNotificationManager, ())                                 \
  X(C, PLAIN, void, Build, ())                                                         \
  X(C, PLAIN, void, SetGDTObject,                                                      \
    (KovIDftGDT*, const KovDbcReferenceItemVector&, const KovDbcReferenceItemVector&)) \
  X(C, PLAIN, void, UpdatePanel, ())                                                   \
  X(C, PLAIN, void, Open, (bool))                                                      \
  X(C, PLAIN, void, Display, (int, int))                                               \
  X(C, PLAIN, void, SetVisibleFlag, (bool))

class KOVHOST_API KovDbcGeometricalTolerancePanelBox : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovDbcGeometricalTolerancePanelBox)
 public:
  KOV_HOST_METHODS(KovDbcGeometricalTolerancePanelBox)
  KovDbcGeometricalTolerancePanelBox(KovCommand* father, KovIDftStandard* standard, bool flag);
  ~KovDbcGeometricalTolerancePanelBox() override;

  KovIDftGDT* GetGDT() const { return _gdt.Get(); }
  const KovDbcReferenceItemVector& GetLabels() const { return _labels; }
  const KovDbcReferenceItemVector& GetFrames() const { return _frames; }

  // ---- for the host ----------------------------------------------------------------------
  const char* HostKind() const override { return "tolerance-panel"; }
  std::string HostState() override;
  std::vector<std::string> HostDetails() override;
  bool HostOffer(KovCommand* sender, KovNotification* notification) override;

 private:
  KovVar<KovIDftGDT> _gdt;
  KovDbcReferenceItemVector _labels, _frames;
  int _display[2] = {-1, -1};
  bool _built = false;
};
