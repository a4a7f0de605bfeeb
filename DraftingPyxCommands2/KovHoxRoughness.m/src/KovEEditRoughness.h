// The edition of a roughness symbol, on the exported adapter: the roughness command in its edit
// form, in place when the edited path goes on below the symbol.
#pragma once

#include "KovETPSEditAdapter.h"

class KovEEditRoughness : public KovETPSEditAdapter {
  KOV_DECLARE_CLASS(KovEEditRoughness)
 public:
  KovEEditRoughness();
  ~KovEEditRoughness() override;
  // The edit form of the kind's command on the extended annotation, or null.
  KovCommand* Activate(KovPathElement* path) override;
};
