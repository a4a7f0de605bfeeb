// Extraction views: their first view, and the lookup of those referring to a view.
#include "KovExtractionView.h"

#include "KovAnnotationSet.h"
#include "KovDescribe.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(ExtractionView, View)

ExtractionView::ExtractionView(const std::string& name, const KovMathPlane& plane, View* firstView)
    : View("extraction-view", name, "KovTPSExtractionView", plane, Section),
      _firstView(firstView) {}

std::string ExtractionView::DumpDetails() const {
  return View::DumpDetails() + (_firstView ? " first-view=" + Quote(_firstView->Name()) : "");
}

ExtractionView* AddExtractionView(AnnotationSet* set, const std::string& name, View* firstView) {
  if (!set || !firstView) return nullptr;
  auto* made = new ExtractionView(name, firstView->GetPlane(), firstView);
  if (!made) return nullptr;
  set->AddChild(made);
  made->Release();
  return made;
}

std::vector<ExtractionView*> ExtractionViewsReferringTo(const View* view) {
  std::vector<ExtractionView*> found;
  const ModelObject* set = view ? view->Owner() : nullptr;
  if (!set) return found;
  for (ModelObject* child : set->Children())
    if (child->Kind() == "extraction-view")
      if (auto* extraction = dynamic_cast<ExtractionView*>(child);
          extraction && extraction->FirstView() == view)
        found.push_back(extraction);
  return found;
}

}  // namespace kovhost
