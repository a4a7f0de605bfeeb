// The custom handles the 3D compass shows beside a selected annotation: a manipulation agent on
// the annotation, built when the compass arrives and destroyed when it leaves. The text kind
// builds the annotation manipulation agent (texts, the other text-like annotations, captures),
// the dimension kind the dimension agent with the manipulations the settings allow.
#pragma once

#include "KovBaseUnknown.h"
#include "KovMetaClass.h"
#include "KovPathElement.h"

class KovTPSAnnotManipAgent;
class KovTPSDimAgent;

class KovTPS3DCustomHandle : public KovBaseUnknown {
 public:
  // Builds the agent on the path's leaf: 0, or E_UNEXPECTED after a failed check (the agents
  // stay as they were).
  virtual HRESULT CreateHandles(KovPathElement* path) = 0;
  // Destroys the shown agent and shows the pending one, if any.
  virtual HRESULT RemoveHandles() = 0;

  // The operations of KovI3DCustomHandle: nothing to do.
  HRESULT ShowHandle() { return S_OK; }
  HRESULT CompassMoved() { return S_OK; }
  HRESULT HideHandle() { return S_OK; }
};

class KovETPS3DCustomHandleText : public KovTPS3DCustomHandle {
  KOV_DECLARE_CLASS(KovETPS3DCustomHandleText)
 public:
  KovETPS3DCustomHandleText();
  // Agents still held are dismantled (their callbacks removed, their destruction asked).
  ~KovETPS3DCustomHandleText() override;
  HRESULT CreateHandles(KovPathElement* path) override;
  HRESULT RemoveHandles() override;
  KovTPSAnnotManipAgent* GetCurrentAgent() const { return _current; }
  KovTPSAnnotManipAgent* GetPendingAgent() const { return _pending; }

 private:
  KovTPSAnnotManipAgent* _current = nullptr;
  KovTPSAnnotManipAgent* _pending = nullptr;
};

class KovETPS3DCustomHandleDim : public KovTPS3DCustomHandle {
  KOV_DECLARE_CLASS(KovETPS3DCustomHandleDim)
 public:
  // The manipulations every dimension agent of the compass gets, and each switch's.
  static constexpr unsigned long long kBaseMask = 0x18007ULL;
  KovETPS3DCustomHandleDim();
  ~KovETPS3DCustomHandleDim() override;
  HRESULT CreateHandles(KovPathElement* path) override;
  HRESULT RemoveHandles() override;
  KovTPSDimAgent* GetCurrentAgent() const { return _current; }
  KovTPSDimAgent* GetPendingAgent() const { return _pending; }
  // The mask the settings give a dimension (a dimension visualisation or not); a repository
  // that cannot be opened is a failed check (false).
  static bool ComputeMask(bool dimensionVisu, unsigned long long& mask);

 private:
  KovTPSDimAgent* _current = nullptr;
  KovTPSDimAgent* _pending = nullptr;
};

KovBaseUnknown* CreateTIEKovI3DCustomHandleKovETPS3DCustomHandleText(KovBaseUnknown* object);
KovBaseUnknown* CreateTIEKovI3DCustomHandleKovETPS3DCustomHandleDim(KovBaseUnknown* object);
