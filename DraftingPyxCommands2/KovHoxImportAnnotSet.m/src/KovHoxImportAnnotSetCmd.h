// The import of an annotation set: the designer chooses, in the window "ImportAnnotationSet",
// another part's set (picked here or in another document window), and either a symmetry plane
// (a plain or mirrored copy) or the objects of the edited part to reroute the copy onto (a
// logical import). OK or a click in empty space imports once and ends; Cancel or closing the
// window ends without importing. The copy is the host's "KovTPSGlobalCopyServices"; its report
// opens in a report dialog that outlives the command.
#pragma once

#include "KovIPrtPart.h"
#include "KovMathPlane.h"
#include "KovSYPEvent.h"
#include "KovStateCommand.h"

class KovDbcIndicationAgent;
class KovHoxAnnotSetSelectionCmd;
class KovHoxImportAnnotSetOtherDocAgent;
class KovHoxImportAnnotSetVID;
class KovPathElementAgent;
class KovPathElementAgentForPyx;
class KovSO;
class KovVidFraDialog;

class KovHoxImportAnnotSetCmd : public KovStateCommand {
  KOV_DECLARE_CLASS(KovHoxImportAnnotSetCmd)
 public:
  KovHoxImportAnnotSetCmd();
  ~KovHoxImportAnnotSetCmd() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  unsigned char OnFocusChange(void* data);
  unsigned char OnAnnotSetSelected(void* data);
  unsigned char ClearSymmetryPlane(void* data);
  unsigned char OnRerouteObjectSelected(void* data);
  unsigned char OnRerouteOptionChange(void* data);
  unsigned char OnSymmetryPlaneSelected(void* data);
  unsigned char ImportAnnotSet(void* data);

  void OnAcceptButtonClicked(KovBaseUnknown* sender, KovSYPEventArgs* args);
  void OnRejectButtonClicked(KovBaseUnknown* sender, KovSYPEventArgs* args);
  void OnLogObjRemoval(KovCommand* sender, KovNotification* notification,
                       KovCommandClientData data);
  void OnLogObjSelect(KovCommand* sender, KovNotification* notification, KovCommandClientData data);

  // For tests: the panel (owned by the window), the chosen source set and symmetry plane.
  KovHoxImportAnnotSetVID* GetPanel() const { return _panel; }
  KovBaseUnknown* GetSourceSet() const { return _sourceSet.Get(); }
  const KovMathPlane* GetSymmetryPlane() const { return _symmetryPlane; }

 private:
  // Tells the designer what the copy said, and a failed copy.
  void ShowLogicalImportMessage(const KovUnicodeString& message);

  KovBaseUnknown_var _sourceSet;
  KovIPrtPart_var _targetPart;
  KovDbcIndicationAgent* _indicationExitAgent = nullptr;
  KovHoxAnnotSetSelectionCmd* _setSelection = nullptr;
  KovHoxImportAnnotSetOtherDocAgent* _otherDocAgent = nullptr;
  KovPathElementAgentForPyx* _symPlaneAgent = nullptr;
  KovPathElementAgent* _rerouteObjectAgent = nullptr;
  KovVidFraDialog* _window = nullptr;
  KovDialogAgent* _okAgent = nullptr;
  KovDialogAgent* _closeAgent = nullptr;
  KovDialogAgent* _focusAgent = nullptr;
  KovDialogAgent* _clearAgent = nullptr;
  KovDialogAgent* _rerouteOptionAgent = nullptr;
  KovMathPlane* _symmetryPlane = nullptr;
  KovSO* _rerouteObjects = nullptr;
  KovHoxImportAnnotSetVID* _panel = nullptr;  // the window's content, which the window owns
};
