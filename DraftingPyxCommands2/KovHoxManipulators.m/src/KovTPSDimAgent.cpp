// The 3D dimension agent: what the view's factory and the settings need of it.
#include "KovTPSDimAgent.h"

#include "KovIPyxDrawable.h"
#include "KovITPSView.h"
#include "KovTPSCheck.h"

KOV_IMPLEMENT_CLASS(KovTPSDimAgent, KovDimAgentExt)

KovTPSDimAgent::KovTPSDimAgent(KovPathElement* path, KovIDrwDimDimension_var dimension,
                               unsigned long long style, ManipulationContext context)
    : KovDimAgentExt(path, dimension, style, context) {
  KovIPyxDrawable_var drawable(dimension.Get());
  if (!drawable) return;
  _drawable = drawable.Get();
  _drawable->AddRef();
}

KovTPSDimAgent::~KovTPSDimAgent() {
  if (_drawable) _drawable->Release();
}

HRESULT KovTPSDimAgent::ReadAutoSnapRotationValue(double& value) {
  return KovDbcSettingsToolbox::ReadDoubleSetting(_settingsLocation, "RotSnapAngle", value);
}

KovIDbcContextSpecific_var KovTPSDimAgent::GetContextSpecific() {
  if (!_drawable) return {};
  KovITPSView* view = nullptr;
  if (FAILED(_drawable->GetView(&view)) || !view) return {};
  KovIDbcContextSpecific_var specific(view);
  view->Release();
  return specific;
}
