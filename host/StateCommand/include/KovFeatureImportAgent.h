// Feature-import agents: feature agents that take a feature to import into the part being worked
// in (a support of a new sketch); the options word is recorded and changes nothing here.
#pragma once

#include "KovFeatureAgent.h"

class KOVHOST_API KovFeatureImportAgent : public KovFeatureAgent {
  KOV_DECLARE_CLASS(KovFeatureImportAgent)
 public:
  // (name, type, behaviour, options).
  KovFeatureImportAgent(const KovString& name, const KovString& typeName,
                        KovDlgEngBehavior behaviour = 0, int options = 0);
  ~KovFeatureImportAgent() override;
};
