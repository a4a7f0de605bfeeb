// The quick 3D dimension command "KovTPSQuickDimCmd": picks of toleranced surfaces make 3D
// dimensions in the working annotation plane, each measured, offset from the plane at the depth
// of its pick and manipulated by the dimension agent while it is placed; the next pick goes on
// with the next dimension. At the end of the run the dimensions it made are undone, kept, or
// replaced by their semantic counterparts, as the settings say.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "KovMathVector.h"
#include "KovQuickDimCmdExtNew.h"

class KovIPyxSetServices;
class KovITPSDimensionSemantics;
class KovITPS;
class KovITPSExpertValuateFromAnnot;

// The tolerancing kind of a dimension: 1 linear, 2 angular.
typedef int KovTPSDimensionType;

class ExportedByDraftingPyxCommands2 KovTPSQuickDimCmd : public KovQuickDimCmdExtNew {
  KOV_DECLARE_CLASS(KovTPSQuickDimCmd)
 public:
  KovTPSQuickDimCmd(KovDrwDimMode* mode, KovCommandMode commandMode, unsigned char readSettings);
  ~KovTPSQuickDimCmd() override;

  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;
  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;
  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  KovQuickDimSelectionEngineExt* CreateSelectionEngine(KovCommand* father, const KovString& name,
                                                       unsigned long style) override;
  KovDialogAgent* Create3PtsAmbiguityAgent() override;
  void FillBodyList() override;
  KovIDrwDimDimension_var DimensionFactory(double* location, KovDrwDimType type) override;
  KovDimAgentExt* ManipAgent_Create(KovIDrwDimDimension_var dimension,
                                    unsigned long long style) override;
  KovDimAgentExt* ManipAgentSystem_Create(KovIDrwDimSystem_var system) override;
  void RebuildDimension(KovIDrwDimDimension_var dimension) override;
  void DestroyDimension(KovIDrwDimDimension_var dimension) override;
  int SelectionProcessed() override;
  void PutElemIntoCSO(KovBaseUnknown* element) override;
  KovString GetPreferenceName() override;
  KovString GetRepositoryName() override;
  HRESULT ReadAlignAutoFunnel(int& value) override;
  HRESULT ReadAlignCumulValues(int& value) override;
  HRESULT ReadAlignStackValues(int& value) override;
  HRESULT ReadDimLinePosAssoc(int& value) override;
  HRESULT ReadDimLinePosDist(double& value) override;
  HRESULT ReadLineUpEnds(int& value) override;
  HRESULT ReadSketcherMode(int& value) override;
  HRESULT AlignOldStackedDimension(KovDrwDimMode mode,
                                   const std::vector<KovIDrwDimDimension_var>& list) override;
  HRESULT AlignOldCumulatedDimension(KovDrwDimMode mode,
                                     const std::vector<KovIDrwDimDimension_var>& list) override;
  void Virtual_ManipAgentStyle(unsigned long long& style) override;
  void Virtual_SelEngineStyle(unsigned long& style) override;
  void Virtual_InitMeasuringMode(KovDrwDimMeasuringMode& mode,
                                 KovDrwDimMeasuringMode& second) override;
  void Virtual_FilterDimensionDefinition(KovRawCollint& types, int& choice) override;
  double GetViewRatio() override;
  int GetSettingsLocation() override;
  unsigned char Action_ApplyMove(void* data) override;

  virtual HRESULT DimensionCreated(KovITPS* annotation);
  virtual unsigned char IsUpgradeNeeded();
  virtual KovTPSDimensionType GetDimensionType();
  virtual int GetLinearDimensionSubType();
  virtual HRESULT CheckAnnotationPlane();
  virtual HRESULT PutSelectedObjectsInHSO();
  virtual unsigned char IsInCreation();
  virtual unsigned char IsPositionPointUsed();
  virtual unsigned char Virtual_CoordDimAutorized();
  virtual unsigned char Condition_WarningDlgBox(void* data);
  virtual unsigned char WorkWithTrueSystem();
  virtual unsigned char IsCreatingSemanticDimension();
  virtual unsigned char IsCmdCanceled();

  HRESULT CheckAndShowWarningMessage(KovITPS* annotation);
  HRESULT GetNormalTPSView(KovITPS* annotation, KovMathVector& normal);
  HRESULT PutTTRSFaceInHSO(KovITPS* annotation);
  // A named boolean widened into the int (unchanged when it cannot be read), a named double.
  HRESULT ReadSetting(const char* name, int& value);
  HRESULT ReadSetting(const char* name, double& value);

  // The end of a run: the upgrade of its dimensions to semantic ones.
  HRESULT AddGeneralTol(KovITPS* annotation, unsigned char* indexType2, unsigned char* index);
  HRESULT OrientedUpgrade(KovITPSExpertValuateFromAnnot* expert, KovITPS* annotation,
                          unsigned char* valid);
  HRESULT SemanticUpgrade(KovITPS* upgraded, KovITPS* replaced);
  HRESULT AnalyzeSemanticUpgrade(KovITPSExpertValuateFromAnnot* expert, KovITPS* annotation,
                                 unsigned char* valid, unsigned char* upgradable);
  HRESULT ComputeTPSStatus(KovITPS* annotation, int* status);
  HRESULT ApplyToolbarStatusToDimension(IUnknown* object);
  HRESULT GetStdInfoFromTPS(KovITPS* annotation, unsigned char* asme);
  HRESULT SendUpgradeErrorMsg(unsigned char* asme);
  HRESULT UpdatePart();

  // For tests.
  KovDrwDimType GetDraftingDimensionType() const { return _draftingType; }
  KovDrwDimMeasuringMode GetMeasuringMode() const { return _measuringMode; }
  KovDrwDimMeasuringMode GetSecondMeasuringMode() const { return _secondMeasuringMode; }
  KovITPS* GetLastCreatedAnnotation() const { return _lastCreated; }

 protected:
  // A command of the family under its own name (the commands derived from this one).
  KovTPSQuickDimCmd(const KovString& name, KovDrwDimMode* mode, KovCommandMode commandMode,
                    unsigned char readSettings);

 private:
  // Steps of the end of a run not cancelled: the upgrade (or registration) of the listed
  // dimensions; answers whether the run may stand.
  bool UpgradeDimensions(std::vector<KovBaseUnknown_var>& dimensions);
  void FinishDimensions(const std::vector<KovBaseUnknown_var>& dimensions, bool standing);

  KovIPyxSetServices* _setServices = nullptr;
  KovITPSDimensionSemantics* _semantics = nullptr;
  unsigned char _upgradeNeeded = 0;
  KovDrwDimType _draftingType = 0;
  KovITPS* _lastCreated = nullptr;
  double _viewRatio = 1.0;
};
