// The drafting handle of the manipulation agents: a 3D visualisation handle that shows a 2D
// drafting handle representation placed in 3D and reports the handle notifications to its handle
// observable (the agent that owns it). While a handle of that observable is dragged it sets its
// representation aside and shows it again at the end, as its action flags say. It answers
// KovIDbcHandle and KovIDbcHandleListener through TIE objects.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "Kov2DBagRep.h"
#include "Kov3DVisuHandle.h"
#include "KovDbcSettingsToolbox.h"
#include "KovDrwHandleRep.h"
#include "KovGraphicAttributeSet.h"
#include "KovIDbcHandle.h"
#include "KovIDbcHandleObservable.h"
#include "KovMathDirectionf.h"
#include "KovMathPointf.h"
#include "KovPathElement.h"

class ExportedByDraftingPyxCommands2 KovTPSHandle : public Kov3DVisuHandle {
  KOV_DECLARE_CLASS(KovTPSHandle)
 public:
  // Action flags (bit values).
  enum : unsigned int {
    StayVisible = 1,        // the representation stays visible while handles are dragged
    HideForOthersOnly = 2,  // it hides only while another handle is dragged (wins over 1)
    NoPreactivation = 4,    // pre-activations are not reported, transparency is ignored
  };

  // Style 1 or 3 sets the base's first flag, 2 or 3 its second.
  KovTPSHandle(KovCommand* father, const KovString& name, int style,
               Kov3DManipulator::ManipulationStyle manipulationStyle, Kov3DRep* rep);
  KovTPSHandle(KovCommand* father, const KovString& name, int style,
               Kov3DManipulator::ManipulationStyle manipulationStyle, KovDrwHandleType type,
               KovDbcSettingsLocation location);
  ~KovTPSHandle() override;

  // A new handle registered with the observable (which may be null), or null.
  static KovTPSHandle* CreateTPSHandle(KovCommand* father, const KovString& name,
                                       KovIDbcHandleObservable* observable, int style,
                                       Kov3DManipulator::ManipulationStyle manipulationStyle,
                                       Kov3DRep* rep);
  static KovTPSHandle* CreateTPSHandle(KovCommand* father, const KovString& name,
                                       KovIDbcHandleObservable* observable, int style,
                                       Kov3DManipulator::ManipulationStyle manipulationStyle,
                                       KovDrwHandleType type, KovDbcSettingsLocation location);
  static KovTPSHandle* CreateItself();
  // The drafting handle representation of a type, sized by the settings of a location.
  static KovDrwHandleRep* GetDrwHandleRep(KovDrwHandleType type, KovDbcSettingsLocation location);

  // Unregisters from the observable, then the base's delayed destruction.
  void RequestDelayedDestruction() override;

  void SetTranslationDirection(const KovMathDirection& direction) override;
  void SetRotationLine(const KovMathLine& line) override;
  void SetTranslationPlane(const KovMathPlane& plane) override;
  void InterpretNotification(KovCommand* from, KovNotification* notification,
                             KovCommandClientData data) override;

  // KovIDbcHandle
  HRESULT SetHandleActionOnCB(unsigned int flags);
  HRESULT GetHandleActionOnCB(unsigned int& flags);
  HRESULT SetVisibilitySizeLimit(const KovDbcHdlVisibilityLimits& limits);
  HRESULT SetPlaneTransfoPathElement(KovPathElement* path);
  HRESULT GetPlaneTransfoPathElement(KovPathElement** path);
  KovIDbcHandle::ManipulationMode GetManipulationMode();

  // KovIDbcHandleListener: the observable and the handle concerned.
  using Kov3DVisuHandle::Activate;
  HRESULT Preactivate(KovBaseUnknown* observable, KovBaseUnknown* handle);
  HRESULT EndPreactivate(KovBaseUnknown* observable, KovBaseUnknown* handle);
  HRESULT Activate(KovBaseUnknown* observable, KovBaseUnknown* handle, KovPathElement* path);
  HRESULT BeginManipulate(KovBaseUnknown* observable, KovBaseUnknown* handle);
  HRESULT Manipulate(KovBaseUnknown* observable, KovBaseUnknown* handle);
  HRESULT EndManipulate(KovBaseUnknown* observable, KovBaseUnknown* handle, KovMathPoint2D* point);
  HRESULT HandleRemove(KovBaseUnknown* observable, KovBaseUnknown* handle);
  HRESULT Update(KovBaseUnknown* observable, KovBaseUnknown* handle);
  HRESULT SetTransparencyValue(unsigned int alpha);

  // Writes one attribute into the handle's representation and everything below it. E_FAIL for a
  // value out of the attribute's range, E_INVALIDARG for an unknown attribute.
  HRESULT SetVisuAttribut(_VisAttributeID attribute, const unsigned int& value);
  // Puts a new 2D representation in place of the handle's, placed by an origin and two axes;
  // while the handle is hidden it takes the place of the hidden one. A refused representation
  // that belongs to nobody is destroyed.
  HRESULT SetNewHandleRepresentation(Kov2DBagRep* rep, const KovMathPointf& origin,
                                     const KovMathDirectionf& first,
                                     const KovMathDirectionf& second, int required, int raise);

  // What the handle holds (tests and heirs).
  unsigned int GetAlpha() const { return _alpha; }
  KovRep* GetHiddenRep() const { return _hiddenRep; }
  KovIDbcHandleObservable* GetObservable() const { return _observable; }

 protected:
  KovIDbcHandleObservable_var _observable;
  unsigned int _alpha = 255;

 private:
  void Hide();
  void Show();
  bool ReactsToManipulationOf(KovBaseUnknown* handle);

  KovRep* _hiddenRep = nullptr;
  KovPathElement* _planeTransfoPath = nullptr;
  KovIDbcHandle::ManipulationMode _manipulationMode;
  unsigned int _actionFlags = 0;
};
