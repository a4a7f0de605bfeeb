// The connection management command: the designer picks an annotation, a constructed geometry or
// a TTRS, the connection window opens on its graph, and each piece of geometry picked afterwards
// becomes the new RGE of the node being repaired. When the object has broken links the command
// offers them one by one (the automatic mode). Other libraries construct it, hand it a TTRS with
// SetTTRS, let the host run it and read the repaired TTRS with GetResultTTRS.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "KovITTRS.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovStateCommand.h"

class KovDialogAgent;
class KovITPS;
class KovPathElementAgent;
class KovTPSConnectionMgtWnd;
class KovTPSPrsModeFilter;
class KovTPSTTRSAgent;

class ExportedByDraftingPyxCommands2 KovTPSConnectionMgtCmd : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSConnectionMgtCmd)
 public:
  // The flag is kept and has no effect.
  explicit KovTPSConnectionMgtCmd(KovCommandMode mode = static_cast<KovCommandMode>(0),
                                  unsigned char flag = 0);
  KovTPSConnectionMgtCmd(const KovTPSConnectionMgtCmd&) = delete;
  KovTPSConnectionMgtCmd& operator=(const KovTPSConnectionMgtCmd&) = delete;
  ~KovTPSConnectionMgtCmd() override;

  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;
  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;
  // "NumberOfRemainingBrokenLink": the size of the broken-RGE list, in the pointer's place.
  void* SendCommandSpecificObject(const char* key, KovNotification* notification) override;
  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  // Before the host activates the command: the TTRS to work on (one reference held). Null:
  // E_UNEXPECTED and nothing changes.
  HRESULT SetTTRS(KovITTRS* ttrs);
  // (Re)creates the window on the object; always TRUE.
  unsigned char CreatePanel();
  // After an OK that applied the graph: its root TTRS with a reference for the caller; otherwise
  // E_UNEXPECTED and the argument untouched.
  HRESULT GetResultTTRS(KovITTRS*& ttrs);

  // ---- the graph's filter, conditions and actions -------------------------------------------
  unsigned char Filter_TPSSelection(KovDialogAgent* agent, void* data);
  unsigned char Action_TPSSelected(void* data);
  unsigned char Action_CGSelected(void* data);
  unsigned char Action_TTRSSelected(void* data);
  unsigned char Action_TTRSValuated(void* data);
  unsigned char Action_GeometrySelected(void* data);
  unsigned char Action_CheckValidity(void* data);
  unsigned char LeaveAction_Connection(void* data);

  unsigned char Condition_AutoMode_TPSWithBrokenLinkSelected(void* data);
  unsigned char Condition_AutoMode_CGWithBrokenLinkSelected(void* data);
  unsigned char Condition_AutoMode_TTRSWithBrokenLinkSelected(void* data);
  unsigned char Condition_AutoMode_TTRSWithBrokenLinkValuated(void* data);
  unsigned char Action_AutoMode_StoreTPSWithBrokenLink(void* data);
  unsigned char Action_AutoMode_StoreCGWithBrokenLink(void* data);
  unsigned char Action_AutoMode_StoreTTRSWithBrokenLink(void* data);
  unsigned char Action_AutoMode_ValuateTTRSWithBrokenLink(void* data);
  unsigned char EnterAction_AutoMode(void* data);
  unsigned char Action_AutoMode_StartConnection(void* data);
  unsigned char Condition_AutoMode_GeometrySelected(void* data);
  unsigned char Action_AutoMode_CompleteConnection(void* data);
  unsigned char Action_AutoMode_SkipConnection(void* data);
  unsigned char Action_AutoMode_DeleteConnection(void* data);
  unsigned char Action_AutoMode_StopAutoMode(void* data);
  unsigned char Action_AutoMode_CompleteAutoMode(void* data);

  // ---- helpers ------------------------------------------------------------------------------
  HRESULT GetSelectedTPSAndAssociatedTTRS(KovBaseUnknown_var& tps, KovITTRS_var& ttrs);
  HRESULT GetAssociatedTTRSFromCGAgent(KovITTRS_var& ttrs);
  HRESULT GetFirstElementValue(KovTPSTTRSAgent* agent, KovBaseUnknown_var& value);
  HRESULT AuthorizeFeatureAndOccurrenceSelection();
  HRESULT ManageWorkingMode(IUnknown* object);
  HRESULT ManageWorkingModeAndCreatePanel();
  void OnPanelOKCloseCancel(KovCommand* from, KovNotification* notification,
                            KovCommandClientData data);
  // S_OK: the automatic mode is allowed; S_FALSE: forbidden.
  HRESULT AutoModeAllowed();
  HRESULT InitializeAutoMode();
  HRESULT ExitAutoMode();
  HRESULT RemoveLastBrokenLink();

  // ---- what tests read ----------------------------------------------------------------------
  KovTPSConnectionMgtWnd* GetWindow() const { return _window; }
  const KovListValKovBaseUnknown_var& GetBrokenRGEs() const { return _brokenRGEs; }
  bool IsAutoModeRunning() const { return _autoMode != 0; }
  bool WasSkipped() const { return _skipped != 0; }
  bool IsTTRSHandedIn() const { return _handedIn != 0; }
  KovTPSTTRSAgent* GetGeometryAgent() const { return _geometryAgent; }
  KovPathElementAgent* GetTPSSelectionAgent() const { return _tpsAgent; }

 private:
  // The object the window, the working mode and the broken-link search use: the held TTRS when
  // there is one, else the held annotation.
  KovBaseUnknown* Object() const;
  // Holds a new annotation or TTRS, releasing the one held before.
  void HoldAnnotation(KovBaseUnknown* annotation);
  void HoldTTRS(KovITTRS* ttrs);
  // The window's OK, Cancel and close callbacks, removed once the window is forgotten.
  void ForgetWindow();
  // The window has ended the command (its OK, Cancel or close): a step an undo put back may still
  // fire on the way out, and its action has no window to work on and nothing to do.
  bool WindowEnded();
  // The entry actions' common end: the object held, the mode started.
  unsigned char StartAutoMode();
  // Sends the end-last notification to the command and accepts its agent.
  HRESULT EndLastConnection();

  KovListValKovBaseUnknown_var _brokenRGEs;
  KovTPSConnectionMgtWnd* _window = nullptr;
  KovPathElementAgent* _tpsAgent = nullptr;
  KovPathElementAgent* _cgAgent = nullptr;
  KovTPSTTRSAgent* _ttrsAgent = nullptr;
  KovDialogAgent* _panelAgent = nullptr;
  KovTPSTTRSAgent* _geometryAgent = nullptr;
  KovDialogAgent* _startAgent = nullptr;
  KovDialogAgent* _endAgent = nullptr;
  KovDialogAgent* _endLastAgent = nullptr;
  KovDialogAgent* _checkAgent = nullptr;
  KovDialogAgent* _valuatedAgent = nullptr;
  KovDialogAgent* _stopAgent = nullptr;
  KovDialogAgent* _skipAgent = nullptr;
  KovDialogAgent* _deleteAgent = nullptr;
  unsigned char _handedIn = 0;
  unsigned char _nothingApplied = 1;
  unsigned char _flag = 0;
  unsigned char _autoMode = 0;
  unsigned char _skipped = 0;
  KovITPS* _annotation = nullptr;
  KovITTRS* _ttrs = nullptr;
  KovPathElementAgent* _dModeAgent = nullptr;
  KovTPSPrsModeFilter* _modeFilter = nullptr;
  KovITTRS* _resultTTRS = nullptr;
  KovCallback _windowCallbacks[3] = {0, 0, 0};
};
