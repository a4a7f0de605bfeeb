// The annotation command base with selection propagation: once a face is picked, toggles in the
// editor's dialog-object set add to the pick every element of the same canonicity or of the same
// pattern (cylinder, sphere or thread), so that one annotation applies to all of them. The
// datum, datum-target, flag-note, tolerance, roughness, text and pattern-text commands derive
// from it.
#pragma once

#include "KovSO.h"
#include "KovTPSCmdCreationBase.h"

class KovSktCheckAgent;

class ExportedByDraftingPyxCommands2 KovTPSCmdCreationBaseForPropagationSel
    : public KovTPSCmdCreationBase {
  KOV_DECLARE_CLASS(KovTPSCmdCreationBaseForPropagationSel)
 public:
  KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeUtilisation mode, KovCommandMode commandMode,
                                         unsigned int flags);
  ~KovTPSCmdCreationBaseForPropagationSel() override;

  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  void BuildGraph() override;

  // The geometry action: the toggles follow the picked element's canonical kind, then the base's.
  unsigned char DoAction(void* data) override;
  unsigned char OnCanonicityPropagationSelected(void* data);
  unsigned char OnPatternPropagationSelected(void* data);
  void RefreshSDOAgentsAllCanonicity();
  void RefreshSDOAgentsCylinderCanonicity();
  void RefreshSDOAgentsSphereCanonicity();
  void RefreshSDOAgentsCGThreadCanonicity();
  // Takes the toggles out of the set (the editor's SDO when null).
  void RemoveSDOAgents(KovSO* sdo);

 protected:
  KovTPSCmdCreationBaseForPropagationSel(KovBaseUnknown* edited, KovCommandMode commandMode);

  KovSktCheckAgent* _canonicityAgent = nullptr;
  KovSktCheckAgent* _cylinderPatternAgent = nullptr;
  KovSktCheckAgent* _spherePatternAgent = nullptr;
  KovSktCheckAgent* _threadPatternAgent = nullptr;
  KovPathElement* _pickedPath = nullptr;
  KovSO _propagationSO;

 private:
  // The toggles of a canonical kind: 0 none, 1 cylinder, 2 sphere, 6 thread, any other plain.
  void RefreshForKind(int kind);
  int KindOfPickedPath();
  void ShowToggles(std::initializer_list<KovSktCheckAgent*> toggles);
  void Propagate(int mode);
};
