// The 2D viewer widget and the visualisation manager's attachment of objects to its viewpoint.
#include "Kov2DViewer.h"

#include "KovDescribe.h"
#include "KovHostDispatch.h"
#include "KovPathElement.h"

// Keeps the viewer's size, background, reframe count and attached object as plain state, which
// HostState turns into one piece of text. KovVisManager supplies the attached part: it hands a
// viewpoint the description of a path's leaf, and HostState reads it back from the viewer's own
// viewpoint.
KOV_IMPLEMENT_CLASS(Kov2DViewer, KovDialog)
KOV_HOST_METHODS_DEFINE(Kov2DViewer)
KOV_HOST_STATICS_DEFINE(KovVisManager)

Kov2DViewer::Kov2DViewer(KovDialog* parent, const KovString& name, KovDlgStyle style, int width,
                         int height)
    : KovDialog(parent, name, style), _width(width), _height(height) {
  kovhost::JournalConstruction(this, "Kov2DViewer", static_cast<KovBaseUnknown*>(parent), name,
                               style, width, height);
}

void Kov2DViewer::Host_SetBackgroundColor(int red, int green, int blue) {
  // The text also serves as the sign that a background was set, since HostState leaves it out
  // while it is empty.
  _background = std::to_string(red) + "/" + std::to_string(green) + "/" + std::to_string(blue);
}

void Kov2DViewer::Host_Reframe() {
  ++_reframes;
}

// An 800 by 600 viewer with nothing set gives " 800x600 showing nothing", followed by the dialog's
// own state. The reframe count appears only once it is above 0.
std::string Kov2DViewer::HostState() {
  std::string state = " " + std::to_string(_width) + "x" + std::to_string(_height);
  if (!_background.empty()) state += " background " + _background;
  state += " showing " + (_viewpoint.Attached().empty() ? std::string("nothing")
                                                        : kovhost::Quote(_viewpoint.Attached()));
  if (_reframes) state += " reframed " + std::to_string(_reframes);
  return state + KovDialog::HostState();
}

HRESULT KovVisManager::Host_AttachTo(KovPathElement* path, Kov2DViewpoint* viewpoint,
                                     const IID* const*, int) {
  if (!path || !viewpoint) return E_INVALIDARG;
  // The size is tested before the leaf is asked for, so an empty path ends in E_INVALIDARG like a
  // null one.
  KovBaseUnknown* leaf = path->GetSize() > 0 ? path->GetLeaf() : nullptr;
  if (!leaf) return E_INVALIDARG;
  viewpoint->HostAttach(kovhost::DescribeObject(leaf));
  return S_OK;
}

HRESULT KovVisManager::Host_DetachFrom(Kov2DViewpoint* viewpoint) {
  if (!viewpoint) return E_INVALIDARG;
  viewpoint->HostAttach("");
  return S_OK;
}
