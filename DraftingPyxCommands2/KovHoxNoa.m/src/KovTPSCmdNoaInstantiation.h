// The NOA instantiation: a pick as for every creation, then an instance of the stored reference
// whose 2D representation duplicates the reference's, placed at the anchor when the reference is
// attached to the geometry and at the position otherwise, shown in the NOA window.
#pragma once

#include "KovMathPoint2D.h"
#include "KovOmbLifeCycleRootsBag.h"
#include "KovTPSCmdNoaPlacementBase.h"

class KovDialogAgent;
class KovITPSNoaTemplate;
class KovTPSNoaWnd;

class KovTPSCmdNoaInstantiation : public KovTPSCmdNoaPlacementBase {
  KOV_DECLARE_CLASS(KovTPSCmdNoaInstantiation)
 public:
  // From the class dictionary: without a reference it ends at once, making nothing.
  KovTPSCmdNoaInstantiation();
  explicit KovTPSCmdNoaInstantiation(KovBaseUnknown* reference);
  ~KovTPSCmdNoaInstantiation() override;

  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  KovITPS* CreateTPS(KovITPSFactory* factory) override;
  KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D& anchor,
                                    KovMathPoint2D& position) override;
  HRESULT CreatePanel() override;
  HRESULT DeletePanel() override;
  HRESULT OverloadToolbar() override;

  KovTPSNoaWnd* GetWindow() const { return _window; }

 private:
  void OnWindowClosed(KovCommand*, KovNotification* notification, void*);
  HRESULT PlaceInstance();

  KovDialogAgent* _panelAgent = nullptr;
  KovITPSNoaTemplate* _reference = nullptr;
  KovBaseUnknown* _reference2D = nullptr;
  KovBaseUnknown* _duplicate2D = nullptr;
  KovTPSNoaWnd* _window = nullptr;
  KovMathPoint2D* _position = nullptr;
  KovMathPoint2D* _anchor = nullptr;
  KovOmbLifeCycleRootsBag _rootsBag;
};
