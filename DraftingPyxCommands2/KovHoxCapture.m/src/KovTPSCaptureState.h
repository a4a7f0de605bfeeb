// What the capture commands share: the capture at the leaf of a path or of the editor's UI-active
// path (the capture workshop), and the refresh of a capture whose state changed.
#pragma once

#include "KovFrmEditor.h"
#include "KovITPSCapture.h"
#include "KovVar.h"

namespace kovlib {
// The leaf object of a path (the first element walking up from the leaf), or null.
KovBaseUnknown* LeafObject(KovPathElement* path);
// The capture the editor is in (its UI-active leaf), or null: no editor, no UI-active object, or
// a leaf that is no capture.
KovVar<KovITPSCapture> UIActiveCapture();
// After a change of a capture's state: its display refreshed when asked (RefreshVisu(1)), then
// marked out of date and up to date again.
void RefreshCapture(KovBaseUnknown* capture, bool refreshDisplay);
}  // namespace kovlib
