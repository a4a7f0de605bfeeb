// The NOA window's representation frame: text or ditto, the ditto's detail, size, angle and
// preview, and the attachment to the geometry, each change written into the NOA at once.
#include "KovTPSNoaRepresentationFrame.h"

#include <vector>

#include "Kov2DViewer.h"
#include "KovDfsDittoServices.h"
#include "KovDlgCheckButton.h"
#include "KovDlgEditor.h"
#include "KovDlgLabel.h"
#include "KovDlgRadioButton.h"
#include "KovDlgSeparator.h"
#include "KovHoxNoaAccess.h"
#include "KovHoxReferences.h"
#include "KovHoxResources.h"
#include "KovI2DDetail.h"
#include "KovI2DDitto.h"
#include "KovI2DGeoVisu.h"
#include "KovIADrawingComponent.h"
#include "KovIAlias.h"
#include "KovIDftAnnotation.h"
#include "KovIDftComplexText.h"
#include "KovIDrwAnnotation.h"
#include "KovIDrwEltWithLeader.h"
#include "KovIDrwLeader.h"
#include "KovIDrwLinkInfo.h"
#include "KovIDrwProperties.h"
#include "KovILinkableObject.h"
#include "KovIPLMLinkable.h"
#include "KovIPyxDrawable.h"
#include "KovISketch.h"
#include "KovITPS.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSAttachmentPointsBuilder.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSet.h"
#include "KovITPSSetServices.h"
#include "KovITPSVisuUpdate.h"
#include "KovInstantiateComponent.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovMathConstants.h"
#include "KovMathSetOfPoints.h"
#include "KovPathElement.h"
#include "KovTPSCheck.h"
#include "KovTPSNoaEditionMode.h"
#include "KovTPSNoaWnd.h"

namespace {
constexpr int kTextRepresentation = 1;
constexpr int kDittoRepresentation = 2;
// A ditto size must be strictly greater than this to be applied as a scale, so 0.001 itself is not
// applied.
constexpr double kSmallestSize = 0.001;
constexpr int kAssociativeTextMode = 5;
constexpr char kNoFrame[] = "NoFrame";

// The interface identifiers handed to the visualisation manager: a list that doubles its room
// whenever an append finds none (one slot for an empty list).
class IIDList {
 public:
  // Room grows 1, 2, 4 and so on: a third append finds two slots full and resizes to four, which
  // leaves one null slot behind the three identifiers.
  void Append(const IID* iid) {
    if (_count == _room.size()) _room.resize(_room.empty() ? 1 : 2 * _room.size());
    _room[_count++] = iid;
  }
  const IID* const* Data() const { return _room.data(); }
  // This is the number of identifiers appended, not the size of the room, so a caller that pairs
  // it with Data() never reads the unused null slots.
  int Count() const { return static_cast<int>(_count); }

 private:
  std::vector<const IID*> _room;
  std::size_t _count = 0;
};

KovUnicodeString NumberText(double value) {
  KovUnicodeString text;
  text.BuildFromNum(value);
  return text;
}

// The update comes before the redraw, so that the redraw shows the NOA's new state. A NOA without
// the display interface is left as it is.
void RefreshDisplay(KovBaseUnknown* noa) {
  KovVar<KovITPSVisuUpdate> visu(noa);
  if (!visu) return;
  visu->Update();
  visu->RefreshVisu(0);
}

// The result is null when the NOA is not drawable or has no drafting annotation, so callers test
// each interface they ask of it.
KovBaseUnknown_var DftAnnotationOf(KovBaseUnknown* noa) {
  KovVar<KovIPyxDrawable> drawable(noa);
  KovBaseUnknown_var annotation;
  if (drawable) drawable->GetDftAnnotation(annotation.Out());
  return annotation;
}
}  // namespace

