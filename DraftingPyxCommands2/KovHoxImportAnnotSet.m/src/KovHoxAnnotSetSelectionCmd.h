// The choice of the annotation set to import: a sub-command that the import command (and, in
// another document window, the multi-document command) holds as an agent. The designer picks a
// set, the part that holds it, or an instance of that part; the sub-command ends with the path of
// an ordinary set (neither a result set nor a light set) of a part other than the target part.
#pragma once

#include "KovIPrtPart.h"
#include "KovStateCommand.h"

class KovPathElementAgentForPyx;

class KovHoxAnnotSetSelectionCmd : public KovStateCommand {
  KOV_DECLARE_CLASS(KovHoxAnnotSetSelectionCmd)
 public:
  // The part the set will be imported into; an object that is no part gives no target part.
  explicit KovHoxAnnotSetSelectionCmd(const KovBaseUnknown_var& targetPart);
  ~KovHoxAnnotSetSelectionCmd() override;

  void InitializeAcquisition() override;
  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  // The chosen set's path (the set agent's value; not owned), or null.
  KovPathElement* GetSelectedSet();

  unsigned char FilterSet(KovDialogAgent* agent, void* data);
  unsigned char FilterInstance(KovDialogAgent* agent, void* data);
  unsigned char SelectSetOfInstance(void* data);
  // The one ordinary set of a part: S_OK with it, S_FALSE for none, E_UNEXPECTED for a failed
  // check (no part, no set manager or list, two ordinary sets or more).
  HRESULT FindAnnotSetOfPart(const KovIPrtPart_var& part, KovBaseUnknown_var& set);
  bool IsAcceptableSet(const KovBaseUnknown_var& set);

 private:
  // The set's path in the context of a picked path, set as the set agent's value.
  bool TakeSetPath(const KovBaseUnknown_var& set, KovPathElement* context);

  KovIPrtPart_var _targetPart;
  KovPathElementAgentForPyx* _setAgent = nullptr;
  KovPathElementAgentForPyx* _instanceAgent = nullptr;
};
