// Creation and activation of annotation views. CreateCaptureIfNeeded gives a view its capture when
// the set works with captures (it holds at least one) and none shows the view yet; the new capture
// becomes the current one. ActivateView makes the view at the leaf of a path the active view of its
// set. CreateView adds a view on a plane to a set; its editor form adds it to the editor's set,
// by creation type (7 front, 8 section, 9 section cut, 6 axonometric), with the TTRS list as the
// view's reference.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSView.h"
#include "KovMathPlane.h"
#include "KovTypes.h"

class KovFrmEditor;
class KovITTRSList;
class KovIPyxSet;
class KovPathElement;
class KovITPSCaptureList;
class KovISketch;
class KovITPSExtractionView;

// The kinds of extraction view: a section view or a section cut, aligned on the sketch's first
// line or offset along its lines.
enum KovTPSExtractionViewType : int {
  KovTPSAlignedSectionView = 0,
  KovTPSAlignedSectionCut = 1,
  KovTPSOffsetSectionView = 2,
  KovTPSOffsetSectionCut = 3,
};

// CreateView (set): the new view (one reference) is named "View.<n>", n one more than the set's
// view count. CreateView (editor): the new view is named after its type ("Section View.<n>", n one
// more than the set's views of that type); E_FAIL without an editor set, E_INVALIDARG for another
// creation type. CreateExtractionView (editor, sketch, kind, inverted) adds to the editor's set
// the extraction view "Extraction View.<n>" referring to the sketch, its first view ("Section
// View.<n>" or "Section Cut.<n>" through the sketch's first line, across the sketch's plane; its
// normal turned over when inverted) and one capture "Capture.<n>" showing that first view; E_FAIL
// without a set or a sketch, E_INVALIDARG for another kind.
#define KovZuhViewCreationToolbox_STATICS(X, C)                                      \
  X(C, HRESULT, CreateCaptureIfNeeded, (KovFrmEditor*, int, KovITPSView*))           \
  X(C, HRESULT, ActivateView, (KovPathElement*))                                     \
  X(C, HRESULT, CreateView, (KovIPyxSet*, const KovMathPlane&, int, KovITPSView**))  \
  X(C, HRESULT, CreateView,                                                          \
    (KovFrmEditor*, const KovMathPlane&, int, int, KovITTRSList*, KovITPSView_var&)) \
  X(C, HRESULT, CreateExtractionView,                                                \
    (KovFrmEditor*, KovISketch*, KovTPSExtractionViewType, int, KovITPSExtractionView**))

class KOVHOST_API KovZuhViewCreationToolbox {
 public:
  KOV_HOST_STATICS(KovZuhViewCreationToolbox)
};

// GetCapturesFromView: the captures of the view's set that show it, in the set's order (a new
// list for the caller). CreateCaptureInCurrentShape adds to the editor's annotation set a capture
// "Capture.<n>" (n the first number no capture of the set has) showing the set's active view and
// the annotations in it; E_FAIL without a set. UpdateCapture brings a capture up to date (nothing
// to compute here); E_INVALIDARG for none.
#define KovZuhCaptureCreationToolbox_STATICS(X, C)                                 \
  X(C, HRESULT, GetCapturesFromView, (KovITPSView*, KovITPSCaptureList**))         \
  X(C, HRESULT, CreateCaptureInCurrentShape, (KovFrmEditor*, KovIPyxCapture_var&)) \
  X(C, HRESULT, UpdateCapture, (KovIPyxCapture*))

class KOVHOST_API KovZuhCaptureCreationToolbox {
 public:
  KOV_HOST_STATICS(KovZuhCaptureCreationToolbox)
};

namespace kovhost {
class AnnotationSet;
class View;
// The view the operator or a toolbox creates (a recorded model change): "View.<n>", type front.
KOVHOST_API View* CreateSetView(AnnotationSet* set, const KovMathPlane& plane, int viewType);
}  // namespace kovhost
