// A 2D viewer widget (a preview inside a window), its main 2D viewpoint, and the visualisation
// manager that attaches model objects to a viewpoint. The stand-in draws nothing: the viewpoint
// records what is attached to it and `dump ui` shows it, and Reframe is counted.
#pragma once

#include <string>

#include "KovDialog.h"
#include "KovHostInterface.h"

class KovPathElement;

class KOVHOST_API Kov2DViewpoint {
 public:
  // What is attached, as `dump ui` prints it ("" when nothing).
  const std::string& Attached() const { return _attached; }
  void HostAttach(const std::string& what) { _attached = what; }

 private:
  std::string _attached;
};

// SetBackgroundColor takes red, green and blue from 0 to 255.
#define Kov2DViewer_METHODS(X, C)                        \
  X(C, PLAIN, void, SetBackgroundColor, (int, int, int)) \
  X(C, PLAIN, void, Reframe, ())

class KOVHOST_API Kov2DViewer : public KovDialog {
  KOV_DECLARE_CLASS(Kov2DViewer)
 public:
  KOV_HOST_METHODS(Kov2DViewer)
  Kov2DViewer(KovDialog* parent, const KovString& name, KovDlgStyle style, int width, int height);
  Kov2DViewpoint& GetMain2DViewpoint() { return _viewpoint; }
  const char* HostKind() const override { return "viewer"; }
  std::string HostState() override;

 private:
  Kov2DViewpoint _viewpoint;
  int _width, _height;
  int _reframes = 0;
  std::string _background;
};

// AttachTo shows the path's last object in the viewpoint, for the interfaces listed (`count`
// identifiers); DetachFrom takes everything away. Both answer E_INVALIDARG for a null viewpoint
// (AttachTo also for a null path).
#define KovVisManager_STATICS(X, C)                                                   \
  X(C, HRESULT, AttachTo, (KovPathElement*, Kov2DViewpoint*, const IID* const*, int)) \
  X(C, HRESULT, DetachFrom, (Kov2DViewpoint*))

class KOVHOST_API KovVisManager {
 public:
  KOV_HOST_STATICS(KovVisManager)
};
