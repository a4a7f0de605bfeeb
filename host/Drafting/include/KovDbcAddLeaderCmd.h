// The drafting base's command that adds a leader to an existing annotation. It owns the state
// graph; what an annotation or a leader end accepts, where the end goes and how it is linked are
// hooks an annotation library fills. Graph:
//
//   AnnotationState --RefElemAgt valued and CheckRefElement-->  OnReferenceElementSelected,
//       |                                                       CreateLeaderOnElement,
//       |                                                       SetIndicationPlane,
//       HighlightAnnotation
//       +--RefAutoElemAgt valued and OnRefAutoElemSelected--> CreateLeaderOnAutoElement,
//       |                                                       SetIndicationPlane,
//       HighlightAnnotation
//       v
//   EndState:  a move shown to the indication agent drags the end (PositionAnnotationWithLeader,
//              FinishPositionAnnotationWithLeader);
//              AssocElemAgt valued and CheckAssocElement --> ComputeLeaderAnchor, end;
//              a click in empty space --> LinkLeaderToElement(no element), end.
//
// A command made with its annotation, leader and point (the leader menu) starts in EndState, its
// leader made at once. A cancellation undoes everything the command changed.
#pragma once

#include <vector>

#include "KovDbcIndicationAgent.h"
#include "KovISpecObject.h"
#include "KovMathPoint2D.h"
#include "KovPathElement.h"
#include "KovPathElementAgentForPyx.h"
#include "KovStateCommand.h"
#include "KovVar.h"

// The drafting base's annotation commands: a state command with a name and a mode.
class KOVHOST_API KovDbcAnnotCmd : public KovStateCommand {
  KOV_DECLARE_CLASS(KovDbcAnnotCmd)
 public:
  KovDbcAnnotCmd(const KovString& name, KovCommandMode mode);
  ~KovDbcAnnotCmd() override;
};

class KOVHOST_API KovDbcAddLeaderCmd : public KovDbcAnnotCmd {
  KOV_DECLARE_CLASS(KovDbcAddLeaderCmd)
 public:
  KovDbcAddLeaderCmd(const KovString& name, KovPathElement* path, KovCommandMode mode);
  ~KovDbcAddLeaderCmd() override;
  KovDbcAddLeaderCmd(const KovDbcAddLeaderCmd&) = delete;
  KovDbcAddLeaderCmd& operator=(const KovDbcAddLeaderCmd&) = delete;

  void BuildGraph() override;
  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;

  // ---- hooks, in the base's slot order --------------------------------------------------------
  // The host's own positioning: the new leader's end goes to the point (plane coordinates).
  virtual HRESULT PositionAnnotationWithLeader(KovMathPoint2D& point, int, int, KovBaseUnknown_var);
  virtual HRESULT FinishPositionAnnotationWithLeader();
  virtual HRESULT LinkLeaderToElement(KovBaseUnknown* element, KovMathPoint2D* anchor,
                                      int projectionMode);
  virtual HRESULT UpdateLeaderLink(int attach, int projectionMode);
  virtual KovBaseUnknown* CreateLeaderSnapPreview(KovPathElement* path);
  virtual void CreateRefElemAgents();
  virtual void CreateAssocElemAgent();
  virtual HRESULT GetIntersectionPoint2D(KovMathPoint2D& point);
  virtual unsigned char CheckRefElement(void* data);
  virtual unsigned char OnRefAutoElemSelected(void* data);
  virtual unsigned char CheckAssocElement(void* data);
  virtual unsigned char Filter_IndicAgent(KovDialogAgent* agent, void* data);
  virtual unsigned char SetIndicationPlane();
  virtual unsigned char OnReferenceElementSelected(void* data);
  virtual unsigned char CreateLeaderOnAutoElement(void* data);
  virtual unsigned char CreateLeaderOnElement(void* data);
  virtual unsigned char ComputeLeaderAnchor(void* data);
  virtual unsigned char HighlightAnnotation();

 protected:
  // ---- members by role ------------------------------------------------------------------------
  KovBaseUnknown_var _annotation;      // the annotation receiving the leader
  KovPathElement_var _annotationPath;  // the path it was picked by
  KovPathElement_var _viewPath;        // the path of its view
  KovBaseUnknown_var _menuLeader;      // the leader menu's leader, or null
  int _leaderPointIndex = 0;           // the leader menu's point
  KovISpecObject_var _newLeader;       // the leader being added
  KovBaseUnknown_var _reference;       // what the end is attached to
  KovPathElement_var _acceptedPath;    // the path last accepted as reference
  int _projectionMode = 0;
  std::vector<KovBaseUnknown_var> _selectedFeatures;
  KovDbcIndicationAgent* _indicationAgent = nullptr;
  KovPathElementAgentForPyx* _refElemAgent = nullptr;
  KovPathElementAgentForPyx* _refAutoElemAgent = nullptr;
  KovPathElementAgentForPyx* _assocElemAgent = nullptr;

 private:
  unsigned char TakeAnnotation(void*);
  unsigned char TakeAutoAnnotation(void*);
  unsigned char EndOnElement(void*);
  unsigned char EndInEmptySpace(void*);
  unsigned char FilterRef(KovDialogAgent* agent, void* data);
  unsigned char FilterRefAuto(KovDialogAgent* agent, void* data);
  unsigned char FilterAssoc(KovDialogAgent* agent, void* data);
  unsigned char FilterIndication(KovDialogAgent* agent, void* data);
};
