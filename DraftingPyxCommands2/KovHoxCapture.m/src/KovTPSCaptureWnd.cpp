// The capture naming window: "MainFrame" stacks the name editor "AliasEdt" over the check button
// "Visu3D". Checking stores the current viewpoint in the capture and switches its 3D display on;
// unchecking only switches it off.
#include "KovTPSCaptureWnd.h"

#include <cmath>

#include "Kov3DViewer.h"
#include "KovDbuNamingToolbox.h"
#include "KovDlgCheckButton.h"
#include "KovDlgEditor.h"
#include "KovDlgFrame.h"
#include "KovDlgRadioButton.h"
#include "KovFrmLayout.h"
#include "KovHoxResources.h"
#include "KovIAlias.h"
#include "KovIPathAccess.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSVisuUpdate.h"
#include "KovTPSCheck.h"

// Edits one capture while the window is open: Build takes a reference to it and wires two
// callbacks, and both write straight into the capture. The check button's callback stores a plane
// computed by ViewpointPlane, while OK sets the alias and then passes its notification on to the
// father. Build has to run first, since the callbacks do nothing without a capture and their
// widget.
KOV_IMPLEMENT_CLASS(KovTPSCaptureWnd, KovDlgDialog)

namespace {
constexpr KovDlgStyle kWindowStyle = 0x1440c00;
constexpr KovDlgStyle kFrameStyle = 0xc0000;
constexpr int kAttachAllSides = 0xF;
}  // namespace

KovTPSCaptureWnd::KovTPSCaptureWnd(KovDialog* parent)
    : KovDlgDialog(parent, "KovTPSCaptureWnd", kWindowStyle) {}

KovTPSCaptureWnd::~KovTPSCaptureWnd() {
  // Gives back the reference taken in Build.
  if (_capture) _capture->Release();
  _capture = nullptr;
  // The widgets belong to the dialog.
  _nameEditor = nullptr;
  _visu3DButton = nullptr;
  _mainFrame = nullptr;
}

KOV_WINDOW_RESOURCE_FILE(KovTPSCaptureWnd, KovDlgDialog)

void KovTPSCaptureWnd::Build(KovIPyxCapture* capture) {
  if (!capture) return;
  if (_capture) _capture->Release();
  _capture = capture;
  _capture->AddRef();

  _mainFrame = new KovDlgFrame(this, "MainFrame", kFrameStyle);
  // A failed widget ends the construction here, so later members stay null; GetName and the
  // callbacks test for that.
  if (!KOV_CHECK_PTR(_mainFrame)) return;
  _nameEditor = new KovDlgEditor(_mainFrame, "AliasEdt", 0);
  if (!KOV_CHECK_PTR(_nameEditor)) return;
  if (KovIAlias_var alias{_capture}) {
    const KovUnicodeString name = alias->GetAlias();
    _nameEditor->SetText(name);
    // Typing replaces the proposed name.
    _nameEditor->SetSelection(0, name.GetLengthInChar());
  }
  if (KovITPSVisuUpdate_var visu{_capture}) visu->Invalidate(0, 0);

  _visu3DButton = new KovDlgCheckButton(_mainFrame, "Visu3D", 0);
  if (!KOV_CHECK_PTR(_visu3DButton)) return;
  _visu3DButton->SetState(KovDlgUncheck, 0);
  AddAnalyseNotificationCB(_visu3DButton, _visu3DButton->GetChkBModifyNotification()->IsA(),
                           &KovTPSCaptureWnd::OnVisu3DChange);

  _mainFrame->SetAttachment(kAttachAllSides);
  // Row 0 holds the editor and row 1 the check button, both in column 0.
  _nameEditor->SetGridConstraints(0, 0, 1, 1, 0);
  _visu3DButton->SetGridConstraints(1, 0, 1, 1, 0);

  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), &KovTPSCaptureWnd::OnOK);
}

HRESULT KovTPSCaptureWnd::GetName(KovUnicodeString& name) {
  if (!_nameEditor) return E_FAIL;
  name = _nameEditor->GetText();
  return S_OK;
}

