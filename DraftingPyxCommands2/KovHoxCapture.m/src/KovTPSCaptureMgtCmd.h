// The capture management command: with annotations, views, geometries and captures selected, its
// window lists the part's captures that may show them, those that show all of them on the right;
// OK applies the two lists, Cancel or closing changes nothing. In the capture workshop it only
// says so.
#pragma once

#include "KovStateCommand.h"
#include "KovTPSLists.h"

class KovPathElementAgent;
class KovTPSCaptureMgtWnd;

class KovTPSCaptureMgtCmd : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCaptureMgtCmd)
 public:
  KovTPSCaptureMgtCmd();
  ~KovTPSCaptureMgtCmd() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  unsigned char Action_ManageCaptures(void* data);
  void OnPanelOKCloseCancel(KovCommand* sender, KovNotification* notification,
                            KovCommandClientData data);
  // S_OK when the UI-active object of the current editor is a capture.
  HRESULT IsInCaptureWorkshop();
  // The selection by kind, each object in the first list whose test it passes (annotation, view,
  // geometry, capture); new lists for the caller.
  HRESULT SplitSelection(KovITPSList** annotations, KovITPSViewList** views,
                         KovITPSCaptureList** captures, KovIUnknownList** geometries);
  // The captures of the editor's part, in the part's order (a new list for the caller); E_FAIL
  // when they cannot be reached.
  HRESULT GetDocumentCaptures(KovIPyxCaptureList** captures);

  KovTPSCaptureMgtWnd* GetWindow() const { return _window; }

 protected:
  // A blocking notice of the catalog "KovTPSCommand", then the command ends.
  void Warn(const char* name, const char* titleKey, const char* messageKey);
  void End();

  KovPathElementAgent* _selectionAgent = nullptr;
  KovDialogAgent* _panelAgent = nullptr;
  KovTPSCaptureMgtWnd* _window = nullptr;
};
