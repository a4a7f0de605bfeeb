// An axis system of a part: an origin and three unit directions.
#pragma once

#include "KovMathAxis.h"
#include "KovModelObject.h"

namespace kovhost {

class KOVHOST_API AxisSystem : public ModelObject {
  KOV_DECLARE_CLASS(AxisSystem)
 public:
  AxisSystem(const std::string& name, const KovMathAxis& axis) : ModelObject("axis-system", name), _axis(axis) {}
  const KovMathAxis& GetAxis() const { return _axis; }
  std::string DumpDetails() const override;

 private:
  KovMathAxis _axis;
};

}  // namespace kovhost
