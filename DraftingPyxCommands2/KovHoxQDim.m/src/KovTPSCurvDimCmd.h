// The curvilinear dimension command "KovTPSCurvDimCmd": a quick 3D dimension measured along a
// curve the designer builds by picking, one after the other, the pieces it runs through; the
// curve-building component is named by the command's argument. Its engine picks the curve; each
// extension of the curve becomes the dimension's new last selection.
#pragma once

#include "KovNotification.h"
#include "KovString.h"
#include "KovTPSQuickDimCmd.h"

class KovTPSAnn3D2DSelection;

class KovTPSCurvDimCmd : public KovTPSQuickDimCmd {
  KOV_DECLARE_CLASS(KovTPSCurvDimCmd)
 public:
  // The name of the curve builder; null: "KovTPSCreateCurveTest".
  explicit KovTPSCurvDimCmd(const KovString* componentName);
  ~KovTPSCurvDimCmd() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  KovQuickDimSelectionEngineExt* CreateSelectionEngine(KovCommand* father, const KovString& name,
                                                       unsigned long style) override;
  void Virtual_ManipAgentStyle(unsigned long long& style) override;
  void Virtual_InitMeasuringMode(KovDrwDimMeasuringMode& mode,
                                 KovDrwDimMeasuringMode& second) override;
  void Virtual_FilterDimensionDefinition(KovRawCollint& types, int& choice) override;
  HRESULT DimensionCreated(KovITPS* annotation) override;
  HRESULT PutSelectedObjectsInHSO() override;
  unsigned char IsUpgradeNeeded() override;
  unsigned char Virtual_CoordDimAutorized() override;
  unsigned char IsPositionPointUsed() override;

  // The engine's record of the extended curve: it replaces the last selection, and the
  // dimension goes on with it.
  HRESULT AcceptCurveSelection(KovTPSAnn3D2DSelection* record);

  const KovString& GetCurveComponentName() const { return _componentName; }

 private:
  KovVar<KovNotification> _selectionNotification;
  KovString _componentName;
};