KovTPSNoaRepresentationFrame::KovTPSNoaRepresentationFrame(KovBaseUnknown* noa, KovDialog* parent,
                                                           KovTPSNoaWnd* window,
                                                           const KovString& name, KovDlgStyle style,
                                                           int editionMode)
    : KovDlgFrame(parent, name, style), _window(window) {
  // Without a NOA the frame stays empty: no widget is made and nothing is held.
  if (!noa) return;
  // An instance takes its representation from its reference, so the frame is hidden and the NOA is
  // not kept. A later SetDetail then fails with E_FAIL, as it needs the NOA.
  if (editionMode == KovTPSNoaEditionMode::EditableInstance ||
      editionMode == KovTPSNoaEditionMode::ReadOnlyInstance) {
    SetVisibility(KovDlgHide);
    return;
  }
  // The reference is taken before the widgets are built, because BuildFrame reads everything
  // through _noa. The destructor releases it.
  noa->AddRef();
  _noa = noa;
  BuildFrame(editionMode);
}

KovTPSNoaRepresentationFrame::~KovTPSNoaRepresentationFrame() {
  if (_noa) _noa->Release();
  _noa = nullptr;
  delete _savedLeaderPoint;
  _savedLeaderPoint = nullptr;
}

KOV_WINDOW_RESOURCE_FILE(KovTPSNoaRepresentationFrame, KovDlgFrame)

KovDialog* KovTPSNoaRepresentationFrame::GetBrowseButton() const {
  return _browseButton;
}

