// The add-leader command: one more leader on an existing annotation, its end tied to what it
// points at (geometry, a dimension, a datum target's hot point, another annotation of the same
// view). The drafting base runs the graph; this class says what is accepted and where the end
// goes. It also holds the leader end symbol of the current drafting style.
#pragma once

#include "KovDbcAddLeaderCmd.h"
#include "KovMathTransformation.h"
#include "KovTypes.h"
#include "KovUnicodeString.h"

class KovIDrwMarkupable;
class KovIPyxSetServices;
class KovITPSContextServices;
class KovITPSLeaderBuilder;
class KovMathPlane;
class KovTPSUIResourcesServices;

class KovHoxAddLeaderCmd : public KovDbcAddLeaderCmd {
  KOV_DECLARE_CLASS(KovHoxAddLeaderCmd)
 public:
  KovHoxAddLeaderCmd();
  // The leader menu's: a leader added at a point of one of the annotation's leaders.
  KovHoxAddLeaderCmd(KovBaseUnknown* annotation, KovBaseUnknown* leader, int pointIndex,
                     KovCommandMode mode);
  ~KovHoxAddLeaderCmd() override;
  KovHoxAddLeaderCmd(const KovHoxAddLeaderCmd&) = delete;
  KovHoxAddLeaderCmd& operator=(const KovHoxAddLeaderCmd&) = delete;

  // The leader end symbol of the current style of a style type ("Text"). On any failure E_FAIL and
  // the symbol is left as the caller preset it.
  static HRESULT GetStyleLeaderSymbol(const KovUnicodeString& styleType, int& symbol);

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;

  HRESULT PositionAnnotationWithLeader(KovMathPoint2D& point, int a, int b,
                                       KovBaseUnknown_var object) override;
  HRESULT FinishPositionAnnotationWithLeader() override;
  HRESULT LinkLeaderToElement(KovBaseUnknown* element, KovMathPoint2D* anchor,
                              int projectionMode) override;
  HRESULT UpdateLeaderLink(int attach, int projectionMode) override;
  void CreateRefElemAgents() override;
  void CreateAssocElemAgent() override;
  HRESULT GetIntersectionPoint2D(KovMathPoint2D& point) override;
  unsigned char CheckRefElement(void* data) override;
  unsigned char OnRefAutoElemSelected(void* data) override;
  unsigned char CheckAssocElement(void* data) override;
  unsigned char SetIndicationPlane() override;
  unsigned char OnReferenceElementSelected(void* data) override;
  unsigned char CreateLeaderOnAutoElement(void* data) override;
  unsigned char CreateLeaderOnElement(void* data) override;
  unsigned char ComputeLeaderAnchor(void* data) override;
  unsigned char HighlightAnnotation() override;

  // Whether an annotation may end this one's leader (same view and surface, no cycle).
  bool CheckMarkupableReference(KovIDrwMarkupable* markupable);
  // The number of annotations brought to the reference's depth.
  int AlignSlavesZ();
  void WarnZSlavesModified(int count);

 private:
  bool AcceptsAnnotation(KovPathElement* path);
  bool CreateLeader(KovMathPoint2D& anchor);
  bool ComputeElementAttachmentPoint(KovPathElement* path, KovMathPoint& point);
  bool ComputeAttachmentPoint(KovBaseUnknown* object, const KovMathPlane& plane,
                              KovMathPoint& point);
  // The annotation's plane (a copy), or false.
  bool AnnotationPlane(KovMathPlane& plane);
  void RefreshVisualisation();
  void TakeServices();

  KovITPSContextServices* _contextServices = nullptr;
  KovTPSUIResourcesServices* _uiServices = nullptr;
  KovIPyxSetServices* _setServices = nullptr;
  KovITPSLeaderBuilder* _leaderBuilder = nullptr;
  KovMathTransformation _partToContext;
};
