// The drafting agent that manipulates a dimension: it holds the dimension, its manipulation mask
// and the settings location, and asks its heirs for everything that depends on where the
// dimension lies. Heirs answer the slots for dimensions outside a drawing.
#pragma once

#include "KovDbcSettingsToolbox.h"
#include "KovHostInterface.h"
#include "KovIDbcContextSpecific.h"
#include "KovIDbcHandleObservable.h"
#include "KovIDrwDimDimension.h"
#include "KovManipulatorAgent.h"
#include "KovPathElement.h"

// ReadAutoSnapRotationValue is the base's: the rotation snap angle of a drawing (15 degrees).
class KOVHOST_API KovDimAgentExt : public KovManipulatorAgent,
                                   public kovhost::HandleObservable,
                                   public KovDimAgentExtTypes {
  KOV_DECLARE_CLASS(KovDimAgentExt)
 public:
  KovDimAgentExt(KovPathElement* path, const KovIDrwDimDimension_var& dimension,
                 unsigned long long style, ManipulationContext context);
  ~KovDimAgentExt() override;

  KovBaseUnknown* GetElement() override { return _dimension.Get(); }
  unsigned long long GetStyle() const { return _style; }
  ManipulationContext GetManipulationContext() const { return _context; }
  KovDbcSettingsLocation GetSettingsLocation() const { return _settingsLocation; }
  KovPathElement* GetPlaneTransformationPath() const { return _planeTransfoPath; }

  virtual HRESULT ReadAutoSnapRotationValue(double& value);
  virtual KovIDbcContextSpecific_var GetContextSpecific();

 protected:
  KovDbcSettingsLocation _settingsLocation = KovDbcSettingsLocation_3DAnnotation;
  unsigned long long _style = 0;
  KovPathElement_var _planeTransfoPath;

 private:
  KovIDrwDimDimension_var _dimension;
  ManipulationContext _context;
};