// Works in three steps: make the widgets, fill them from the NOA, then either attach the handlers
// or disable the widgets. The filling must stay before the handlers, otherwise showing the stored
// values would write them back into the NOA.
void KovTPSNoaRepresentationFrame::BuildFrame(int editionMode) {
  _built = true;
  if (_window) _window->SetOKSensitivity(KovDlgEnable);
  SetGridConstraints(1, 0, 1, 1, 14);
  _textRadio = new KovDlgRadioButton(this, "RepFrameTextRbt");
  _textRadio->SetGridConstraints(0, 0, 1, 1, 10);
  _textRadio->SetState(KovDlgCheck);
  _textEditor = new KovDlgEditor(this, "RepFrameTextEdt");
  _textEditor->SetVisibleTextWidth(36);
  _textEditor->SetGridConstraints(1, 0, 3, 1, 12);
  auto* separator = new KovDlgSeparator(this, "SeparatorTextDitto");
  separator->SetGridConstraints(2, 0, 3, 1, 14);
  _dittoRadio = new KovDlgRadioButton(this, "RepFrameDittoRbt");
  _dittoRadio->SetGridConstraints(3, 0, 1, 1, 10);
  _previewFrame = new KovDlgFrame(this, "RepFramePreview");
  _previewFrame->SetGridConstraints(3, 2, 1, 5, 126);
  _viewer = new Kov2DViewer(_previewFrame, "PreviewFrame", 0x80000, 130, 110);
  _viewer->SetBackgroundColor(255, 255, 255);
  _viewer->SetAttachment(
      KovDlgAttachTop | KovDlgAttachBottom | KovDlgAttachLeft | KovDlgAttachRight, nullptr);
  _browseButton = new KovDlgCheckButton(this, "RepFrameBrowser", 0x100000);
  _browseButton->SetGridConstraints(4, 0, 2, 1, 6);
  (new KovDlgLabel(this, "pRepFrameDetailDocLbl"))->SetGridConstraints(5, 0, 1, 1, 10);
  _detailDocEditor = new KovDlgEditor(this, "RepFrameDittoChpEdt", 0x4000000);
  _detailDocEditor->SetVisibleTextWidth(15);
  _detailDocEditor->SetGridConstraints(5, 1, 1, 1, 10);
  (new KovDlgLabel(this, "pRepFrameDetailNmeLbl"))->SetGridConstraints(6, 0, 1, 1, 10);
  _detailNameEditor = new KovDlgEditor(this, "RepFrameDittoNmeEdt", 0x4000000);
  _detailNameEditor->SetVisibleTextWidth(15);
  _detailNameEditor->SetGridConstraints(6, 1, 1, 1, 10);
  (new KovDlgLabel(this, "RepFrameSizeLabel"))->SetGridConstraints(7, 0, 1, 1, 18);
  _sizeEditor = new KovDlgEditor(this, "RepFrameSizeEdt", 0x20000);
  _sizeEditor->SetVisibleTextWidth(5);
  _sizeEditor->SetText(NumberText(1.0));
  _sizeEditor->SetGridConstraints(7, 1, 1, 1, 18);
  (new KovDlgLabel(this, "RepFrameAngleLabel"))->SetGridConstraints(8, 0, 1, 1, 18);
  _angleEditor = new KovDlgEditor(this, "RepFrameAngleEdt", 0x20000);
  _angleEditor->SetVisibleTextWidth(5);
  _angleEditor->SetText(NumberText(0.0));
  _angleEditor->SetGridConstraints(8, 1, 1, 1, 10);
  _assocCheck = new KovDlgCheckButton(this, "RepFrameAssocToGeomCbt");
  _assocCheck->SetGridConstraints(9, 0, 3, 1, 10);

  // What the NOA holds.
  KovVar<KovITPSNoa> noa(_noa);
  _textEditor->SetText(kovlib::NoaText(noa.Get()));
  KovVar<KovIPyxNoaRepresentation> representation(_noa);
  // Text is the default, so a NOA without the representation interface is shown as a text.
  int type = kTextRepresentation;
  if (representation) representation->GetRepresentationType(type);
  const bool text = type == kTextRepresentation;
  _textRadio->SetState(text ? KovDlgCheck : KovDlgUncheck);
  _dittoRadio->SetState(text ? KovDlgUncheck : KovDlgCheck);
  // One side is enabled and the other disabled. This must wait until all the editors and check
  // buttons exist, since SwitchWidgets refuses to act when one is missing.
  SwitchWidgets(text ? KovDlgEnable : KovDlgDisable, text ? KovDlgDisable : KovDlgEnable);
  KovBaseUnknown_var ditto;
  if (representation && SUCCEEDED(representation->GetDitto(ditto.Out())) && ditto) {
    KovVar<KovIADrawingComponent> component(ditto.Get());
    // These defaults, full size and no rotation, are shown when the ditto is not a drawing
    // component.
    double scale = 1.0, angle = 0.0;
    if (component) {
      component->GetScale(scale);
      component->GetAngle(angle);
    }
    // The size is remembered apart from the editor, so that a ditto made later by SetDetail gets
    // the same scale.
    _dittoSize = scale;
    _sizeEditor->SetText(NumberText(scale));
    // The ditto holds radians and the editor shows degrees: a stored angle of pi/2 appears as 90.
    // OnAngleInput converts the other way.
    _angleEditor->SetText(NumberText(angle * KovRadianToDegree));
    KovVar<KovI2DDitto> shown(ditto.Get());
    KovBaseUnknown_var detail;
    if (shown && SUCCEEDED(shown->GetDetail(detail.Out())) && detail) {
      KovVar<KovIAlias> alias(detail.Get());
      if (alias) _detailNameEditor->SetText(alias->GetAlias());
      // A NOA that already has a detail can be confirmed as a ditto without picking one again.
      // OnRepresentationChanged reads this flag to set the OK button.
      _detailChosen = true;
    }
    ShowPreview(ditto.Get());
  }
  int associative = 0;
  if (representation) representation->IsAssociative(associative);
  // This initial state is not changed by later clicks on the check button. It decides whether
  // switching on saves the annotation's former layout and whether switching off restores it.
  _associativeWhenBuilt = associative != 0;
  _assocCheck->SetState(_associativeWhenBuilt ? KovDlgCheck : KovDlgUncheck);

  // Only a reference with template creation allowed can be edited here. The other modes that reach
  // this point show the same values in disabled widgets and attach no handler.
  if (editionMode == KovTPSNoaEditionMode::ReferenceWithTemplates) {
    AddAnalyseNotificationCB(_textRadio, _textRadio->GetRadBModifyNotification()->IsA(),
                             &KovTPSNoaRepresentationFrame::OnRepresentationChanged);
    AddAnalyseNotificationCB(_dittoRadio, _dittoRadio->GetRadBModifyNotification()->IsA(),
                             &KovTPSNoaRepresentationFrame::OnRepresentationChanged);
    AddAnalyseNotificationCB(_textEditor, _textEditor->GetEditModifyNotification()->IsA(),
                             &KovTPSNoaRepresentationFrame::OnTextInput);
    AddAnalyseNotificationCB(_sizeEditor, _sizeEditor->GetEditModifyNotification()->IsA(),
                             &KovTPSNoaRepresentationFrame::OnSizeInput);
    AddAnalyseNotificationCB(_angleEditor, _angleEditor->GetEditModifyNotification()->IsA(),
                             &KovTPSNoaRepresentationFrame::OnAngleInput);
    AddAnalyseNotificationCB(_assocCheck, _assocCheck->GetChkBModifyNotification()->IsA(),
                             &KovTPSNoaRepresentationFrame::OnAssociativityChanged);
    return;
  }
  for (KovDialog* widget :
       std::initializer_list<KovDialog*>{_textRadio, _dittoRadio, _browseButton, _previewFrame,
                                         _textEditor, _sizeEditor, _angleEditor, _assocCheck})
    widget->SetSensitivity(KovDlgDisable);
}

