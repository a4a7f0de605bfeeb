// The representation frame of the NOA window: the NOA shown as its text or as a ditto of a 2D
// detail (chosen in another document), the ditto's size and angle, its preview, and its
// attachment to the geometry without leaders. Switching that attachment on saves what it takes
// away (position, leader point, text frame and mode) so that switching it off restores them.
#pragma once

#include <vector>

#include "KovDlgFrame.h"
#include "KovMathPoint2D.h"
#include "KovUnicodeString.h"

class Kov2DViewer;
class KovDlgCheckButton;
class KovDlgEditor;
class KovDlgRadioButton;
class KovTPSNoaWnd;

class KovTPSNoaRepresentationFrame : public KovDlgFrame {
 public:
  KovTPSNoaRepresentationFrame(KovBaseUnknown* noa, KovDialog* parent, KovTPSNoaWnd* window,
                               const KovString& name, KovDlgStyle style, int editionMode);
  ~KovTPSNoaRepresentationFrame() override;
  KovTPSNoaRepresentationFrame(const KovTPSNoaRepresentationFrame&) = delete;
  KovTPSNoaRepresentationFrame& operator=(const KovTPSNoaRepresentationFrame&) = delete;
  KovString GetResourceFilename(int level) override;

  // False for an instance (modes 2 and 3) or a null NOA: the frame is hidden and holds nothing.
  bool IsBuilt() const { return _built; }
  // The picked detail (or ditto) becomes the NOA's ditto: 0x80004005 without NOA or element.
  HRESULT SetDetail(KovBaseUnknown* element);
  void ClearPreview();
  KovDialog* GetBrowseButton() const;
  double GetDittoSize() const { return _dittoSize; }

 private:
  void BuildFrame(int editionMode);
  HRESULT SwitchWidgets(int textSensitivity, int dittoSensitivity);
  void ShowPreview(KovBaseUnknown* ditto);
  void UpdateDisplay();
  void SwitchAssociativityOn();
  void SwitchAssociativityOff();

  void OnRepresentationChanged(KovCommand*, KovNotification*, void*);
  void OnTextInput(KovCommand*, KovNotification*, void*);
  void OnSizeInput(KovCommand*, KovNotification*, void*);
  void OnAngleInput(KovCommand*, KovNotification*, void*);
  void OnAssociativityChanged(KovCommand*, KovNotification*, void*);

  KovTPSNoaWnd* _window;
  KovDlgEditor* _detailDocEditor = nullptr;
  KovDlgEditor* _detailNameEditor = nullptr;
  KovDlgEditor* _textEditor = nullptr;
  KovDlgEditor* _sizeEditor = nullptr;
  KovDlgEditor* _angleEditor = nullptr;
  KovDlgCheckButton* _browseButton = nullptr;
  KovDlgRadioButton* _textRadio = nullptr;
  KovDlgRadioButton* _dittoRadio = nullptr;
  KovDlgFrame* _previewFrame = nullptr;
  Kov2DViewer* _viewer = nullptr;
  KovDlgCheckButton* _assocCheck = nullptr;
  KovBaseUnknown* _noa = nullptr;
  KovMathPoint2D* _savedLeaderPoint = nullptr;
  // Every leader's end point taken away when associativity went on, in order.
  std::vector<KovMathPoint2D> _savedLeaderPoints;
  KovUnicodeString _savedFrameName = "NoFrame";
  int _savedTextMode = 5;
  double _savedX = 0.0, _savedY = 0.0;
  double _dittoSize = 1.0;
  bool _associativeWhenBuilt = false;
  bool _detailChosen = false;
  bool _positionSaved = false;
  bool _built = false;
};
