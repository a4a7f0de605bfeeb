// The manipulation agent of a 3D dimension: the host's dimension agent with the dimension's
// annotation plane as its 2D world. The view the dimension lies in is the factory of its
// context-specific objects.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "KovDimAgentExt.h"

class KovIPyxDrawable;

class ExportedByDraftingPyxCommands2 KovTPSDimAgent : public KovDimAgentExt {
  KOV_DECLARE_CLASS(KovTPSDimAgent)
 public:
  KovTPSDimAgent(KovPathElement* path, KovIDrwDimDimension_var dimension, unsigned long long style,
                 ManipulationContext context);
  ~KovTPSDimAgent() override;

  // The drafting setting "RotSnapAngle" of the settings location.
  HRESULT ReadAutoSnapRotationValue(double& value) override;
  // The view the dimension lies in, as its factory; empty without drawable or view.
  KovIDbcContextSpecific_var GetContextSpecific() override;

 private:
  KovIPyxDrawable* _drawable = nullptr;
};
