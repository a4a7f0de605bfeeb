// The drafting base's path agents, as the annotation commands use them: besides the engine's
// path agent they carry a drafting behaviour word (0x8000: attachment points are pickable), an
// associative reference type, and the associativity information of the last pick or hover (a
// hot point, a dimension, or none: what the designer's pick carries, kovhost::PickDetails). The
// path a pick at a point gives them ends with the KovGraphicElementIntersection of that point.
#pragma once

#include "KovPathElementAgent.h"

// GetProjectModFromSel: the projecting mode the last pick's associativity information gives (a
// dimension's), E_FAIL and the mode unchanged without one. GetSelectedFeature: the element the
// value leads to (its leaf, past the pick's intersection point), with a reference; E_FAIL without
// a value. GetAssociatedFactoryPath: a new path, the value cut just after its first element of
// that type (KovIDibView: the annotation's view), null when none is. AfterPrecheckPath is what a
// candidate path becomes once the base has checked it, before any filter sees it: the base answers
// it unchanged; a derived agent may take elements out of it (it is the agent's own copy).
#define Kov2DBasePathElementAgent_METHODS(X, C)                         \
  X(C, PLAIN, void, SetAssocRefType, (int))                             \
  X(C, PLAIN, void, SetDbcEngBehavior, (unsigned int))                  \
  X(C, PLAIN, HRESULT, GetProjectModFromSel, (int&))                    \
  X(C, PLAIN, HRESULT, GetSelectedFeature, (KovBaseUnknown**))          \
  X(C, PLAIN, KovPathElement*, GetAssociatedFactoryPath, (const char*)) \
  X(C, VIRTUAL, KovPathElement*, AfterPrecheckPath, (KovPathElement*))

class KOVHOST_API Kov2DBasePathElementAgent : public KovPathElementAgent {
  KOV_DECLARE_CLASS(Kov2DBasePathElementAgent)
 public:
  KOV_HOST_METHODS(Kov2DBasePathElementAgent)
  explicit Kov2DBasePathElementAgent(const KovString& name, const KovString& typeName = "",
                                     unsigned int dbcBehavior = 0, KovDlgEngBehavior behaviour = 0);
  ~Kov2DBasePathElementAgent() override;

  int GetAssocRefType() const { return _assocRefType; }
  unsigned int GetDbcEngBehavior() const { return _dbcBehavior; }
  // The associativity information of the last pick, or null (the agent keeps it).
  KovBaseUnknown* GetAssociativityInfos() const { return _assocInfos.Get(); }
  void SetAssociativityInfos(KovBaseUnknown* infos) { _assocInfos = infos; }
  void ResetValue() override;
  void SetCandidate(KovPathElement* path) override;

 private:
  unsigned int _dbcBehavior;
  int _assocRefType = 0;
  KovBaseUnknown_var _assocInfos;
};

class KOVHOST_API KovPathElementAgentForPyx : public Kov2DBasePathElementAgent {
  KOV_DECLARE_CLASS(KovPathElementAgentForPyx)
 public:
  explicit KovPathElementAgentForPyx(const KovString& name, const KovString& typeName = "",
                                     unsigned int dbcBehavior = 0, KovDlgEngBehavior behaviour = 0);
};
