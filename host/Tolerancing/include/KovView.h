// An annotation view (annotation plane) of an annotation set: its plane, a scale (1.0 unless
// changed) and its stored view type (1 front, 9 section, 10 section cut, 16 axonometric).
#pragma once

#include "KovMathPlane.h"
#include "KovModelObject.h"

namespace kovhost {

class KOVHOST_API View : public ModelObject {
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

 private:
  KovMathPlane _plane;
};

}  // namespace kovhost
