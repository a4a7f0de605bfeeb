// The annotation view (and the extraction view) as the factory of the drafting objects that
// edit and manipulate the annotations lying in it: the library's text command, box agent,
// dimension agent and handles instead of the drafting defaults.
#pragma once

#include "KovIDbcContextSpecific.h"
#include "KovMetaClass.h"

class KovEDbcTPSViewContextSpecific : public KovIDbcContextSpecific {
  KOV_DECLARE_CLASS(KovEDbcTPSViewContextSpecific)
 public:
  KovEDbcTPSViewContextSpecific();
  ~KovEDbcTPSViewContextSpecific() override;

  KovCommand* CreateEditionCommand(KovPathElement* path, int mode) override;
  KovBaseUnknown* CreateSheetEditionCommand() override;
  KovDbc2DBoxManipAgent* Create2DBoxManipAgent(KovPathElement* path, KovI2DBoxManipulatable* box,
                                               unsigned int flags, unsigned char option) override;
  KovBaseUnknown* CreateAnnotationAgent() override { return nullptr; }
  KovBaseUnknown* CreateLeaderAgent() override { return nullptr; }
  KovDimAgentExt* CreateDimAgent(KovPathElement* path, KovBaseUnknown_var dimension,
                                 unsigned long long mask,
                                 KovDimAgentExtTypes::ManipulationContext context) override;
  KovBaseUnknown* AdoptDimensionSystem(KovBaseUnknown_var object) override;
  KovBaseUnknown* CreateDimensionCommand() override { return nullptr; }
  KovBaseUnknown* CreateDimensionPreview() override { return nullptr; }
  KovBaseUnknown* GetSnapService() override { return nullptr; }
  KovBaseUnknown* GetDimensionSystemBuilder() override { return nullptr; }
  bool IsDrawingContext() override { return false; }
  bool IsLayoutContext() override { return false; }
  bool Is3DContext() override { return true; }
  KovBaseUnknown* CreateViewAgent() override;
  KovCommand* CreateHandle(KovCommand* father, const KovString& name,
                           KovIDbcHandleObservable* observable, KovDbcHdlMdlType type) override;
  KovBaseUnknown* CreateSheetAgent() override;
  HRESULT ReadAutoSnapRotationValue(KovDimAgentExt* agent, double& value) override;
  KovBaseUnknown* CreateCalloutCommand() override;
};