// Every pointer is tested before the first change, so a failure leaves all the sensitivities as
// they were. The association check button goes with the ditto side, since a text is not attached
// to the geometry.
HRESULT KovTPSNoaRepresentationFrame::SwitchWidgets(int textSensitivity, int dittoSensitivity) {
  if (!_textEditor || !_browseButton || !_sizeEditor || !_angleEditor || !_window || !_assocCheck)
    return E_FAIL;
  _textEditor->SetSensitivity(textSensitivity);
  _sizeEditor->SetSensitivity(dittoSensitivity);
  _angleEditor->SetSensitivity(dittoSensitivity);
  _browseButton->SetSensitivity(dittoSensitivity);
  _assocCheck->SetSensitivity(dittoSensitivity);
  return S_OK;
}

void KovTPSNoaRepresentationFrame::UpdateDisplay() {
  RefreshDisplay(_noa);
}

// Both radio buttons call this handler, so it does not ask which one notified: the state of the
// text button alone decides the representation.
void KovTPSNoaRepresentationFrame::OnRepresentationChanged(KovCommand*, KovNotification*, void*) {
  KovVar<KovIPyxNoaRepresentation> representation(_noa);
  if (!KOV_CHECK_PTR(_textRadio) || !KOV_CHECK_PTR(_dittoRadio) ||
      !KOV_CHECK_PTR(representation.Get()))
    return;
  if (_textRadio->GetState() == KovDlgCheck) {
    // The text is not attached to the geometry: unchecking notifies, which switches it off.
    if (_assocCheck && _assocCheck->GetState() == KovDlgCheck)
      _assocCheck->SetState(KovDlgUncheck, 1);
    // The association has been switched off by now, while the NOA still had its former
    // representation type. The new type is written last, just before the redraw.
    SwitchWidgets(KovDlgEnable, KovDlgDisable);
    if (_window) _window->SetOKSensitivity(KovDlgEnable);
    representation->SetRepresentationType(kTextRepresentation);
  } else {
    SwitchWidgets(KovDlgDisable, KovDlgEnable);
    // A ditto needs a detail: going to ditto with none chosen disables OK until SetDetail receives
    // one, and going back to text enables it again.
    if (_window) _window->SetOKSensitivity(_detailChosen ? KovDlgEnable : KovDlgDisable);
    representation->SetRepresentationType(kDittoRepresentation);
  }
  UpdateDisplay();
}

// The typed text goes to two places, the drafting annotation that is drawn and the NOA that stores
// it, so both must be written to stay in agreement.
void KovTPSNoaRepresentationFrame::OnTextInput(KovCommand*, KovNotification*, void*) {
  KovVar<KovIPyxNoaRepresentation> representation(_noa);
  KovVar<KovITPSNoa> noa(_noa);
  if (!KOV_CHECK_PTR(_textEditor) || !representation || !noa) return;
  // Zero is neither of the two types, so if the type cannot be read the input is ignored, just as
  // it is for a ditto.
  int type = 0;
  representation->GetRepresentationType(type);
  if (type != kTextRepresentation) return;
  const KovUnicodeString text = _textEditor->GetText();
  KovVar<KovIDftComplexText> complex(DftAnnotationOf(_noa).Get());
  if (complex) complex->SetText(text);
  wchar_t* wide = text.ConvertToWCharCopy();
  noa->SetText(wide);
  // The wide copy belongs to this method and is freed once the NOA has been given the text.
  delete[] wide;
  UpdateDisplay();
}

