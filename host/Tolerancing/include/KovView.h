// An annotation view (annotation plane) of an annotation set: its plane, a scale (1.0 unless
// changed) and its stored view type (1 front, 9 section, 10 section cut, 16 axonometric).
#pragma once

#include "KovIBuildPath.h"

#include "KovMathPlane.h"
#include "KovISpecObject.h"
#include "KovITPSView.h"
#include "KovITPSViewRefresh.h"
#include "KovModelObject.h"

namespace kovhost {

class KOVHOST_API View : public ModelObject,
                         public SpecObject,
                         public Host<KovITPSView>,
                         public Host<KovITPSViewRefresh>,
                         public BuildPathByOwner {
  KOV_DECLARE_CLASS(View)
 public:
  enum Type { Front = 1, Section = 9, SectionCut = 10, Axonometric = 16 };
  View(const std::string& name, const KovMathPlane& plane, int type = Front, double scale = 1.0);

  const KovMathPlane& GetPlane() const { return _plane; }
  // A recorded change, like the properties.
  void SetPlane(const KovMathPlane& plane);
  double GetScale() const;
  void SetScale(double scale);
  int GetViewType() const;
  void SetViewType(int type);
  std::string DumpDetails() const override;

  HRESULT Host_GetPlane(KovMathPlane& plane) override;
  HRESULT Host_GetScale(double& scale) override;
  HRESULT Host_GetSet(KovITPSSet** set) override;

 private:
  KovMathPlane _plane;
};

}  // namespace kovhost
