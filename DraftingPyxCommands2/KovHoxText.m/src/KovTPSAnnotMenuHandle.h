// The contextual menu of a leader of a 3D annotation under manipulation: what each item of the
// drafting base's leader menu does here (points, leaders, interruptions, the end's links, a
// dimension visualisation at the end), each change in place one undo step.
#pragma once

#include "KovExtAnnotMenuHandle.h"

class KovTPSUIResourcesServices;

class KovTPSAnnotMenuHandle : public KovExtAnnotMenuHandle {
  KOV_DECLARE_CLASS(KovTPSAnnotMenuHandle)
 public:
  KovTPSAnnotMenuHandle(KovCommand* father, const KovString& name, KovDlgContextualMenu* menu,
                        KovPathElement* path, KovIDrwAnnotationComponent_var& annotation,
                        const KovIDrwLeader_var& leader, int pointIndex,
                        unsigned char modification);
  ~KovTPSAnnotMenuHandle() override;
  KovTPSAnnotMenuHandle(const KovTPSAnnotMenuHandle&) = delete;
  KovTPSAnnotMenuHandle& operator=(const KovTPSAnnotMenuHandle&) = delete;

  void AddPoint() override;
  void AddLeader() override;
  void AddInterruption() override;
  void RemovePoint() override;
  void RemoveLeaderMultiLead() override;
  void RemoveInterruption() override;
  void AddBreak() override {}
  HRESULT AddExtremityLink() override;
  void ChangeSymbol() override {}
  HRESULT RemoveExtremityLink() override;
  void SwitchAssocPosOrient(KovCommand* command, KovNotification* notification,
                            KovDlgCheckItem* item) override;
  unsigned char AllowPointEdition(KovBaseUnknown*, KovIDrwLeader*, int) override { return 1; }
  unsigned char AllowSymbolShape(KovBaseUnknown* object, KovIDrwLeader* leader, int index,
                                 int* shapes) override;
  unsigned char AllowBreak(KovBaseUnknown*, KovIDrwLeader*, int) override { return 0; }
  unsigned char AllowExtremityLink(KovBaseUnknown* object, KovIDrwLeader* leader, int index,
                                   unsigned char* add, unsigned char* second, unsigned char* remove,
                                   unsigned char* change, unsigned char* checked) override;
  void AddSpecificItems(KovDlgContextualMenu* menu, int separator) override;

 private:
  // Links the leader's end to the element (none: to nothing in particular) with that kind.
  HRESULT ExtremityLink(int kind, KovBaseUnknown* element);
  // Marks modified the leaders whose second link still holds.
  void MarkCheckedLeaders();
  // The annotation feature brought up to date, a host error reported.
  void UpdateAnnotation();
  void RefreshProperties();
  KovCommandMode ItemMode() const;
  void AddDimVisuCB(KovCommand* from, KovNotification* notification, KovCommandClientData data);

  KovTPSUIResourcesServices* _uiServices = nullptr;
};
