// The window of the manual group command: it places the annotation just added to the group beside
// its reference's 2D box (below, above, after, before; from the middle of the side or not; at an
// offset typed in the length unit shown), turns it to the reference's angle, gives it the
// reference's depth and links it there. It lists the references chosen so far, so that the
// designer can place the annotation against an earlier one.
#pragma once

#include <vector>

#include "KovDlgDialog.h"
#include "KovMathPoint2D.h"

class KovDlgCheckButton;
class KovDlgRadioButton;
class KovDlgSelectorList;
class KovDlgSpinner;
class KovIDrwAnnotationComponent;
class KovITPS;
class KovITPSContextServices;
class KovITPSLeaderBuilder;
class KovITPSList;
class KovITPSPositionLinkServices;
class KovPathElement;

class KovTPSAnnotGroupWnd : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovTPSAnnotGroupWnd)
 public:
  KovTPSAnnotGroupWnd();
  ~KovTPSAnnotGroupWnd() override;

  KovString GetResourceFilename(int level) override;

  void Build();
  // The annotation just added (null clears it); S_OK.
  HRESULT SetAnnotation(KovITPS* moved);
  // Makes the annotation a reference and places the moved annotation against it; E_FAIL for null.
  HRESULT SetReference(KovITPS* reference);
  // Before SetReference, for a dimension reference: whether the pick lay inside its 2D box.
  HRESULT CheckPickInReferenceBox(KovITPS* reference, KovPathElement* pick);

  HRESULT Reposition();
  HRESULT RefreshDisplay();
  HRESULT CreatePositionalLink();
  // Places the moved component against the reference component by the window's options.
  HRESULT ComputePosition(KovIDrwAnnotationComponent* moved, KovIDrwAnnotationComponent* reference);
  // The reference's leaders are cut when the moved annotation is one of its associative
  // ancestors, so that no cycle arises.
  HRESULT UpdateReferenceLeaders(KovITPS* reference);

  // Lengths in meters to and from the unit the spinner shows; 0 without the spinner or for a unit
  // the window does not know.
  double ConvertToDisplayUnit(double meters);
  double ConvertFromDisplayUnit(double shown);
  // The spinner's unit from the host's current length unit (millimeters when it is not known).
  void InitSpinnerUnit();
  // The unit code of a length unit's name: 45 for a name the window does not know.
  static int UnitCodeOfName(const KovUnicodeString& name);

  void OnReferenceSelected(KovCommand*, KovNotification*, KovCommandClientData);
  void OnCheckLower(KovCommand*, KovNotification*, KovCommandClientData);
  void OnCheckUpper(KovCommand*, KovNotification*, KovCommandClientData);
  void OnCheckAfter(KovCommand*, KovNotification*, KovCommandClientData);
  void OnCheckBefore(KovCommand*, KovNotification*, KovCommandClientData);
  void OnCheckMiddle(KovCommand*, KovNotification*, KovCommandClientData);
  void OnOffsetChanged(KovCommand*, KovNotification*, KovCommandClientData);

  // For tests: the options.
  bool IsLower() const { return _lower; }
  bool IsUpper() const { return _upper; }
  bool IsAfter() const { return _after; }
  bool IsBefore() const { return _before; }
  bool IsMiddle() const { return _middle; }
  bool KeepsLeaders() const { return _keepsLeaders; }
  KovITPS* GetReference() const { return _reference; }
  KovDlgSpinner* GetOffsetSpinner() const { return _offset; }

 protected:
  HRESULT FillReferenceList();
  HRESULT PrepareMovedAnnotation();
  HRESULT CopyReferenceZ();
  HRESULT UpdateLinkedAnnotation();
  bool IsAncestorOf(KovITPS* reference);
  void OnSide(KovDlgRadioButton* radio, bool& flag);
  // The offset along the side, in the 2D unit of the annotations (millimeters).
  double OffsetLength();

  KovDlgSelectorList* _list = nullptr;
  KovDlgRadioButton* _upperRadio = nullptr;
  KovDlgRadioButton* _afterRadio = nullptr;
  KovDlgRadioButton* _beforeRadio = nullptr;
  KovDlgRadioButton* _lowerRadio = nullptr;
  KovDlgCheckButton* _middleButton = nullptr;
  KovDlgSpinner* _offset = nullptr;
  bool _upper = false;
  bool _after = false;
  bool _before = false;
  bool _lower = false;
  bool _middle = false;
  bool _keepsLeaders = true;
  KovMathPoint2D* _middlePoint = nullptr;
  KovITPS* _moved = nullptr;
  KovITPS* _reference = nullptr;
  KovITPSList* _references = nullptr;
  // The references list's entry of each line of the list widget (a reference without alias has
  // no line, and shifts no other).
  std::vector<int> _rowToReference;
  KovITPSContextServices* _contextServices = nullptr;
  KovITPSPositionLinkServices* _positionLinkServices = nullptr;
  KovITPSLeaderBuilder* _leaderBuilder = nullptr;
  bool _pickInsideReference = false;
};
