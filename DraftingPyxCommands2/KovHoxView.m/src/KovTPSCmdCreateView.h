// The command creating one annotation view of a given type: a front view, section view or
// section cut on a picked plane-like element (planar face, sketch line, axis system, plane), or an
// axonometric view on the current viewpoint. It builds on the annotation command base for its
// services, its product-selection agent and its end of command, with a graph of its own.
#pragma once

#include "KovIPyxSet.h"
#include "KovMathPlane.h"
#include "KovTPSCmdCreationBase.h"

class KovITPSView;
class KovITTRSList;
class KovTPSViewpointAgent;

class KovTPSCmdCreateView : public KovTPSCmdCreationBase {
  KOV_DECLARE_CLASS(KovTPSCmdCreateView)
 public:
  // "FrontView", "SectionView", "SectionCut" or "AxonometricView"; null or another text: front.
  explicit KovTPSCmdCreateView(const KovString* argument);
  ~KovTPSCmdCreateView() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  void GetFeatureToUpdate(IUnknown** feature) override;
  void GetSetOfFeatureToUpdate(KovIPyxSet** set) override;

  virtual unsigned char FilterGeometry(KovDialogAgent* agent, void* data);
  unsigned char CreateViewFromGeometry(void* data);
  unsigned char CreateViewFromViewpoint(void* data);

  int GetViewType() const { return _viewType; }

 protected:
  // For heirs with a graph and a resource name of their own: a view of the stored type.
  explicit KovTPSCmdCreateView(int storedType);
  // The agent of plane-like elements, a client of the current selection, made once.
  bool CreateGeometryAgent();
  virtual HRESULT BuildTTRSList();
  // The plane of the picked TTRS; false when the pick gives none (the plane is then untouched).
  bool PlaneFromPick(KovMathPlane& plane, bool& fromGeometry);
  HRESULT CreateView(const KovMathPlane& plane, unsigned char created);

  int _viewType;
  KovIPyxSet_var _set;
  KovITPSView* _createdView = nullptr;
  KovITTRSList* _ttrsList = nullptr;
  KovTPSTTRSAgent* _geometryAgent = nullptr;
  KovTPSViewpointAgent* _viewpointAgent = nullptr;
};