void KovTPSNoaRepresentationFrame::OnSizeInput(KovCommand*, KovNotification*, void*) {
  if (!KOV_CHECK_PTR(_sizeEditor)) return;
  const std::optional<double> size = kovlib::ReadWholeFiniteNumber(_sizeEditor->GetText());
  // Input that does not give a number changes nothing, so the last good size stays in force while
  // the designer is still typing.
  if (!size) return;
  _dittoSize = *size;
  KovVar<KovIPyxNoaRepresentation> representation(_noa);
  KovBaseUnknown_var ditto;
  // The size is remembered even when it is too small to apply. Typing 0.0005 leaves the ditto at
  // its former scale, and SetDetail will not apply it to a new ditto either. Typing 2 sets the
  // scale to 2 at once.
  if (_dittoSize > kSmallestSize && representation &&
      SUCCEEDED(representation->GetDitto(ditto.Out())) && ditto) {
    KovVar<KovIADrawingComponent> component(ditto.Get());
    if (component) component->SetScale(_dittoSize);
  }
  UpdateDisplay();
}

void KovTPSNoaRepresentationFrame::OnAngleInput(KovCommand*, KovNotification*, void*) {
  if (!KOV_CHECK_PTR(_angleEditor)) return;
  const std::optional<double> degrees = kovlib::ReadWholeFiniteNumber(_angleEditor->GetText());
  // As with the size, input that gives no number leaves the ditto alone.
  if (!degrees) return;
  KovVar<KovIPyxNoaRepresentation> representation(_noa);
  KovBaseUnknown_var ditto;
  if (representation && SUCCEEDED(representation->GetDitto(ditto.Out())) && ditto) {
    KovVar<KovIADrawingComponent> component(ditto.Get());
    // Degrees are turned into radians for the ditto: 90 becomes about 1.5708. Negative angles and
    // those above 360 are passed on without being reduced.
    if (component) component->SetAngle(*degrees * KovDegreeToRadian);
    // The ditto is attached to the preview again, which also reframes the view around its turned
    // outline.
    ShowPreview(ditto.Get());
  }
  UpdateDisplay();
}

