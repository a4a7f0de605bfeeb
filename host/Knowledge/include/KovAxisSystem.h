// An axis system of a part: an origin and three unit directions.
#pragma once

#include "KovIMf3DAxisSystem.h"
#include "KovMathAxis.h"
#include "KovModelObject.h"

namespace kovhost {

class KOVHOST_API AxisSystem : public ModelObject, public Host<KovIMf3DAxisSystem> {
  KOV_DECLARE_CLASS(AxisSystem)
 public:
  AxisSystem(const std::string& name, const KovMathAxis& axis)
      : ModelObject("axis-system", name), _axis(axis) {}
  HRESULT Host_GetOrigin(KovMathPoint& origin) override;
  HRESULT Host_GetVectors(KovMathVector& first, KovMathVector& second) override;
  const KovMathAxis& GetAxis() const { return _axis; }
  std::string DumpDetails() const override;

 private:
  KovMathAxis _axis;
};

}  // namespace kovhost
