// Annotation sets. The active view is kept by name in the set's properties, so that activating
// a view is recorded and undone like any other property.
#include "KovAnnotationSet.h"

#include "KovView.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(AnnotationSet, ModelObject)

namespace {
const char* const kActiveView = "active-view";
}  // namespace

std::vector<View*> AnnotationSet::GetViews() const {
  std::vector<View*> views;
  for (ModelObject* child : Children())
    if (auto* view = dynamic_cast<View*>(child)) views.push_back(view);
  return views;
}

View* AnnotationSet::GetActiveView() const {
  const PropertyValue* active = GetProperty(kActiveView);
  const std::string* name = active ? std::get_if<std::string>(active) : nullptr;
  return name ? dynamic_cast<View*>(FindChild(*name)) : nullptr;
}

void AnnotationSet::SetActiveView(View* view) {
  if (view) SetProperty(kActiveView, view->Name());
  else RemoveProperty(kActiveView);
}

}  // namespace kovhost