// The second direction is D2 x D1. With D1 = (0, 0, -1) and D2 = (0, 1, 0) it is (-1, 0, 0), whose
// squared length is already 1, so the division is skipped.
KovMathPlane KovTPSCaptureWnd::ViewpointPlane(const KovMathVector& d1, const KovMathVector& d2) {
  KovMathVector w = d2 ^ d1;
  const double squared = w * w;
  if (squared == 0.0) {
    // Parallel directions: any unit vector perpendicular to D1 (the axis least along D1, crossed
    // with it), so that the plane never degenerates.
    const double ax = std::fabs(d1.GetX()), ay = std::fabs(d1.GetY()), az = std::fabs(d1.GetZ());
    // For D1 = (0, 0, 1) the X axis is chosen, since ties favour X, then Y; crossed with D1 it
    // gives (0, -1, 0).
    const KovMathVector axis = ax <= ay && ax <= az ? KovMathVector(1.0, 0.0, 0.0)
                               : ay <= az           ? KovMathVector(0.0, 1.0, 0.0)
                                                    : KovMathVector(0.0, 0.0, 1.0);
    w = axis ^ d1;
    const double length = std::sqrt(w * w);
    // A null D1 leaves the length at 0, and the test avoids dividing by it.
    if (length > 0.0) w = w / length;
  } else if (squared != 1.0) {
    w = w / std::sqrt(squared);
  }
  KovMathPlane plane;
  plane.SetOrigin(KovMathPoint(0.0, 0.0, 0.0));
  plane.SetDirections(d1, w);
  return plane;
}

void KovTPSCaptureWnd::OnVisu3DChange(KovCommand*, KovNotification*, KovCommandClientData) {
  if (!_capture || !_visu3DButton) return;
  if (_visu3DButton->GetState() != KovDlgCheck) {
    // The stored viewpoint plane is left as it is; only the display flag changes.
    _capture->Set3DVisu(0);
  } else {
    KovMathPlane plane;
    plane.SetOrigin(KovMathPoint(0.0, 0.0, 0.0));
    KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
    KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
    // Without a window or with a viewer that is not 3D, the plane keeps its default directions at
    // the origin and is still stored.
    auto* viewer = dynamic_cast<Kov3DViewer*>(window ? window->GetViewer() : nullptr);
    if (viewer) {
      const Kov3DViewpoint& viewpoint = viewer->GetMain3DViewpoint();
      plane = ViewpointPlane(KovMathVector(viewpoint.GetSightDirection()),
                             KovMathVector(viewpoint.GetUpDirection()));
    }
    _capture->SetViewpointPlane(plane);
    _capture->Set3DVisu(1);
    _capture->SetViewOption(0);
  }
  if (KovITPSVisuUpdate_var visu{_capture}) visu->Update();
}

void KovTPSCaptureWnd::OnOK(KovCommand*, KovNotification* notification, KovCommandClientData) {
  if (!_capture || !_nameEditor) return;
  KovIAlias_var alias{_capture};
  if (!alias) return;
  const KovUnicodeString typed = _nameEditor->GetText();
  // Starts equal to the typed text, so a capture that gives no path passes the comparison below
  // unchecked.
  KovUnicodeString corrected = typed;
  if (KovIPathAccess_var access{_capture}) {
    KovVar<KovPathElement> path;
    if (SUCCEEDED(access->GetPath(path.Out())) && path)
      KovDbuNamingToolbox::RetrieveCorrectedName(corrected, path.Get());
  }
  // A name the model would correct is refused: the window stays, nothing is said.
  if (!(corrected == typed)) return;
  alias->SetAlias(typed);
  if (KovITPSVisuUpdate_var visu{_capture}) {
    visu->RefreshVisu(0);
    unsigned char on = 0;
    // The 3D display is switched on again and updated only when it was already on; a capture
    // without it just gets the refresh.
    if (SUCCEEDED(_capture->Get3DVisu(on)) && on) {
      _capture->Set3DVisu(1);
      visu->Update();
    }
  }
  // Reached only after the alias is set. The early returns above send nothing, so the father's OK
  // agent stays unfed and the command keeps waiting.
  SendNotification(GetFather(), notification);
}
