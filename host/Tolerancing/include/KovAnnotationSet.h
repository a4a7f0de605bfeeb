// The annotation set of a part: it owns the views (annotation planes) and, through them, the
// annotations. One of its views is the active one, where new annotations go.
#pragma once

#include "KovIBuildPath.h"

#include "KovIPyxSet.h"
#include "KovISpecObject.h"
#include "KovITPSSet.h"
#include "KovModelObject.h"

namespace kovhost {

class View;

class KOVHOST_API AnnotationSet : public ModelObject,
                                  public SpecObject,
                                  public Host<KovIPyxSet>,
                                  public Host<KovITPSSet>,
                                  public BuildPathByOwner {
  KOV_DECLARE_CLASS(AnnotationSet)
 public:
  explicit AnnotationSet(const std::string& name) : ModelObject("annotation-set", name, "KovTPSSet") {}

  HRESULT Host_GetActiveView(KovITPSView** view) override;
  HRESULT Host_SetActiveView(KovITPSView* view) override;
  HRESULT Host_GetDisplayObject(KovBaseUnknown** display) override;
  HRESULT Host_GetComponents(KovITPSList** list) override;
  HRESULT Host_GetViews(KovITPSViewList** list) override;

  std::vector<View*> GetViews() const;
  // Null when no view is active. Activation is a model change (undone with the rest).
  View* GetActiveView() const;
  void SetActiveView(View* view);
};

}  // namespace kovhost
