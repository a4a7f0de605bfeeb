// The drafting dimension agent's own state and answers.
#include "KovDimAgentExt.h"

KOV_IMPLEMENT_CLASS(KovDimAgentExt, KovManipulatorAgent)

KovDimAgentExt::KovDimAgentExt(KovPathElement*, const KovIDrwDimDimension_var& dimension,
                               unsigned long long style, ManipulationContext context)
    : KovManipulatorAgent("DimAgent"), _style(style), _dimension(dimension), _context(context) {}

KovDimAgentExt::~KovDimAgentExt() = default;

HRESULT KovDimAgentExt::ReadAutoSnapRotationValue(double& value) {
  value = 15.0;
  return S_OK;
}

KovIDbcContextSpecific_var KovDimAgentExt::GetContextSpecific() {
  return {};
}