// Takes the picked element, shows its detail's names, then puts that detail into the NOA's ditto
// or makes a ditto for it. E_FAIL means only that there is no NOA or no element. A pick that is
// neither a detail nor a ditto returns S_OK and changes nothing.
HRESULT KovTPSNoaRepresentationFrame::SetDetail(KovBaseUnknown* element) {
  if (!_noa || !element) return E_FAIL;
  if (!_detailDocEditor || !_detailNameEditor) return S_OK;
  KovVar<KovI2DDetail> detail(element);
  KovVar<KovI2DDitto> pickedDitto(element);
  if (!detail && !pickedDitto) return S_OK;

  // A picked ditto stands for its detail.
  KovBaseUnknown_var detailObject;
  if (detail)
    detailObject = element;
  else if (FAILED(pickedDitto->GetDetail(detailObject.Out())) || !detailObject)
    return S_OK;
  KovVar<KovI2DDetail> chosen(detailObject.Get());
  if (!KOV_CHECK_PTR(chosen.Get())) return S_OK;

  // From here on the choice counts as made, and OK is enabled before the ditto itself is changed
  // or created.
  _detailChosen = true;
  if (_window) _window->SetOKSensitivity(KovDlgEnable);
  KovVar<KovIAlias> alias(detailObject.Get());
  if (alias) _detailNameEditor->SetText(alias->GetAlias());
  // The document's name comes through a linking component that is created for this one query and
  // released below. If no owner document is found, the document field keeps its former text.
  KovIPLMLinkable* linkable = nullptr;
  KovInstantiateComponent("KovPLMLinkable", KovIPLMLinkable::ClassId(),
                          reinterpret_cast<void**>(&linkable));
  KovVar<KovILinkableObject> linkableObject(detailObject.Get());
  if (linkable && linkableObject) {
    KovBaseUnknown_var document;
    if (SUCCEEDED(linkable->GetOwnerDocument(linkableObject.Get(), document.Out())) && document) {
      KovVar<KovIAlias> documentName(document.Get());
      if (documentName) _detailDocEditor->SetText(documentName->GetAlias());
    }
  }
  kovlib::ReleaseAndClear(linkable);

  // The way to the sketch goes from the NOA to its annotation set and from there to the set's
  // ditto sketch. It is used only when a new ditto has to be created.
  KovVar<KovITPS> tps(_noa);
  KovVar<KovITPSSet> set;
  if (tps) tps->GetSet(set.Out());
  KovVar<KovITPSSetServices> setServices(set.Get());
  KovBaseUnknown_var sketchObject;
  if (setServices) setServices->GetDittoSketch(sketchObject.Out());
  KovVar<KovISketch> sketch(sketchObject.Get());

  KovVar<KovIPyxNoaRepresentation> representation(_noa);
  if (!KOV_CHECK_PTR(representation.Get())) return S_OK;
  KovBaseUnknown_var current;
  representation->GetDitto(current.Out());
  KovVar<KovI2DDitto> currentDitto(current.Get());
  // A detail picked directly replaces the one inside the existing ditto, so the NOA keeps the same
  // ditto object. A picked ditto, or a NOA that has none yet, leads to a new ditto.
  if (detail && currentDitto) {
    KovDfsDittoServices::ReplaceDetail(currentDitto.Get(), chosen.Get(), 1, 0, 1, 1);
  } else {
    KovVar<KovI2DDitto> made;
    if (FAILED(KovDfsDittoServices::CreateDitto(sketch.Get(), chosen.Get(), made.Out())) || !made)
      return S_OK;
    representation->SetDitto(made.Get());
    KovVar<KovIADrawingComponent> component(made.Get());
    // A new ditto gets the size last read or typed, unless that size is too small. A ditto whose
    // detail was replaced gets no scale from here.
    if (component && _dittoSize > kSmallestSize) component->SetScale(_dittoSize);
  }
  // The ditto is read again because the branch above may have given the NOA a new one.
  KovBaseUnknown_var shown;
  representation->GetDitto(shown.Out());
  ShowPreview(shown.Get());
  UpdateDisplay();
  return S_OK;
}

void KovTPSNoaRepresentationFrame::ClearPreview() {
  if (!_viewer) return;
  KovVisManager::DetachFrom(&_viewer->GetMain2DViewpoint());
}

// The preview shows one ditto at a time: the old one is detached first, so if a later step fails
// the preview stays empty and does not show an outdated detail.
void KovTPSNoaRepresentationFrame::ShowPreview(KovBaseUnknown* ditto) {
  if (!_viewer || !ditto) return;
  ClearPreview();
  KovBaseUnknown* implementation = ditto->GetImpl(0);
  if (!KOV_CHECK_PTR(implementation)) return;
  KovVar<KovPathElement> path;
  path.Attach(new KovPathElement(implementation));
  IIDList interfaces;
  interfaces.Append(&IID_KovI2DGeoVisu);
  const HRESULT attached = KovVisManager::AttachTo(path.Get(), &_viewer->GetMain2DViewpoint(),
                                                   interfaces.Data(), interfaces.Count());
  if (!KOV_CHECK(SUCCEEDED(attached))) return;
  // The view is fitted only after the ditto is attached, as before that there is nothing to fit.
  _viewer->Reframe();
}

// The new state is read from the button, so a click and the notified uncheck in
// OnRepresentationChanged follow the same path, ending in one redraw.
void KovTPSNoaRepresentationFrame::OnAssociativityChanged(KovCommand*, KovNotification*, void*) {
  if (!KOV_CHECK_PTR(_assocCheck)) return;
  if (_assocCheck->GetState() == KovDlgCheck)
    SwitchAssociativityOn();
  else
    SwitchAssociativityOff();
  UpdateDisplay();
}

