// The annotation set of a part: it owns the views (annotation planes) and, through them, the
// annotations. One of its views is the active one, where new annotations go.
#pragma once

#include "KovModelObject.h"

namespace kovhost {

class View;

class KOVHOST_API AnnotationSet : public ModelObject {
  KOV_DECLARE_CLASS(AnnotationSet)
 public:
  explicit AnnotationSet(const std::string& name) : ModelObject("annotation-set", name) {}

  std::vector<View*> GetViews() const;
  // Null when no view is active. Activation is a model change (undone with the rest).
  View* GetActiveView() const;
  void SetActiveView(View* view);
};

}  // namespace kovhost
