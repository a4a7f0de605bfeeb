// The picking engine of the 3D quick dimension commands: picks select toleranced surfaces (TTRS),
// kept with their undo and redo; the TTRS of the current dimension is built from its first and
// last picks; a picked 3D point gives the dimension its depth below or above the working view.
#pragma once

#include <vector>

#include "DraftingPyxCommands2Export.h"
#include "KovMathPoint.h"
#include "KovMathTransformation.h"
#include "KovQuickDimCmdExtNew.h"

class KovITPSDimensionSemantics;
class KovITTRS;
class KovTPSPrsModeFilter;

class ExportedByDraftingPyxCommands2 KovTPSQuickDimSelectionEngine
    : public KovQuickDimSelectionEngineExt {
 public:
  // The point may be left out and then arrives as null, so it has to be tested before it is read.
  KovTPSQuickDimSelectionEngine(KovCommand* father, const KovString& name, unsigned long style,
                                const KovMathPoint* point = nullptr);
  ~KovTPSQuickDimSelectionEngine() override;

  // Only stores the index. The caller answers for its range, and a TTRS already built stays as it
  // is until it is built again.
  void SetDimensionFirstSelIndex(int index) { _firstSelectionIndex = index; }
  // Gives the indication agent the value (0, 0) and valuates it.
  void EndDimensionCmd();

  void* SendCommandSpecificObject(const char* key, KovNotification* notification) override;
  void BuildGraph() override;
  unsigned char BeforeUndoCleanSelection(void* data) override;
  unsigned char BeforeRedoRestoreSelection(void* data) override;
  void RestoreHighlightForSelectedElement() override;
  KovDialogAgent* CreateIntersectionAgent(const KovString& name) override;
  KovPathElementAgent* CreatePathElementAgent(KovString name) override;
  unsigned char FilterSelection(KovDialogAgent* agent, void* data) override;
  KovIView_var FindViewAndElementPath(KovSO* selection, KovPathElement** path) override;
  KovBaseUnknown_var CreateIntersection() override;
  KovAnn3D2DSelection* CreateAndStoreSelection(const KovBaseUnknown_var& element,
                                               KovMathPoint2D* point, KovAnnInfo info) override;
  KovString GetRepositoryName() override;
  void AddSupplementaryAgentsAndTransitions(KovAgentSet* agents, KovDialogState* state) override;
  unsigned char Condition_WarningDlgBox(void* data) override;
  unsigned char Action_CreateObjects(void* data) override;
  HRESULT ReadDimCircle(int& value) override;
  void SetSelectedPoint(const KovMathPoint& point) override;
  HRESULT AnnotationOffset(double& z, unsigned char& computed) override;
  HRESULT GetDimensionnedElement(const KovBaseUnknown* element, KovBaseUnknown*& out) override;
  int GetMinimumWorkingMode() override;

  // For tests.
  const std::vector<KovBaseUnknown_var>& GetSelectedElements() const { return _selectedElements; }
  // This is the live list, not a copy: a later undo or redo may change it and invalidate iterators
  // into it.
  const std::vector<KovBaseUnknown_var>& GetUndoneSelections() const { return _undone; }
  double GetPlaneOffset() const { return _planeOffset; }
  bool IsPointSet() const { return _pointSet != 0; }

 protected:
  // Takes what CreateAndStoreSelection takes plus an index, but is not virtual: a derived engine
  // changes selections by overriding that one.
  KovAnn3D2DSelection* CreateSelection(const KovBaseUnknown_var& element, KovMathPoint2D* point,
                                       KovAnnInfo info, int index);
  HRESULT CreateTTRS(const std::vector<KovBaseUnknown_var>& list, KovITTRS** ttrs);
  // Takes no list, unlike CreateTTRS: its input is the engine's own state, so the picks and the
  // first index must be in place before the call.
  KovITTRS* CreateTTRSFromTTRSs();
  HRESULT GetPlaneOfWorkingView(KovIView* view, KovMathPlane& plane);

 private:
  std::vector<KovBaseUnknown_var> _selectedElements;
  KovITPSDimensionSemantics* _semantics = nullptr;
  int _recordOption = 0;
  KovMathPoint _selectedPoint;
  // Needed beside the point because no coordinates mean "none": a pick at (0, 0, 0) is a real
  // point.
  unsigned char _pointSet = 0;
  // Plain pointers, here and below: assigning one neither takes nor drops a reference, so any
  // reference held must be balanced by hand.
  KovITTRS* _lastSelectedTTRS = nullptr;
  KovITTRS* _dimensionTTRS = nullptr;
  std::vector<KovBaseUnknown_var> _undone;
  int _firstSelectionIndex = 1;
  // 0.0 is both the start value and the depth of a pick lying in the plane, so the number alone
  // does not tell whether a depth was computed.
  double _planeOffset = 0.0;
  KovPathElementAgent* _productAgent = nullptr;
  // It refuses even the click that switches a representation to design mode, so the geometry takes
  // a further pick.
  KovTPSPrsModeFilter* _productFilter = nullptr;
  KovMathTransformation* _transformation = nullptr;
};