// Attaches the annotation to the geometry: saves its layout, removes its leaders, computes the
// attachment points, then creates the position link and moves the annotation to it. Each saved
// value must be read before the step that overwrites it, since SwitchAssociativityOff relies on
// these values.
void KovTPSNoaRepresentationFrame::SwitchAssociativityOn() {
  KovVar<KovIPyxNoaRepresentation> representation(_noa);
  KovVar<KovITPS> tps(_noa);
  if (!KOV_CHECK_PTR(representation.Get()) || !KOV_CHECK_PTR(tps.Get())) return;
  representation->SetAssociative(1);
  KovBaseUnknown_var dft = DftAnnotationOf(_noa);
  // The position is saved before anything moves the annotation, and only until a first link has
  // succeeded. Later switches therefore keep the designer's original position and not one that the
  // link imposed.
  KovVar<KovIDrwAnnotation> annotation(dft.Get());
  if (!_associativeWhenBuilt && !_positionSaved && annotation)
    annotation->GetPosition(_savedX, _savedY);

  KovITPSPositionLinkServices* links =
      kovlib::Instantiate<KovITPSPositionLinkServices>(KovTPSComponent_PositionLinkServices);
  KovVar<KovIDrwEltWithLeader> holder(dft.Get());
  if (links && holder) {
    KovListValKovBaseUnknown_var linked;
    links->GetLinkedAnnotations(tps.Get(), linked);
    // The list counts from 1 to its size. Linked annotations that are not leaders are passed over.
    for (int i = 1; i <= linked.Size(); ++i) {
      KovVar<KovIDrwLeader> leader(linked[i].Get());
      if (!leader) continue;
      // Every leader's end point is kept, so that switching off gives each back.
      if (!_associativeWhenBuilt) {
        int count = 0;
        // The point count is also the index of the last point, so a leader with three points is
        // asked for point 3.
        leader->GetPointCount(count);
        KovMathPoint2D end;
        if (SUCCEEDED(leader->GetPoint(count, end))) {
          _savedLeaderPoints.push_back(end);
          // Only the first end point found is kept here, as the place the annotation moves to
          // below. The list above keeps the others for rebuilding the leaders.
          if (!_savedLeaderPoint) _savedLeaderPoint = new KovMathPoint2D(end);
        }
      }
      // The leader is removed whether or not its end point was saved, so it must come after the
      // reading.
      holder->RemoveLeader(leader.Get());
    }
    if (_savedLeaderPoint && annotation)
      annotation->SetPosition(_savedLeaderPoint->GetX(), _savedLeaderPoint->GetY());
  }

  KovVar<KovITPSAssociativeVisu> visu(_noa);
  // The associative display is marked out of date before it receives new points, and it is updated
  // at the very end, once the link and the position are settled.
  if (visu) visu->SetUpToDate(0);
  if (KovITPSAttachmentPointsBuilder* builder = kovlib::Instantiate<KovITPSAttachmentPointsBuilder>(
          KovTPSComponent_AttachmentPointsBuilder)) {
    builder->SetTPS(tps.Get());
    // The builder hands over a set of points that this method owns and deletes after passing it to
    // the display. The set is used only if both the computation and the reading succeed.
    KovMathSetOfPoints* points = nullptr;
    if (SUCCEEDED(builder->Compute()) && SUCCEEDED(builder->GetPoints(&points)) && points) {
      if (visu) visu->SetAttachmentPoints(points);
      delete points;
    }
    builder->Release();
  }

  if (links) {
    int kind = 0, flag = 0;
    // The call is made twice with a different second argument, and only the second result decides
    // whether the text properties and the position are changed.
    links->CreateAssociativePosition(tps.Get(), 0, 0, 0, nullptr, nullptr, kind, flag, 0);
    const HRESULT made =
        links->CreateAssociativePosition(tps.Get(), 1, 0, 0, nullptr, nullptr, kind, flag, 0);
    if (SUCCEEDED(made)) {
      KovVar<KovIDrwTextProperties> properties(dft.Get());
      if (properties) {
        // The frame name and text mode are read before the mode is overwritten just below. A NOA
        // that was associative from the start has no earlier layout to save.
        if (!_associativeWhenBuilt) {
          properties->GetFrameName(_savedFrameName);
          properties->GetTextMode(_savedTextMode);
        }
        properties->SetTextSubMode(0);
        properties->SetTextMode(kAssociativeTextMode);
      }
      _positionSaved = true;
      KovBaseUnknown_var link;
      // The annotation is placed at the point the link gives, so that what is drawn agrees with
      // the link. If there is no link or no point, it stays where it is.
      if (annotation && SUCCEEDED(annotation->GetPositionLink(link.Out())) && link) {
        KovVar<KovIDrwAssociativePosition> position(link.Get());
        KovMathPoint2D at;
        if (position && SUCCEEDED(position->GetPoint(at)))
          annotation->SetPosition(at.GetX(), at.GetY());
      }
    }
    links->Release();
  }
  if (visu) visu->Update();
}

