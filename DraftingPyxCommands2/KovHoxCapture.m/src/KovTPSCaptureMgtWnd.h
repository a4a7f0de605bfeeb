// The capture management window: the part's captures that may show the designer's selection, on
// the right those that show all of it ("DisplayingList"), on the left the others
// ("AvailableList"); two buttons move selected captures across. OK applies the lists: the
// selection leaves every capture on the left and joins every capture on the right.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "KovDlgDialog.h"
#include "KovITPSAnnotationKinds.h"
#include "KovTPSLists.h"

class KovDlgMultiList;
class KovIPrtPart;
class KovIPyxGeometryServices;

class KovTPSCaptureMgtWnd : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovTPSCaptureMgtWnd)
 public:
  explicit KovTPSCaptureMgtWnd(KovDialog* parent);
  ~KovTPSCaptureMgtWnd() override;

  KovString GetResourceFilename(int level) override;

  void Build();
  // Each list replaces the one held (one reference each); E_FAIL when one is null.
  HRESULT SetSelection(KovITPSList* annotations, KovITPSViewList* views,
                       KovITPSCaptureList* captures, KovIUnknownList* geometries);
  // The part's captures, kept sorted by name when the capture-list setting asks for it.
  HRESULT SetCaptures(KovIPyxCaptureList* captures);
  // FilterManageable, then Refresh; the status of FilterManageable.
  HRESULT ComputeLists();
  HRESULT Apply();

  // Removes, from the last to the first, the captures that cannot manage the selection.
  HRESULT FilterManageable();
  // Whether every selected object lies in the annotation sets of the capture's part. A capture
  // whose part's sets hold nothing of a selected kind compared nothing: it cannot manage the
  // selection (it would receive another part's objects). E_FAIL for missing inputs only.
  HRESULT CanManage(KovIPyxCapture* capture, bool& manageable);
  // Each remaining capture to the right when it shows every selected object, else to the left.
  HRESULT Partition();
  HRESULT Refresh();
  // The row of a capture: its name and its part's; S_OK when both were read.
  HRESULT GetRowTexts(KovIPyxCapture* capture, KovUnicodeString& captureName,
                      KovUnicodeString& partName);
  // Moves the selected lines of one widget's list to the end of the other's (direction 0: left
  // to right, 1: right to left, after which the left list is sorted again when the setting asks).
  void MoveCaptures(KovDlgMultiList* source, KovDlgMultiList* destination, int direction);
  void MoveToDisplaying(KovCommand* sender, KovNotification* notification,
                        KovCommandClientData data);
  void MoveToAvailable(KovCommand* sender, KovNotification* notification,
                       KovCommandClientData data);
  // A stable sort by lower-cased name (a capture without name sorts as the empty name); the list
  // given is replaced by the sorted one. E_FAIL for a missing list.
  static HRESULT SortByName(KovIPyxCaptureList*& captures);
  // Whether the editor's setting keeps capture lists sorted by name.
  static bool CaptureListNormalized();

  KovIPyxCaptureList* DocumentCaptures() const { return _documentCaptures; }
  KovIPyxCaptureList* AvailableCaptures() const { return _availableCaptures; }
  KovIPyxCaptureList* DisplayingCaptures() const { return _displayingCaptures; }

 protected:
  // The selected objects found in a part's annotation sets, and whether anything was compared.
  struct PartCount {
    int found = 0;
    bool compared = false;
  };
  PartCount CountInPart(KovIPrtPart* part);
  // One kind of Apply on one capture; `changed` says whether the capture's list was given back.
  HRESULT ApplyKind(KovIPyxCapture* capture, int kind, bool add, bool& changed);

  KovIPyxCaptureList* _documentCaptures = nullptr;
  KovIPyxCaptureList* _availableCaptures = nullptr;
  KovIPyxCaptureList* _displayingCaptures = nullptr;
  KovITPSList* _selectedAnnotations = nullptr;
  KovITPSViewList* _selectedViews = nullptr;
  KovITPSCaptureList* _selectedCaptures = nullptr;
  KovIUnknownList* _selectedGeometries = nullptr;
  KovDlgMultiList* _availableList = nullptr;
  KovDlgMultiList* _displayingList = nullptr;
  KovIPyxGeometryServices* _geometryServices = nullptr;
  // What CountInPart found, by part, for the selection held.
  std::unordered_map<const KovBaseUnknown*, PartCount> _partCounts;
};
