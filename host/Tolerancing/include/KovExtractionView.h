// The extraction view at its least: a view of its own late type ("KovTPSExtractionView") in an
// annotation set, answering KovITPSView and KovITPSExtractionView, that refers to its first view
// (which then lists it among the objects pointing to it). Tests make one with AddExtractionView;
// the extraction-view commands build on it.
#pragma once

#include <string>
#include <vector>

#include "KovITPSExtractionView.h"
#include "KovView.h"

namespace kovhost {

class AnnotationSet;

class KOVHOST_API ExtractionView : public View, public Host<KovITPSExtractionView> {
  KOV_DECLARE_CLASS(ExtractionView)
 public:
  ExtractionView(const std::string& name, const KovMathPlane& plane, View* firstView);
  View* FirstView() const { return _firstView.Get(); }
  // The sketch it is cut along (not owned), when the toolbox made it.
  void SetSketch(ModelObject* sketch) { _sketch = sketch; }
  ModelObject* GetSketch() const { return dynamic_cast<ModelObject*>(_sketch.Get()); }
  std::string DumpDetails() const override;

 private:
  KovVar<View> _firstView;
  KovBaseUnknown_WR _sketch;
};

// An extraction view of the set on the plane of its first view (a recorded change), or null.
KOVHOST_API ExtractionView* AddExtractionView(AnnotationSet* set, const std::string& name,
                                              View* firstView);
// The extraction views of the view's set that refer to it.
KOVHOST_API std::vector<ExtractionView*> ExtractionViewsReferringTo(const View* view);

}  // namespace kovhost