// Undoes SwitchAssociativityOn: clears the flag, detaches the annotation, makes a position link
// again, then restores the leaders, text properties and position that were saved. The restoring is
// skipped when the link fails.
void KovTPSNoaRepresentationFrame::SwitchAssociativityOff() {
  KovVar<KovIPyxNoaRepresentation> representation(_noa);
  KovVar<KovITPS> tps(_noa);
  if (!KOV_CHECK_PTR(representation.Get()) || !KOV_CHECK_PTR(tps.Get())) return;
  representation->SetAssociative(0);
  KovVar<KovIPyxDrawable> drawable(_noa);
  KovITPSLeaderBuilder* leaders =
      kovlib::Instantiate<KovITPSLeaderBuilder>(KovTPSComponent_LeaderBuilder);
  if (leaders && drawable) {
    // This comes before the saved leaders are added below, so that the reset does not act on the
    // restored ones.
    leaders->ResetAnnotation(drawable.Get());
    leaders->DetachAnnotation(drawable.Get());
  }
  KovITPSPositionLinkServices* links =
      kovlib::Instantiate<KovITPSPositionLinkServices>(KovTPSComponent_PositionLinkServices);
  // Failure is the starting value, so without the link services nothing is restored. Success also
  // proves that links is not null, which the loop below depends on.
  HRESULT made = E_FAIL;
  if (links) {
    int kind = 0, flag = 0;
    made = links->CreateAssociativePosition(tps.Get(), 1, 0, 0, nullptr, nullptr, kind, flag, 0);
  }
  // A NOA that was associative when the frame was built had nothing saved, so it is detached but
  // gets no former layout back.
  if (SUCCEEDED(made) && !_associativeWhenBuilt) {
    KovBaseUnknown_var dft = DftAnnotationOf(_noa);
    KovVar<KovIDftAnnotation> dftAnnotation(dft.Get());
    if (leaders && dftAnnotation) {
      // Each saved end point gives one leader and one link to the reference: three saved points
      // give back three leaders.
      for (const KovMathPoint2D& point : _savedLeaderPoints) {
        leaders->AddLeader(dftAnnotation.Get(), point, -1);
        // The link call takes a pointer to a point that is not const, so it is given a copy and
        // the saved list stays out of its reach.
        KovMathPoint2D end = point;
        links->CreateLinkToReference(tps.Get(), &end, 0, nullptr, nullptr, nullptr, 0, 0);
      }
    }
    KovVar<KovIDrwTextProperties> properties(dft.Get());
    if (properties) {
      // A saved name of "NoFrame" is not written back, so the annotation then keeps the frame it
      // has now.
      if (!(_savedFrameName == KovUnicodeString(kNoFrame)))
        properties->SetFrameName(_savedFrameName);
      // A saved mode equal to the associative one is skipped, as writing it would put back the
      // mode that switching off is meant to leave.
      if (_savedTextMode != kAssociativeTextMode) properties->SetTextMode(_savedTextMode);
    }
    KovVar<KovIDrwAnnotation> annotation(dft.Get());
    // The position is restored last, after the leaders and text properties have been put back.
    if (annotation) annotation->SetPosition(_savedX, _savedY);
  }
  // Both components are released on this single way out, whether or not the restoring took place.
  // The early return above happens before either one is created.
  kovlib::ReleaseAndClear(links);
  kovlib::ReleaseAndClear(leaders);
}
