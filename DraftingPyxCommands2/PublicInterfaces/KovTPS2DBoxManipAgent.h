// The 2D box agent of annotations that lie in an annotation plane in 3D: its move handle is a
// drafting handle placed in 3D, the base's plane positions are carried into the model through
// the plane-to-model transformation, and mouse positions come back from the model into the plane.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "KovDbc2DBoxManipAgent.h"

class ExportedByDraftingPyxCommands2 KovTPS2DBoxManipAgent : public KovDbc2DBoxManipAgent {
  KOV_DECLARE_CLASS(KovTPS2DBoxManipAgent)
 public:
  KovTPS2DBoxManipAgent(KovPathElement* path, KovI2DBoxManipulatable* box, unsigned int flags,
                        unsigned char option);
  ~KovTPS2DBoxManipAgent() override;

  void BeginManipulate(KovCommand* from, KovNotification* notification,
                       KovCommandClientData data) override;
  KovRep* GetElementRep() override;
  KovCommand* CreateMoveBoxHandle(const char* name) override;
  void SetHandleTranslationPlane(KovCommand* handle) override;
  void SetHandleVisuPosition(KovCommand* handle, const KovMathAxis2D& axis) override;
  void SetHandleModelPosition(KovCommand* handle, const KovMathPoint2D& point) override;
  void SetNewHandleRepresentation(KovCommand* handle, Kov2DRep* rep, int first,
                                  int second) override;
  HRESULT GetHandlePosInSnapViewCoord(KovCommand* from, KovNotification* notification,
                                      KovMathPoint2D& point) override;
  HRESULT GetMousePosInSnapViewCoord(KovCommand* from, KovNotification* notification,
                                     KovMathPoint2D& point) override;
  HRESULT GetTranslationVector(KovCommand* from, KovNotification* notification,
                               KovMathVector2D& vector) override;
  void InitActiveViewCoordConverter() override;
  KovDbc2DBoxManipAgentPreview* CreatePreview(KovPathElement* path,
                                              KovI2DBoxManipulatable* box) override;
  // The scale of the annotation's view; 1.0 when anything is missing or the scale is not above 0.
  double GetManipulatorScaling(KovPathElement* path) override;

  double GetHandleRefSize() const { return _handleRefSize; }
  int GetHandleZoom() const { return _handleZoom; }
};
