// Creation and activation of annotation views. CreateCaptureIfNeeded gives a view its capture when
// the set works with captures (it holds at least one) and none shows the view yet; the new capture
// becomes the current one. ActivateView makes the view at the leaf of a path the active view of its
// set. CreateView adds a view on a plane to a set; its editor form adds it to the editor's set,
// by creation type (7 front, 8 section, 9 section cut, 6 axonometric), with the TTRS list as the
// view's reference.
#pragma once

#include "KovHostExport.h"
#include "KovMathPlane.h"
#include "KovITPSView.h"
#include "KovTypes.h"

class KovFrmEditor;
class KovITTRSList;
class KovIPyxSet;
class KovPathElement;
class KovITPSCaptureList;

class KOVHOST_API KovZuhViewCreationToolbox {
 public:
  static HRESULT CreateCaptureIfNeeded(KovFrmEditor* editor, int viewType, KovITPSView* view);
  static HRESULT ActivateView(KovPathElement* viewPath);
  // The new view (one reference) is named "View.<n>", n one more than the set's view count.
  static HRESULT CreateView(KovIPyxSet* set, const KovMathPlane& plane, int viewType, KovITPSView** view);
  // The new view is named after its type ("Section View.<n>", n one more than the set's views of
  // that type); E_FAIL without an editor set, E_INVALIDARG for another creation type.
  static HRESULT CreateView(KovFrmEditor* editor, const KovMathPlane& plane, int creationType, int option,
                            KovITTRSList* reference, KovITPSView_var& view);
};

class KOVHOST_API KovZuhCaptureCreationToolbox {
 public:
  // The captures of the view's set that show it, in the set's order (a new list for the caller).
  static HRESULT GetCapturesFromView(KovITPSView* view, KovITPSCaptureList** captures);
};

namespace kovhost {
class AnnotationSet;
class View;
// The view the operator or a toolbox creates (a recorded model change): "View.<n>", type front.
KOVHOST_API View* CreateSetView(AnnotationSet* set, const KovMathPlane& plane, int viewType);
}  // namespace kovhost
