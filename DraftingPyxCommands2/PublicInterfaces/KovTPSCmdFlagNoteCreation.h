// The flag note command: creates a flag note (a short text that carries hyperlinks) on picked
// geometry, on a picked annotation or in empty space, with its 2D text on the grid and a leader,
// and opens the flag note panel, whose editor writes the text as it is typed and whose button
// opens the hyperlink dialog. OK keeps the flag note, Cancel or closing undoes it. Also runs on an
// existing flag note in edit mode, and for other libraries on a given surface or annotation.
#pragma once

#include "KovEventSubscriber.h"
#include "KovTPSCmdCreationBaseForPropagationSel.h"
#include "KovVar.h"

class KovDrwContextualMenuAgent;
class KovHoxFlagNoteDlg;
class KovITPSFlagNote;

class ExportedByDraftingPyxCommands2 KovTPSCmdFlagNoteCreation
    : public KovTPSCmdCreationBaseForPropagationSel {
  KOV_DECLARE_CLASS(KovTPSCmdFlagNoteCreation)
 public:
  // The dictionary's: "WithoutLeader" places the flag note at the anchor, without a leader; any
  // other argument changes nothing.
  explicit KovTPSCmdFlagNoteCreation(const KovString* argument);
  // For callers outside the library: the flag note is created at once on the given surface or
  // support annotation; the flag is accepted and plays no part.
  KovTPSCmdFlagNoteCreation(KovITTRS* ttrs, KovITPS* support, unsigned char flag,
                            KovCommandMode mode);
  // The edit form: the panel opens at once on the existing flag note.
  explicit KovTPSCmdFlagNoteCreation(KovITPSFlagNote* flagNote);
  ~KovTPSCmdFlagNoteCreation() override;

  void* SendCommandSpecificObject(const char* className, KovNotification* notification) override;
  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  HotPointBehavior GetHotPointBehavior() override;
  unsigned char IsDeltaModificationAllowed() override;
  unsigned char IsOrientBodyModificationAllowed() override;
  unsigned char IsSnapOnReferenceAllowed() override;
  KovITPS* CreateTPS(KovITPSFactory* factory) override;
  KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D& anchor,
                                    KovMathPoint2D& position) override;
  HRESULT CreatePanel() override;
  HRESULT DeletePanel() override;
  HRESULT OverloadToolbar() override;
  HRESULT GetStyleType(KovListValKovUnicodeString& styles) override;

  // The panel's OK, Cancel and window close.
  void OnPanelOKCloseCancel(KovCommand* command, KovNotification* notification,
                            KovCommandClientData data);
  // The editor's contextual-menu item: the host's attribute-link command on the flag note.
  void AttrLinkCmdCB(KovCommand* command, KovNotification* notification, KovCommandClientData data);

  // The panel while it exists (for tests and the edit extension).
  KovHoxFlagNoteDlg* GetPanel() const { return _panel; }

 protected:
  KovDialogAgent* _panelAgent = nullptr;
  KovDrwContextualMenuAgent* _menuAgent = nullptr;
  bool _withLeader = true;
  KovHoxFlagNoteDlg* _panel = nullptr;
  KovBaseUnknown_WR _attrLinkCmd;

 private:
  void EndAttrLinkCmd();
};
