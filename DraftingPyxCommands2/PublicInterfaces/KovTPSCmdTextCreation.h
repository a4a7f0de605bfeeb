// The text annotation command: creates a 3D text on picked geometry (or in empty space) with its
// 2D text and leader, opens the host's drafting text editor on it, and ends when the editor is
// closed; an empty text is undone, a finished one journaled while a script is recorded. Also
// runs on an existing text in edit mode.
#pragma once

#include "KovEventSubscriber.h"
#include "KovTPSCmdCreationBaseForPropagationSel.h"
#include "KovVar.h"

class KovDrwTextEditDlg;
class KovDrwContextualMenuAgent;
class KovITPSText;

class ExportedByDraftingPyxCommands2 KovTPSCmdTextCreation
    : public KovTPSCmdCreationBaseForPropagationSel {
  KOV_DECLARE_CLASS(KovTPSCmdTextCreation)
 public:
  // The dictionary's: "ParallelOnScreen" displays the text parallel to the screen, "WithoutLeader"
  // creates it without a leader; any other argument changes nothing.
  explicit KovTPSCmdTextCreation(const KovString* argument);
  // For callers outside the library: the text is created at once on the given surface or support.
  KovTPSCmdTextCreation(KovITTRS* ttrs, KovITPS* target, KovCommandMode mode);
  // The edit form: the panel opens at once on the existing text.
  explicit KovTPSCmdTextCreation(KovITPSText* text);
  ~KovTPSCmdTextCreation() override;

  KovStatusChangeRC Cancel(KovCommand* command, KovNotification* notification) override;
  HotPointBehavior GetHotPointBehavior() override;
  unsigned char IsDeltaModificationAllowed() override;
  unsigned char IsOrientBodyModificationAllowed() override;
  unsigned char IsSnapOnReferenceAllowed() override;
  KovITPS* CreateTPS(KovITPSFactory* factory) override;
  KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D& anchor,
                                    KovMathPoint2D& position) override;
  HRESULT CreatePanel() override;
  HRESULT DeletePanel() override;
  unsigned char FilterTPS(KovDialogAgent* agent, void* data) override;
  HRESULT GetStyleType(KovListValKovUnicodeString& styles) override;
  void BuildGraph() override;
  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  // The text editor's contextual menu ("KovDlgContextualMenu"): the attribute-link item is added.
  void* SendCommandSpecificObject(const char* className, KovNotification* notification) override;
  void AttrLinkCmdCB(KovCommand* command, KovNotification* notification, KovCommandClientData data);

  // The text editor's callbacks.
  void OnTextEditChange(KovCallbackEvent event, void* publisher, KovNotification* notification,
                        KovSubscriberData data, KovCallback callback);
  void OnPanelClose(KovCallbackEvent event, void* publisher, KovNotification* notification,
                    KovSubscriberData data, KovCallback callback);

 protected:
  KovDialogAgent* _panelAgent = nullptr;
  KovCallback _panelCloseCB = 0;
  KovCallback _textInputCB = 0;
  KovDrwTextEditDlg* _textEditor = nullptr;
  KovBaseUnknown_WR _attrLinkCmd;
  KovDrwContextualMenuAgent* _menuAgent = nullptr;
  bool _displayParallelOnScreen = false;
  bool _withLeader = true;

 private:
  // The given surface's leader rule: whether a new text on a support annotation gets a leader.
  bool SupportTakesLeader(const KovMathPoint2D& anchor);
  void EndAttrLinkCmd();
};
