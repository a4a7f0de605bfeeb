// The drafting base's path agents.
#include "KovPathElementAgentForPyx.h"

#include "KovDbcAssocInfosDim.h"
#include "KovGraphicElementIntersection.h"
#include "KovHostInterface.h"

// Path agents that remember more of a pick than its path; the second class only forwards its
// constructor. SetCandidate keeps the pick's associativity data and hands the base agent a copy of
// the path with the picked point added. The query methods then answer from that stored value and
// data.
KOV_IMPLEMENT_CLASS(Kov2DBasePathElementAgent, KovPathElementAgent)
KOV_IMPLEMENT_CLASS(KovPathElementAgentForPyx, Kov2DBasePathElementAgent)
KOV_HOST_METHODS_DEFINE(Kov2DBasePathElementAgent)

Kov2DBasePathElementAgent::Kov2DBasePathElementAgent(const KovString& name,
                                                     const KovString& typeName,
                                                     unsigned int dbcBehavior,
                                                     KovDlgEngBehavior behaviour)
    : KovPathElementAgent(name, typeName, behaviour), _dbcBehavior(dbcBehavior) {}

Kov2DBasePathElementAgent::~Kov2DBasePathElementAgent() = default;

HRESULT Kov2DBasePathElementAgent::Host_GetProjectModFromSel(int& mode) {
  // The cast also fails when no associativity data are held; mode is then left as the caller had
  // it.
  auto* dimension = dynamic_cast<KovDbcAssocInfosDim*>(_assocInfos.Get());
  if (!dimension) return E_FAIL;
  mode = dimension->GetAssProjectingMode();
  return S_OK;
}

void Kov2DBasePathElementAgent::Host_SetAssocRefType(int type) {
  _assocRefType = type;
}

void Kov2DBasePathElementAgent::Host_SetDbcEngBehavior(unsigned int behavior) {
  _dbcBehavior = behavior;
}

void Kov2DBasePathElementAgent::ResetValue() {
  KovPathElementAgent::ResetValue();
}

// On success the caller gets a reference added here and has to release it; on E_FAIL the output is
// null.
HRESULT Kov2DBasePathElementAgent::Host_GetSelectedFeature(KovBaseUnknown** feature) {
  if (!feature) return E_INVALIDARG;
  *feature = nullptr;
  KovPathElement* value = GetValue();
  if (!value) return E_FAIL;
  int leaf = value->GetSize() - 1;
  // Steps over the point added by SetCandidate. A path of four elements ending in a point gives
  // index 3, then 2; a path holding only a point gives -1 and so E_FAIL.
  if (leaf >= 0 && dynamic_cast<KovGraphicElementIntersection*>((*value)[leaf])) --leaf;
  if (leaf < 0) return E_FAIL;
  *feature = (*value)[leaf];
  (*feature)->AddRef();
  return S_OK;
}

KovPathElement* Kov2DBasePathElementAgent::Host_GetAssociatedFactoryPath(const char* typeName) {
  KovPathElement* value = GetValue();
  return value ? value->GetSubPath(typeName) : nullptr;
}

KovPathElement* Kov2DBasePathElementAgent::Host_AfterPrecheckPath(KovPathElement* path) {
  // The path goes on unchanged by default. Whatever is returned here is what SetCandidate gives to
  // the base agent.
  return path;
}

void Kov2DBasePathElementAgent::SetCandidate(KovPathElement* path) {
  const kovhost::PickDetails& pick = kovhost::CurrentPickDetails();
  // Stored before the path is tested, so even a null candidate replaces the data of the previous
  // pick.
  _assocInfos = pick.associativity;
  if (!path) return KovPathElementAgent::SetCandidate(path);
  // The agent's own copy: what AfterPrecheckPath takes out of it is not taken from the pick.
  KovPathElement_var own;
  own.Attach(new KovPathElement(*path));
  if (!own) return KovPathElementAgent::SetCandidate(path);
  // The point goes in before AfterPrecheckPath is called, so that method sees the path with the
  // point already at its end.
  if (pick.hasPoint) {
    KovVar<KovGraphicElementIntersection> point;
    point.Attach(new KovGraphicElementIntersection(pick.point));
    if (point) own->AddChildElement(point.Get());
  }
  KovPathElementAgent::SetCandidate(AfterPrecheckPath(own.Get()));
}

KovPathElementAgentForPyx::KovPathElementAgentForPyx(const KovString& name,
                                                     const KovString& typeName,
                                                     unsigned int dbcBehavior,
                                                     KovDlgEngBehavior behaviour)
    : Kov2DBasePathElementAgent(name, typeName, dbcBehavior, behaviour) {}
