// The picking engine of the curvilinear dimension: beside the quick dimension's picks, two curve
// agents take the pieces of a curve, which a named curve builder judges; the first piece makes a
// curve geometry with its own TTRS in the part, each next one extends it. Without the builder,
// or once the dimension's TTRS was asked before a curve exists, it picks as the quick dimension.
#pragma once

#include <vector>

#include "KovMathPoint2D.h"
#include "KovString.h"
#include "KovTPSQuickDimSelectionEngine.h"

class KovIPyxGeometryServices;
class KovIPyxSetServices;
class KovIPyxTTRSServices;
class KovITPSContextServices;
class KovITPSCurveBuilder;
class KovTPSTTRSAgent;

class KovTPSCurvDimSelectionEngine : public KovTPSQuickDimSelectionEngine {
 public:
  KovTPSCurvDimSelectionEngine(KovCommand* father, const KovString& name, unsigned long style,
                               const char* componentName, const KovMathPoint* point);
  ~KovTPSCurvDimSelectionEngine() override;

  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;
  void* SendCommandSpecificObject(const char* key, KovNotification* notification) override;
  KovPathElementAgent* CreatePathElementAgent(KovString name) override;
  unsigned char FilterSelection(KovDialogAgent* agent, void* data) override;
  KovAnn3D2DSelection* CreateAndStoreSelection(const KovBaseUnknown_var& element,
                                               KovMathPoint2D* point, KovAnnInfo info) override;
  unsigned char IndicationCond(void* data) override;
  void AddSupplementaryAgentsAndTransitions(KovAgentSet* agents, KovDialogState* state) override;
  HRESULT GetDimensionnedElement(const KovBaseUnknown* element, KovBaseUnknown*& out) override;

  // The class of the pick an agent holds: 0 no curve, 1 a curve, 2 one extending the curve.
  int ClassifyPick(KovDialogAgent* agent);
  // The curve agents' filters: the curve agent's, and the second one's that answers it.
  unsigned char CurveFilter(KovDialogAgent* agent, void* data);
  unsigned char SecondCurveFilter(KovDialogAgent* agent, void* data);
  unsigned char CurveAction(void* data);
  HRESULT AddTTRSToCurve(KovITTRS* ttrs);
  HRESULT BuildCurve(KovITTRS* ttrs);

  // For tests.
  bool IsCurveMode() const { return _curveMode != 0; }
  KovBaseUnknown* GetCurve() const { return _curve; }
  KovITTRS* GetCurveTTRS() const { return _curveTTRS; }
  KovTPSTTRSAgent* GetCurveAgent() const { return _curveAgent; }
  KovTPSTTRSAgent* GetSecondCurveAgent() const { return _secondCurveAgent; }
  const std::vector<KovBaseUnknown_var>& GetCurvePaths() const { return _curvePaths; }
  const std::vector<KovBaseUnknown_var>& GetCurveTTRSList() const { return _curveTTRSList; }
  unsigned char GetFilterAnswer() const { return _filterAnswer; }
  int GetCachedClass() const { return _cachedClass; }
  const KovString& GetCurveComponentName() const { return _componentName; }

 private:
  // The flexible-curve element first among a TTRS agent's types, and the behaviour bit 2.
  void AddFlexibleCurveTypes(KovTPSTTRSAgent* agent);
  KovTPSTTRSAgent* CreateCurveAgent(
      unsigned char (KovTPSCurvDimSelectionEngine::*filter)(KovDialogAgent*, void*));
  // The first curve pick starts the dimension as an ordinary pick would.
  void StartDimensionOnCurve(KovITTRS* ttrs);

  KovIPyxGeometryServices* _geometryServices = nullptr;
  KovIPyxTTRSServices* _ttrsServices = nullptr;
  KovITPSContextServices* _contextServices = nullptr;
  KovITPSCurveBuilder* _builder = nullptr;
  KovIPyxSetServices* _setServices = nullptr;
  KovBaseUnknown* _curve = nullptr;
  KovITTRS* _curveTTRS = nullptr;
  std::vector<KovBaseUnknown_var> _curvePaths;
  std::vector<KovBaseUnknown_var> _curveTTRSList;
  KovTPSTTRSAgent* _curveAgent = nullptr;
  KovTPSTTRSAgent* _secondCurveAgent = nullptr;
  unsigned char _filterAnswer = 0;
  KovBaseUnknown* _cachedElement = nullptr;
  int _cachedClass = 0;
  KovMathPoint2D _savedPoint;
  KovAnnInfo _savedInfo = 0;
  KovString _componentName;
  unsigned char _curveMode = 1;
};
