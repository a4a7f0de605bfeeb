// The one command that creates a view of any type: four toggles choose the type as a radio group
// (the last choice kept in the "ViewType" preference), a picked plane-like element or the
// viewpoint gives the view, and the view associativity command, run nested, lets the designer
// change it before OK keeps it. It stands on the single-type view creation for its agents and
// plane steps, with a graph and resources of its own.
#pragma once

#include "KovTPSCmdCreateView.h"
#include "KovUnicodeString.h"

class KovSktCheckAgent;
class KovTPSViewAssocCmd;

class KovTPSProjectionViewCreation : public KovTPSCmdCreateView {
  KOV_DECLARE_CLASS(KovTPSProjectionViewCreation)
 public:
  enum Toggle { FrontToggle = 0, SectionToggle, CutToggle, AxonometricToggle, ToggleCount };

  KovTPSProjectionViewCreation();
  ~KovTPSProjectionViewCreation() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  // The single-type creation's filter, while a type that is picked for is chosen: a pick made
  // before would hold the agent, and nothing would use it once a type is chosen.
  unsigned char FilterGeometry(KovDialogAgent* agent, void* data) override;
  unsigned char OnViewTypeChecked(void* data);
  unsigned char CreateViewFromGeometry(void* data);
  unsigned char CreateViewFromViewpoint(void* data);
  unsigned char EnterEditionState(void* data);
  unsigned char LeaveEditionState(void* data);
  unsigned char SaveViewType(void* data);
  unsigned char CancelEdition(void* data);
  unsigned char IsGeometryTypeChosen(void* data);
  unsigned char IsAxonometricChosen(void* data);
  unsigned char Never(void* data);

  int GetViewTypePreference() const { return _preference; }
  bool IsOn(Toggle toggle) const { return _on[toggle] != 0; }
  KovSktCheckAgent* GetToggle(Toggle toggle) const { return _toggles[toggle]; }
  KovTPSViewAssocCmd* GetAssociativityCommand() const { return _assocCmd; }
  const KovUnicodeString& GetViewName() const { return _viewName; }

 protected:
  HRESULT BuildTTRSList() override;

 private:
  void TurnOn(Toggle toggle);

  KovDialogState* _editionState = nullptr;
  KovDialogTransition* _okTransition = nullptr;
  KovDialogTransition* _cancelTransition = nullptr;
  KovTPSViewAssocCmd* _assocCmd = nullptr;
  KovSktCheckAgent* _toggles[ToggleCount] = {nullptr, nullptr, nullptr, nullptr};
  int _preference = 1;
  unsigned char _on[ToggleCount] = {0, 0, 0, 0};
  KovUnicodeString _viewName;
};
