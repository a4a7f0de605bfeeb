// The translation handle of manipulated annotations ("RepTranslator", "Move"): a drafting handle
// that, once its first activation has passed or the application has gone idle before any,
// sends activations made with the Control modifier on to the command that owns its agent, so
// that the designer adds the annotation to a multiple selection instead of grabbing it.
#pragma once

#include "KovTPSHandle.h"

class KovTPSHandleMultiSelect : public KovTPSHandle {
  KOV_DECLARE_CLASS(KovTPSHandleMultiSelect)
 public:
  KovTPSHandleMultiSelect(KovCommand* father, const KovString& name, int style,
                          Kov3DManipulator::ManipulationStyle manipulationStyle, Kov3DRep* rep);
  ~KovTPSHandleMultiSelect() override;

  // A new handle with its alpha from the handle transparency setting, registered with the
  // observable (which may be null); null when it cannot be made.
  static KovTPSHandleMultiSelect* CreateTPSHandleMultiSelect(
      KovCommand* father, const KovString& name, KovIDbcHandleObservable* observable, int style,
      Kov3DManipulator::ManipulationStyle manipulationStyle, Kov3DRep* rep);
  // The alpha of a transparency percentage, taken within 0 to 100.
  static unsigned int AlphaOfTransparency(int percentage);

  void InterpretNotification(KovCommand* from, KovNotification* notification,
                             KovCommandClientData data) override;

  // The application's first idle.
  static void OnFirstIdle(KovBaseUnknown* subscriber);

  int GetActivationCount() const { return _activationCount; }
  int GetIdleFlag() const { return _idleFlag; }

 private:
  int _activationCount = 0;
  int _idleFlag = 0;
};
